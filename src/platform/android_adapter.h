/*
 * Declares the Android form of the channel adapter, which replaces the inherited login, payment,
 * exit and help desk steps with calls into the host.
 */
#pragma once

#include "platform/hosted_adapter.h"

namespace ember {

/// Every call hands the host a function for its result.
class AndroidAdapter final : public HostedAdapter {
public:
    using HostedAdapter::HostedAdapter;

    void doLogin() override;
    void doLogout() override;
    void onGameLogin(const AccountLogin& login) override;
    void doPay(const std::string& orderId, const ChargeOffer& offer) override;
    void doExitGame() override;
    void doSubmitUserInfo(bool justCreated) override;
    void doBindFacebookId(BindingHandler onBound) override;
    void presentFaqs() override { openHelpDesk("presentFAQS"); }
    void presentConversation() override { openHelpDesk("presentConversation"); }
    void rateApp() override;
    void setHelpshiftLanguage(const std::string& language) override;

private:
    // Calls a host method whose sole argument is the function for its result.
    void ask(const std::string& method, HostCallback onResult);
    void openHelpDesk(const std::string& method);

    // Owner of the callbacks handed to the host; its end with the adapter silences them.
    Lifetime lifetime_;
};

} // namespace ember
