/*
 * Answers what both phone systems have in common by asking the host class through the bridge. The
 * name and the channel's flags are kept after the first answer, while the channel id is asked for
 * each time.
 */
#include "platform/hosted_adapter.h"

namespace ember {
namespace {

/// In the order of `ChannelFlag`.
constexpr const char* flagMethods[] = {"PlatformIsNeedExitReLogin", "PlatformIsNeedShowUserCenter",
                                       "PlatformIsNeedSubmitUinfo", "PlatformIsNeedPlatformExit",
                                       "PlatformIsNeedShowLargePay"};

} // namespace

std::string HostedAdapter::getPlatformName() {
    if (!name_) name_ = bridge.either(hostClass, "PlatformGetName", "()S").text();
    return *name_;
}

std::string HostedAdapter::getChannel() {
    return bridge.either(hostClass, "PlatformGetChannel", "()S").text();
}

bool HostedAdapter::needs(ChannelFlag flag) {
    // Presence decides, not the value, so a "no" is kept too and the host is asked once for each
    // flag.
    if (!flags_.contains(flag))
        flags_[flag] = bridge.either(hostClass, flagMethods[static_cast<int>(flag)], "()I").number() > 0;
    return flags_[flag];
}

void HostedAdapter::doShowUserCenter() {
    if (needs(ChannelFlag::ShowUserCenter)) bridge.either(hostClass, "PlatformShowUserCenter", "()V");
}

Value::Map HostedAdapter::describeRole() const {
    const User& user = platform.user();
    const ServerEntry server = platform.server();
    return {{"user_id", user.uid},  {"user_name", user.uname},   {"user_ulv", user.ulv},
            {"user_vip", user.vip}, {"server_id", server.index}, {"server_name", server.name}};
}

void HostedAdapter::onPayResult(const std::string& result) {
    // `payMoney` must have been set when the payment began, since no price is read from the result
    // text here.
    if (ChannelResult(result).succeeded()) platform.onPaySuccess(payMoney);
}

} // namespace ember
