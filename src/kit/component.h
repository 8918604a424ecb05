#pragma once

#include "core/road.h"
#include "kit/kit.h"

namespace ember {

/// How a request shows itself, and what a refusal does in place of the toast of the server's message.
struct Asking {
    Loading loading = Loading::AfterTwoSeconds;
    ReplyHandler onRefused;
    /// When the request brings the handler nothing: no reply came (after the network alert), or one that does
    /// not fit.
    Callback onUnanswered;
    /// Speaks for the account, before there is a player.
    bool accountLevel = false;
};

/// Something that sends commands, starts timers and asks the player. All of these end with it, so its
/// handlers may capture `this`.
class Component {
    friend class ViewRegistry; // ends the lifetime of a view first, at its destruction
public:
    explicit Component(Kit& shared) : kit(shared), tr(shared.tr) {}
    virtual ~Component() = default;

protected:
    /// For a refusal that the player need not hear of.
    static void unmentioned(const Reply&) {}

    /// The one road for a command: a result that `T` counts as success reaches the handler as a `T`; another
    /// shows the server's message, or goes to `onRefused`. A reply that `T` cannot read is a problem and a
    /// toast.
    template <CommandType T>
    void request(Params params, std::function<void(const T&)> onSuccess, Asking asking = {}) {
        requestAs<T>(std::string(T::name), std::move(params), std::move(onSuccess), std::move(asking));
    }
    /// The same, with the loading alert at once.
    template <CommandType T>
    void requestAlert(Params params, std::function<void(const T&)> onSuccess, ReplyHandler onRefused = {}) {
        request<T>(std::move(params), std::move(onSuccess), {Loading::AtOnce, std::move(onRefused)});
    }
    /// For a family of commands that differ in name alone.
    template <CommandType T>
    void requestAs(std::string command, Params params, std::function<void(const T&)> onSuccess,
                   Asking asking = {}) {
        auto onReply =
            readingAs<T>(params, std::move(onSuccess),
                         {.onRefused = [this, onRefused = std::move(asking.onRefused)](
                                           const Reply& reply) { refused(reply, onRefused); },
                          .onUnreadable =
                              [this, onUnfit = asking.onUnanswered, command](const std::string& why) {
                                  unreadable(command, why);
                                  if (onUnfit) onUnfit();
                              }});
        kit.channel.send(lifetime, {.name = std::move(command),
                                    .params = std::move(params),
                                    .onReply = std::move(onReply),
                                    .loading = asking.loading,
                                    .onUnanswered = std::move(asking.onUnanswered),
                                    .accountLevel = asking.accountLevel});
    }

    /// Global timers; 0 seconds is the next frame.
    Timer after(double seconds, Callback callback);
    Timer every(double seconds, Callback tick);
    /// Pauses while `holder` is off the scene, as its actions do, and ends with it.
    Timer every(double seconds, const Node& holder, Callback tick);

    void toast(const std::string& text, Color color = color::white) { kit.messages.show(text, color); }
    void alertOk(std::string title, AlertText message, Callback onOk = {});
    void alertYesNo(Question question) { kit.alerts.yesno(lifetime, std::move(question)); }

    void showDialog(const Route auto& route) { kit.dialogs.showDialog(route); }
    void switchTo(const Route auto& route) { kit.screens.switchTo(route); }

    void onClick(Node& widget, Callback handler, std::string soundName = sound::button);

    Kit& kit;
    const Lang& tr;
    Lifetime lifetime;

private:
    void refused(const Reply& reply, const ReplyHandler& onRefused);
    void unreadable(const std::string& command, const std::string& why);
};

} // namespace ember
