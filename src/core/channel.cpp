/*
 * Turns commands into form posts and hands each reply back to its caller. `send` wraps a command's
 * handlers and `post` takes a raw request; both go through `transmit`, which runs the loading
 * prompt and then `deliver`. For a command, `deliver` leads to `readEnvelope`, which picks the
 * handler or prompt by the reply's status. Callers' handlers are bound to their owner, the
 * channel's own steps to its lifetime.
 */
#include "core/channel.h"

#include "engine/engine.h"

namespace ember {
namespace {

constexpr double loadingDelay = 2;

/// The first element of every reply.
enum class Status { Refused = 0, Accepted = 1, ForcedUpdate = 2, OptionalUpdate = 3 };

void tellNetworkError(Prompts& prompts, const Lang& tr) {
    prompts.tell(tr("网络错误"), tr("网络错误，请在流畅的网络环境进行游戏"));
}

} // namespace

Channel::Channel(Engine& engine, const Config& config, const Session& session, const Lang& lang,
                 Scheduler& scheduler, Prompts& prompts)
    : engine_(engine),
      config_(config),
      session_(session),
      tr_(lang),
      scheduler_(scheduler),
      prompts_(prompts) {}

std::string Channel::formOf(const Command& command) const {
    std::vector<std::pair<std::string_view, std::string>> fields = {
        {"cmd", command.accountLevel ? "g" : "c"}, {"ver", config_.getCurVersion()}, {"func", command.name}};
    // Account commands go out without the player's id and key.
    if (!command.accountLevel)
        fields.insert(fields.end(), {{"uid", toText(session_.uid)}, {"uidkey", session_.uidkey}});
    fields.insert(fields.end(), {{"platform", session_.platformName},
                                 {"param", Value::list(command.params).dump()},
                                 {"lang", session_.languageType}});
    return encodeForm(fields);
}

void Channel::send(Owner owner, Command command) {
    // Shared by the reply handler and the end of the request: `onUnanswered` runs only if no
    // accepted reply came, so also after a refusal, an update notice or a network error.
    const auto answered = std::make_shared<bool>(false);
    command.onReply = [answered, handler = ownedBy(owner, command.onReply)](const Reply& reply) {
        *answered = true;
        if (handler) handler(reply);
    };
    command.onServerResponseError = ownedBy(owner, command.onServerResponseError);

    // The url is empty while no server is set. `onData` is not bound to the owner, so status
    // prompts appear even after the owner has gone; `onError` is bound later, in `deliver`.
    RawRequest request{session_.server ? session_.server->url : "", formOf(command),
                       [this, command](const std::string& body) { readEnvelope(command, body); },
                       command.onError};
    transmit(owner, command.name, std::move(request), command.loading,
             [answered, handler = ownedBy(owner, command.onUnanswered)] {
                 if (!*answered && handler) handler();
             });
}

void Channel::post(Owner owner, RawRequest request) {
    request.onData = ownedBy(owner, request.onData);
    transmit(std::move(owner), "", std::move(request), Loading::AfterTwoSeconds, [] {});
}

void Channel::transmit(Owner owner, const std::string& name, RawRequest request, Loading loading,
                       Callback onEnded) {
    // Records whether this request showed the prompt, so that a quick reply, which cancels the
    // timer first, does not close an alert it never opened.
    const auto shown = std::make_shared<bool>(false);
    const auto showLoading = [this, shown] {
        *shown = true;
        prompts_.showLoading();
    };
    if (loading == Loading::AtOnce) showLoading();
    const Timer timer = loading == Loading::Never
                            ? Timer()
                            : scheduler_.performWithDelayGlobal(lifetime_, loadingDelay, showLoading);

    HttpRequest http{
        .url = request.url, .body = std::move(request.body), .maxBytes = config_.settings.replyBytes};
    const std::function onDone = [=, this](const HttpResponse& response) {
        Timer(timer).cancel();
        if (*shown) prompts_.closeAlert();
        // Comes after the loading prompt is closed, because the handlers may open prompts of their
        // own.
        deliver(owner, name, request, response);
        onEnded();
    };
    // Bound to the channel, not the caller, so the loading prompt is closed even when the owner
    // has gone.
    engine_.http.send(std::move(http), {ownedBy(lifetime_, onDone)});
}

void Channel::deliver(const Owner& owner, const std::string& name, const RawRequest& request,
                      const HttpResponse& response) {
    const auto onError = ownedBy(owner, request.onError);
    if (response.failed()) {
        // A caller with its own `onError` replaces the general network prompt.
        if (onError) return onError(CommandError::Network, "");
        return tellNetworkError(prompts_, tr_);
    }
    try {
        // Exceptions from parsing and from the caller's reply handler both end in the catch below,
        // and become a data error or, without `onError`, an `Error` naming the command.
        if (request.onData) request.onData(response.body);
    } catch (const std::exception& error) {
        const std::string text = "Command send " + name + " error " + error.what();
        if (!onError) throw Error(text, error);
        onError(CommandError::Data, text);
    }
}

void Channel::readEnvelope(const Command& command, const std::string& body) {
    // A body that does not parse becomes an absent value and takes the same path as an empty
    // reply.
    const Value envelope = Value::parse(body).value_or(Value());
    if (!envelope.isGiven()) {
        // The reply to an account command may hold the sign-in code.
        const std::string text = "HTTP Response " + (command.accountLevel ? "(withheld)" : body);
        engine_.log(abridged(text));
        // Gets the same text as the log, unabridged but with an account reply still withheld.
        if (command.onServerResponseError) command.onServerResponseError(text);
        // A sign-in that cannot be read would leave the player on the account form without a word.
        if (command.accountLevel) tellNetworkError(prompts_, tr_);
        return;
    }
    // Without a numeric status nothing is shown; a number outside 0 to 3 likewise matches no case
    // below. `onUnanswered` still follows.
    if (!envelope[0].strictNumber()) return;
    const Value& payload = envelope[1];
    switch (static_cast<Status>(envelope[0].integer())) {
    case Status::Refused:
        engine_.log("request failed");
        return prompts_.tell(tr_("服务器错误"), tr_("服务器错误:") + payload.text());
    // The handler sees only the payload: for [1, [a, b]] its element 0 is a, not the status.
    case Status::Accepted: return command.onReply(Reply(payload));
    case Status::ForcedUpdate: return prompts_.tellAndQuit(tr_("游戏更新"), payload.text());
    // The one status that reads a third element, the address to open.
    case Status::OptionalUpdate: return offerUpdate(payload.text(), envelope[2].text());
    }
}

void Channel::offerUpdate(const std::string& text, const std::string& url) {
    prompts_.ask(tr_("游戏更新"), text, [this, url] {
        // The address comes from the reply, so only web addresses are opened; with anything else,
        // or none, agreeing does nothing.
        if (url.starts_with("http://") || url.starts_with("https://")) openUrl(url);
    });
}

} // namespace ember
