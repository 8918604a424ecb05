#pragma once

#include "platform/platform.h"

namespace ember {

/// For testing without a host: a form of our own stands in for the channel's sign-in.
class LocalAdapter final : public Adapter {
public:
    static constexpr const char* name = "local";

    using Adapter::Adapter;

    std::string getPlatformName() override { return name; }
    std::string getChannel() override { return "0"; }
    bool needs(ChannelFlag flag) override { return flag == ChannelFlag::ShowLargePay; }

    void doLogin() override { platform.accountFormWanted(); }
    void doLogout() override { doLogin(); }
    void onGameLogin(const AccountLogin&) override { platform.gameLoginId = "localTester"; }

    void doPay(const std::string&, const ChargeOffer&) override {
        platform.toastWanted(platform.services.tr("local 类型的服务器无法支付"));
    }
};

} // namespace ember
