#pragma once

#include "core/channel.h"
#include "core/error_report.h"
#include "model/user.h"
#include "platform/adapter.h"
#include "platform/analytics.h"
#include "platform/app_utils.h"
#include "platform/commands.h"

namespace ember {

/// What a channel's SDK answers: its outcome, an id and a code, joined by "|".
struct ChannelResult {
    explicit ChannelResult(std::string_view text);
    bool succeeded() const { return outcome == "success"; }

    std::string outcome, id, code;
};

/// The player's sign-in with the channel. The code is a secret: it is never logged or stored.
struct SignIn {
    std::string loginId;
    std::string loginSession;
};

/// What the platform needs of the client's run.
struct PlatformServices {
    Engine& engine;
    Config& config;
    Session& session;
    const Lang& tr;
    Scheduler& scheduler;
    Prompts& prompts;
    Channel& channel;
    ErrorReport& errors;
};

/// The one way to the host app: the channel's login and payment, the reports, and the device's services.
class Platform {
public:
    /// Without a host, the local adapter serves.
    Platform(const PlatformServices& given, Host* host);
    ~Platform();

    /// Chooses the adapter by the device's system, and starts the channel's SDK.
    void start();
    Adapter& adapter() const { return *adapter_; }
    const std::string& platformName() const { return services.session.platformName; }
    std::string getChannel() { return adapter_->getChannel(); }
    std::string getDeviceInfo();
    /// The voice service is off on every system.
    static constexpr bool useGotye() { return false; }

    // Login

    void doLogin() { adapter_->doLogin(); }
    void doLogout() { adapter_->doLogout(); }
    /// Takes the sign-in of a `ChannelResult`, if that is a success.
    void loginByString(const std::string& text);
    void onLoginSuccess(const std::string& loginId);
    bool isSignedIn() const { return !signIn.loginSession.empty(); }
    void clearSignIn() { signIn = {}; }
    bool isExitNeedRelogin() { return adapter_->needs(ChannelFlag::ExitRelogin); }
    /// What comes before every "logout": drops the sign-in where the channel wants a new one.
    void clearSignInIfExitNeedsRelogin();
    /// The account login at one server. After a refusal the channel's sign-in is asked for again.
    void doGameLogin(Owner owner, int serverIndex, std::function<void(const AccountLogin&)> onDone,
                     Callback onFailed);

    // Payment

    std::vector<ChargeOffer> getChargeInfo() { return adapter_->getChargeInfo(); }
    void buyItem(const ChargeOffer& offer);
    void onPaySuccess(int amount);

    // Reports and exit

    void reportLogin();
    /// The role, after its creation and at every change of its level.
    void doSubmitGameInfo(bool justCreated = false);
    /// Diamonds spent; the amount is negative.
    void platformLogSpendCredits(int reason, Amount amount);
    void platformCompleteTutorial();
    /// Through the channel's own exit where it has one; otherwise at once, or after a question.
    void doExitGame(bool atOnce = false);

    // User centre and help desk

    bool needShowUserCenter() { return adapter_->needs(ChannelFlag::ShowUserCenter); }
    void showUserCenter() { adapter_->doShowUserCenter(); }
    void bindFacebookId(BindingHandler onBound) { adapter_->doBindFacebookId(std::move(onBound)); }
    void setHelpshiftLanguage(const std::string& language) { adapter_->setHelpshiftLanguage(language); }
    void presentConversation() { adapter_->presentConversation(); }
    void presentFaqs() { adapter_->presentFaqs(); }

    /// Whom the reports speak of; null while no player is logged in.
    void setPlayer(const User* player) { player_ = player; }
    /// Blank while there is none.
    const User& user() const { return player_ ? *player_ : nobody_; }
    ServerEntry server() const { return services.session.server.value_or(ServerEntry()); }

    const PlatformServices services;
    Bridge bridge;
    AppUtils utils;
    /// Every report to the analytics and of the spends and the tutorial, whether or not a host hears it.
    AnalyticsLog reported;
    TalkingData talkingData{bridge, reported};
    DataEye dataEye{bridge, reported};

    SignIn signIn;
    /// The account's id for the analytics.
    std::string gameLoginId;
    std::string payurl;

    Signal<const std::string&> toastWanted;
    Signal<> accountFormWanted;
    /// With the name to show for the account.
    Signal<const std::string&> signedIn;
    /// The channel has dropped the account.
    Signal<> loggedOut;
    /// The diamonds of a purchase should have reached the server by now.
    Signal<> paymentArrived;

private:
    bool isLocal() const;
    /// The one road to the server for the platform's own commands. A reply that does not fit is told to the
    /// player, and ends the request as an unanswered one.
    template <CommandType T>
    void request(Owner owner, Params params, std::function<void(const T&)> onSuccess, ReplyHandler onRefused,
                 Command extra = {});
    /// A reply that a command's type cannot read is a problem, and the player hears of it.
    void unreadable(std::string_view command, const std::string& why);

    std::unique_ptr<Adapter> adapter_;
    const User* player_ = nullptr;
    const User nobody_;
    Lifetime lifetime_;
};

} // namespace ember
