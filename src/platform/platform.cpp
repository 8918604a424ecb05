/*
 * Joins the client to the host app: it picks an adapter, then carries sign-in, game login, payment
 * and reports through it. A channel sign-in fills `signIn`, which `doGameLogin` sends to the
 * server; a refusal there leads back to the channel's login. A purchase first gets an order code
 * from the server, goes to the adapter with it, and comes back through `onPaySuccess`. `start` has
 * to run before game logins and purchases, since it sets the platform name that they send and that
 * `isLocal` compares.
 */
#include "platform/platform.h"

#include "core/road.h"
#include "engine/engine.h"
#include "platform/android_adapter.h"
#include "platform/ios_adapter.h"
#include "platform/local_adapter.h"

namespace ember {

ChannelResult::ChannelResult(std::string_view text) {
    const Value parts = Value::list(split(text, '|'));
    // "success|77|abc" gives the outcome "success", the id "77" and the code "abc"; parts after
    // the third are ignored.
    outcome = parts[0].text();
    id = parts[1].text();
    code = parts[2].text();
}

Platform::Platform(const PlatformServices& given, Host* host)
    : services(given),
      bridge(host, given.engine.dispatcher),
      utils(bridge, given.engine, given.config, given.tr),
      adapter_(std::make_unique<LocalAdapter>(*this)) {
    services.channel.openUrl.connect(lifetime_, [this](const std::string& url) { utils.openUrl(url); });
}

Platform::~Platform() = default;

void Platform::start() {
    if (bridge.system() == DeviceSystem::Android) adapter_ = std::make_unique<AndroidAdapter>(*this);
    if (bridge.system() == DeviceSystem::Ios) adapter_ = std::make_unique<IosAdapter>(*this);
    adapter_->initSdk();
    // `isLocal` compares this stored name, so it has to be set before the check below.
    services.session.platformName = adapter_->getPlatformName();
    if (isLocal()) {
        adapter_ = std::make_unique<LocalAdapter>(*this);
        services.config.isTest = true;
    }
    adapter_->initSdk();
}

bool Platform::isLocal() const {
    return platformName() == LocalAdapter::name;
}

std::string Platform::getDeviceInfo() {
    return isLocal() ? LocalAdapter::name : utils.describeDevice();
}

void Platform::loginByString(const std::string& text) {
    const ChannelResult result(text);
    if (!result.succeeded()) return;
    signIn = {result.id, result.code};
    onLoginSuccess(result.id);
}

void Platform::onLoginSuccess(const std::string& loginId) {
    // The host may call while a screen is being built.
    services.scheduler.performWithDelayGlobal(lifetime_, 0, [this, loginId] {
        // An empty id or "0" still gets the toast, but `signedIn` is not raised for it.
        if (!loginId.empty() && loginId != "0") signedIn(loginId);
        toastWanted(services.tr("登陆成功!"));
    });
}

void Platform::clearSignInIfExitNeedsRelogin() {
    // Without a sign-in the next `doGameLogin` sends nothing and opens the channel's login
    // instead.
    if (isExitNeedRelogin()) clearSignIn();
}

template <CommandType T>
void Platform::request(Owner owner, Params params, std::function<void(const T&)> onSuccess,
                       ReplyHandler onRefused, Command extra) {
    extra.name = std::string(T::name);
    // Has to come before `params` is moved below. It copies `onUnanswered`, so the same handler
    // serves both a missing reply and an unreadable one.
    extra.onReply =
        readingAs<T>(params, std::move(onSuccess),
                     {.onRefused = std::move(onRefused),
                      .onUnreadable = [this, onUnfit = extra.onUnanswered](const std::string& why) {
                          unreadable(T::name, why);
                          if (onUnfit) onUnfit();
                      }});
    extra.params = std::move(params);
    services.channel.send(std::move(owner), std::move(extra));
}

void Platform::unreadable(std::string_view command, const std::string& why) {
    services.errors.reportSkipped(Error("the reply to " + std::string(command) + " does not fit: " + why));
    toastWanted(services.tr("服务器错误"));
}

void Platform::doGameLogin(Owner owner, int serverIndex, std::function<void(const AccountLogin&)> onDone,
                           Callback onFailed) {
    // `onFailed` is captured as a copy, which leaves the original to be moved into the request at
    // the end.
    const auto signInAgain = [this, onFailed](const Reply&) {
        onFailed();
        doLogin();
    };
    if (signIn.loginId.empty() || !isSignedIn()) return signInAgain({});
    if (isLocal()) services.engine.log("server index: " + toText(serverIndex));
    const std::function onAccount = [this, onDone = std::move(onDone)](const AccountLogin& login) {
        adapter_->onGameLogin(login);
        onDone(login);
    };
    // A reply that does not fit ends the attempt as one that never came.
    request<AccountLogin>(std::move(owner),
                          {platformName(), signIn.loginId, signIn.loginSession, serverIndex}, onAccount,
                          signInAgain, {.onUnanswered = std::move(onFailed), .accountLevel = true});
}

void Platform::buyItem(const ChargeOffer& offer) {
    const std::function onOrder = [this, offer](const TradeCode& trade) {
        // Order 9001 at server 3 becomes "9001_3"; the server is the one set when the reply
        // arrives.
        const std::string orderId = toText(trade.code) + "_" + toText(server().index);
        adapter_->doPay(orderId, offer);
        talkingData.doChargeRequest(orderId, offer.productName, offer.price, offer.diamonds.whole(),
                                    platformName());
    };
    request<TradeCode>(lifetime_, {platformName(), 0, offer.price, 0}, onOrder,
                       [this](const Reply& reply) { toastWanted(reply.message()); });
}

void Platform::onPaySuccess(int amount) {
    constexpr int goldCardPrice = 30;
    constexpr double bookingTime = 5;
    // A price of 30 points the player to the mail for the diamonds; other prices promise them
    // within 30 seconds.
    toastWanted(amount == goldCardPrice ? services.tr("支付成功，请到邮件里领取钻石")
                                        : services.tr("支付成功，您的钻石将在30秒内到账!"));
    services.scheduler.performWithDelayGlobal(lifetime_, bookingTime, [this] { paymentArrived(); });
}

void Platform::reportLogin() {
    // The uid 1001 at server 3 is reported as "3_1001", so the same uid at another server is a
    // separate account.
    const std::string account = toText(server().index) + "_" + toText(services.session.uid);
    services.engine.log("login, TD_accountId: " + account);
    talkingData.setAccount(account);
    talkingData.setGameServer(server().name);
    dataEye.login(gameLoginId, server().name);
}

void Platform::doSubmitGameInfo(bool justCreated) {
    adapter_->doSubmitUserInfo(justCreated);
    talkingData.setLevel(user().ulv);
    talkingData.setGameServer(server().name);
    dataEye.setLevel(user().ulv);
}

void Platform::platformLogSpendCredits(int reason, Amount amount) {
    // Recorded before the check, so a local run keeps the entry too, although no host is called.
    reported({"MyPlatform", "PlatformLogSpendCredits", {toText(reason), amount}});
    if (!isLocal())
        bridge.android("MyPlatform", "PlatformLogSpendCredits", "(SI)V", {toText(reason), amount});
}

void Platform::platformCompleteTutorial() {
    reported({"MyPlatform", "PlatformCompleteTutorial", {}});
    if (!isLocal()) bridge.android("MyPlatform", "PlatformCompleteTutorial", "()V");
}

void Platform::doExitGame(bool atOnce) {
    // The channel's own exit goes first, even when `atOnce` is set.
    if (adapter_->needs(ChannelFlag::PlatformExit)) return adapter_->doExitGame();
    if (atOnce) return services.engine.quit();
    services.prompts.ask(services.tr("提示"), services.tr("确定结束游戏吗？"),
                         [&engine = services.engine] { engine.quit(); });
}

} // namespace ember
