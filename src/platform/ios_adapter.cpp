/*
 * Runs the channel's login and payment on iOS, where the host answers later through the functions
 * handed over by `initSdk`. `doLogin` is answered in `onLoginResult`, which stores the sign-in and
 * passes on to the facade; `doPay` is answered by "payend", which relies on the price that `doPay`
 * kept.
 */
#include "platform/ios_adapter.h"

namespace ember {

void IosAdapter::initSdk() {
    // The facade outlives this adapter, which gives way when the host calls itself "local".
    const auto handing = [this](const HostCallback& handler) { return bridge.callback(lifetime_, handler); };
    const auto onPayEnd = [this](const Value& result) {
        platform.services.prompts.closeAlert();
        onPayResult(result["result"].text());
    };
    bridge.ios(hostClass, "PlatformInitSDK",
               {{"login", handing([this](const Value& result) { onLoginResult(result); })},
                {"logout", handing([this](const Value&) { platform.loggedOut(); })},
                {"payend", handing(onPayEnd)}});
}

void IosAdapter::onLoginResult(const Value& result) {
    platform.services.prompts.closeAlert();
    if (result["code"].whole() == 0) {
        // The sign-in is stored first, as `doGameLogin` later sends both of its parts to the
        // server.
        platform.signIn = {result["userId"].text(), result["sessionId"].text()};
        return platform.onLoginSuccess(platform.signIn.loginId);
    }
    platform.toastWanted(result["sessionId"].text()); // where the host puts its message
    doLogin();
}

std::vector<ChargeOffer> IosAdapter::getChargeInfo() {
    if (getPlatformName() != "appstore") return Adapter::getChargeInfo();
    // Ten diamonds for each unit of the price: 6 buys 60 and 518 buys 5180.
    return {{6, "60", "60钻石", "zuanshi_60"},         {18, "180", "180钻石", "zuanshi_180"},
            {50, "500", "500钻石", "zuanshi_500"},     {98, "980", "980钻石", "zuanshi_980"},
            {298, "2980", "2980钻石", "zuanshi_2980"}, {518, "5180", "5180钻石", "zuanshi_5180"}};
}

void IosAdapter::doPay(const std::string& orderId, const ChargeOffer& offer) {
    // Kept before the host is called, because `onPayResult` passes this amount on when "payend"
    // reports a success.
    payMoney = offer.price;
    HostMap order = {{"order_id", orderId},
                     {"amount", offer.price},
                     {"product_name", offer.productName},
                     {"server_id", platform.server().index},
                     {"uid", toText(platform.user().uid)}};
    // An offer without a product id sends no such key, rather than an empty one.
    if (!offer.productId.isAbsent()) order.emplace("product_id", offer.productId);
    bridge.ios(hostClass, "PlatformPay", std::move(order));
}

void IosAdapter::doSubmitUserInfo(bool) {
    if (needs(ChannelFlag::SubmitUinfo))
        bridge.ios(hostClass, "PlatformSubmitUinfo", {{"info", Value::map(describeRole()).dump()}});
}

} // namespace ember
