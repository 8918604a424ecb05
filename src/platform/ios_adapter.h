#pragma once

#include "platform/hosted_adapter.h"

namespace ember {

/// The host is handed three functions at the start, and answers through them.
class IosAdapter final : public HostedAdapter {
public:
    using HostedAdapter::HostedAdapter;

    void initSdk() override;
    void doLogin() override { bridge.ios(hostClass, "PlatformLogin"); }
    void doLogout() override { bridge.ios(hostClass, "PlatformLogout"); }
    std::vector<ChargeOffer> getChargeInfo() override;
    void doPay(const std::string& orderId, const ChargeOffer& offer) override;
    void doExitGame() override { bridge.ios(hostClass, "PlatformExitGame"); }
    void doSubmitUserInfo(bool justCreated) override;

private:
    void onLoginResult(const Value& result);

    Lifetime lifetime_;
};

} // namespace ember
