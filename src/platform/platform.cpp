#include "platform/platform.h"

#include "engine/engine.h"
#include "platform/android_adapter.h"
#include "platform/ios_adapter.h"
#include "platform/local_adapter.h"

namespace ember {

ChannelResult::ChannelResult(std::string_view text) {
    const Value parts = Value::list(split(text, '|'));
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
        if (!loginId.empty() && loginId != "0") signedIn(loginId);
        toastWanted(services.tr("登陆成功!"));
    });
}

void Platform::clearSignInIfExitNeedsRelogin() {
    if (isExitNeedRelogin()) clearSignIn();
}

void Platform::doGameLogin(Owner owner, int serverIndex, ReplyHandler onDone, Callback onFailed) {
    const auto signInAgain = [this, onFailed] {
        onFailed();
        doLogin();
    };
    if (signIn.loginId.empty() || !isSignedIn()) return signInAgain();
    if (isLocal()) services.engine.log("server index: " + toText(serverIndex));
    const auto onReply = [this, signInAgain, onDone = std::move(onDone)](const Reply& reply) {
        if (!reply.ok()) return signInAgain();
        adapter_->onGameLogin(reply);
        onDone(reply);
    };
    services.channel.send(std::move(owner),
                          {.name = "loginAccountRW",
                           .params = {platformName(), signIn.loginId, signIn.loginSession, serverIndex},
                           .onReply = onReply,
                           .onUnanswered = std::move(onFailed),
                           .accountLevel = true});
}

void Platform::buyItem(const ChargeOffer& offer) {
    const auto onReply = [this, offer](const Reply& reply) {
        if (!reply.ok()) return toastWanted(reply.message());
        const std::string orderId = toText(reply[1].whole()) + "_" + toText(server().index);
        adapter_->doPay(orderId, offer);
        talkingData.doChargeRequest(orderId, offer.productName, offer.price, offer.diamonds.whole(),
                                    platformName());
    };
    services.channel.send(lifetime_, {"getTradeCodeNew", {platformName(), 0, offer.price, 0}, onReply});
}

void Platform::onPaySuccess(int amount) {
    constexpr int goldCardPrice = 30;
    constexpr double bookingTime = 5;
    toastWanted(amount == goldCardPrice ? services.tr("支付成功，请到邮件里领取钻石")
                                        : services.tr("支付成功，您的钻石将在30秒内到账!"));
    services.scheduler.performWithDelayGlobal(lifetime_, bookingTime, [this] { paymentArrived(); });
}

void Platform::reportLogin() {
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
    reported({"MyPlatform", "PlatformLogSpendCredits", {toText(reason), amount}});
    if (!isLocal())
        bridge.android("MyPlatform", "PlatformLogSpendCredits", "(SI)V", {toText(reason), amount});
}

void Platform::platformCompleteTutorial() {
    reported({"MyPlatform", "PlatformCompleteTutorial", {}});
    if (!isLocal()) bridge.android("MyPlatform", "PlatformCompleteTutorial", "()V");
}

void Platform::doExitGame(bool atOnce) {
    if (adapter_->needs(ChannelFlag::PlatformExit)) return adapter_->doExitGame();
    if (atOnce) return services.engine.quit();
    services.prompts.ask(services.tr("提示"), services.tr("确定结束游戏吗？"),
                         [&engine = services.engine] { engine.quit(); });
}

} // namespace ember
