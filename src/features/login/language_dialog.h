#pragma once

#include "contracts/client.h"
#include "kit/view.h"

namespace ember {

class Login;

namespace route {

/// The choice between English and traditional Chinese.
struct Language {
    static constexpr std::string_view name = "Language";
    /// At the login screen the choice applies at once; in the game it ends the app.
    bool fromLogin = false;
};

} // namespace route

class LanguageDialog final : public Dialog<route::Language> {
public:
    LanguageDialog(Client& client, Login& login);

private:
    void onShow(const route::Language& args) override { fromLogin_ = args.fromLogin || !client_.game(); }
    void choose(const std::string& language);
    void restartLogin(const std::string& language);
    void changeInGame(const std::string& language);

    Client& client_;
    Login& login_;
    bool fromLogin_ = false;
};

} // namespace ember
