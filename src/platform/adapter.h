#pragma once

#include <span>

#include "core/command.h"
#include "engine/base/lifetime.h"
#include "platform/commands.h"

namespace ember {

class Platform;

/// One purchase.
struct ChargeOffer {
    /// In whole yuan.
    int price = 0;
    /// A month card has its name here.
    Value diamonds;
    std::string productName;
    /// A number or a text; absent for a free amount.
    Value productId;
};

/// What differs between the channels' SDKs.
enum class ChannelFlag { ExitRelogin, ShowUserCenter, SubmitUinfo, PlatformExit, ShowLargePay };

using BindingHandler = std::function<void(const std::string& accountId, const std::string& token)>;

/// How one system reaches its distribution channel. What a system lacks does nothing.
class Adapter {
public:
    explicit Adapter(Platform& facade) : platform(facade) {}
    Adapter(const Adapter&) = delete;
    virtual ~Adapter() = default;

    /// Runs twice at start-up.
    virtual void initSdk() {}
    virtual std::string getPlatformName() = 0;
    virtual std::string getChannel() = 0;
    virtual bool needs(ChannelFlag flag) = 0;

    virtual void doLogin() = 0;
    virtual void doLogout() = 0;
    /// Keeps what this channel wants of a successful account login.
    virtual void onGameLogin(const AccountLogin& login);

    virtual std::vector<ChargeOffer> getChargeInfo();
    virtual void doPay(const std::string& orderId, const ChargeOffer& offer) = 0;

    virtual void doExitGame() {}
    virtual void doSubmitUserInfo(bool /*justCreated*/) {}
    virtual void doShowUserCenter() {}
    /// Without a social-network login, a test account stands in.
    virtual void doBindFacebookId(BindingHandler onBound);

    virtual void presentFaqs() {}
    virtual void presentConversation() {}
    virtual void rateApp() {}
    virtual void setHelpshiftLanguage(const std::string& /*language*/) {}

protected:
    Platform& platform;
};

} // namespace ember
