#pragma once

#include "contracts/contract.h"
#include "core/value.h"

namespace ember {

/// The way into the game and back out of it.
class LoginService : public Service {
public:
    /// Opens the update screen, which leads on to the login.
    virtual void doStartAutoUpdate() {}
    /// After the logout. With a role list it logs in again at once; otherwise the server list is fetched
    /// anew.
    virtual void doExitGame(const std::optional<Value>& /*reloginRoles*/) {}
    /// Fetches and shows the announcement.
    virtual void getNews(bool /*fromGame*/) {}
};

} // namespace ember
