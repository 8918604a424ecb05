#pragma once

#include "contracts/login.h"
#include "features/login/choose_job.h"
#include "features/login/game_login.h"
#include "features/login/login_screen.h"
#include "features/login/update_screen.h"

namespace ember {

class GameParts;

/// Leads from the update screen over the login screen and character creation into the game, and back.
class Login final : public LoginService, public Component {
public:
    explicit Login(Client& client);

    void doStartAutoUpdate() override;
    void doExitGame(const std::optional<std::vector<RoleEntry>>& reloginRoles) override;
    void getNews(bool fromGame) override;
    bool hidesGiftCodes() const override { return serverInfo_.noOpenCdk; }
    void switchAccount(const std::string& result) override;
    void newSwitchAccount(const std::string& result) override;

    /// Starts the login screen again with the configuration at hand.
    void doEnterLogin() { screen().doEnterLogin(serverInfo_); }

private:
    LoginScreen& screen();
    void doLogin(std::optional<std::vector<RoleEntry>> roles = std::nullopt);
    void onLoggedIn(GameParts& game);
    void showNews(const std::string& body, bool fromGame);

    bool isInGame() const;
    void leaveGame();
    /// Gets out of character creation or the local form, whichever is open; then `next` runs.
    void returnToTitle(const Callback& next);
    void closeCreation();
    /// An empty result signs the player out.
    void takeSignIn(const std::string& result);

    Client& client_;
    ServerInfo serverInfo_;
    ServerChoice servers_;
    GameLogin gameLogin_;
    std::unique_ptr<UpdateScreen> update_;
    std::unique_ptr<LoginScreen> screen_;
    std::unique_ptr<ChooseJob> creation_;
};

} // namespace ember
