/*
 * Reaches an Android channel through the bridge: requests go out with a callback, and the
 * channel's answer comes back as a text that decides the next step. Login, logout and payment
 * share `platform.signIn`, which `onGameLogin` renews and `doLogout` clears. Help desk calls go to
 * a separate host class and expect no answer.
 */
#include "platform/android_adapter.h"

#include "engine/engine.h"

namespace ember {
namespace {

constexpr const char* helpDeskClass = "HelpshiftHelper";

} // namespace

void AndroidAdapter::ask(const std::string& method, HostCallback onResult) {
    bridge.android(hostClass, method, "(I)V", {bridge.callback(lifetime_, std::move(onResult))});
}

void AndroidAdapter::doLogin() {
    ask("PlatformLogin", [this](const Value& text) {
        const ChannelResult result(text.text());
        if (result.succeeded()) return platform.loginByString(text.text());
        // A cancelled login ends here; any other failure opens the login again.
        if (result.outcome != "cancel") doLogin();
    });
}

void AndroidAdapter::doLogout() {
    // Cleared before the host is asked, so the old sign-in is gone whatever the host answers. The
    // login then opens without a look at the result.
    platform.clearSignIn();
    ask("PlatformLogout", [this](const Value&) { doLogin(); });
}

void AndroidAdapter::onGameLogin(const AccountLogin& login) {
    Adapter::onGameLogin(login);
    // Without a renewed pair the sign-in already held stays in use.
    if (login.renewedSignIn) platform.signIn = {login.renewedSignIn->first, login.renewedSignIn->second};
}

void AndroidAdapter::doPay(const std::string& orderId, const ChargeOffer& offer) {
    payMoney = offer.price;
    Value::Map order = describeRole();
    // An offer without a product id sends no such key at all, rather than an empty value.
    if (!offer.productId.isAbsent()) order.emplace_back("product_id", offer.productId);
    order.insert(order.end(), {{"product_name", offer.productName},
                               {"order_id", orderId},
                               {"order_money", offer.price},
                               {"pay_url", platform.payurl},
                               {"user_ug", platform.user().ug},
                               {"user_job", platform.user().ujob},
                               {"login_id", platform.signIn.loginId},
                               {"login_session", platform.signIn.loginSession}});
    const HostCallback onResult =
        bridge.callback(lifetime_, [this](const Value& result) { onPayResult(result.text()); });
    bridge.android(hostClass, "PlatformPay", "(SI)V", {Value::map(std::move(order)).dump(), onResult});
}

void AndroidAdapter::doExitGame() {
    ask("PlatformExitGame", [this](const Value& result) {
        const auto& services = platform.services;
        // An empty answer quits at once; with any other text the game asks the player itself.
        if (result.text().empty()) return services.engine.quit();
        // Captures the engine rather than `this`, so the prompt's answer does not depend on the
        // adapter still existing.
        services.prompts.ask(services.tr("Note"), services.tr("Are you sure you want to end the game?"),
                             [&engine = services.engine] { engine.quit(); });
    });
}

void AndroidAdapter::doSubmitUserInfo(bool justCreated) {
    if (!needs(ChannelFlag::SubmitUinfo)) return;
    Value::Map role = describeRole();
    role.emplace_back("login_id", platform.signIn.loginId);
    // The key is present only for a role just created; for others it is missing, not 0.
    if (justCreated) role.emplace_back("is_create", 1);
    bridge.android(hostClass, "PlatformSubmitUinfo", "(S)V", {Value::map(std::move(role)).dump()});
}

void AndroidAdapter::doBindFacebookId(BindingHandler onBound) {
    ask("PlatformFacebookLogin", [onBound = std::move(onBound)](const Value& text) {
        // On failure or cancellation `onBound` is never called, so a caller must not wait for it.
        if (const ChannelResult result(text.text()); result.succeeded()) onBound(result.id, result.code);
    });
}

void AndroidAdapter::openHelpDesk(const std::string& method) {
    const User& user = platform.user();
    const int server = platform.server().index;
    // Repeats three of the separate arguments and adds the level, which is sent only here; the
    // name goes only as a separate argument.
    const Value facts =
        Value::map({{"uid", user.uid}, {"vip", user.vip}, {"server", server}, {"level", user.ulv}});
    bridge.android(helpDeskClass, method, "(SSSSS)V",
                   {toText(user.uid), toText(server), toText(user.vip), user.uname, facts.dump()});
}

void AndroidAdapter::rateApp() {
    bridge.android(helpDeskClass, "rateApp", "()V");
}

void AndroidAdapter::setHelpshiftLanguage(const std::string& language) {
    bridge.android(helpDeskClass, "setLanguage", "(S)V", {language});
}

} // namespace ember
