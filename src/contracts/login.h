#pragma once

#include "contracts/contract.h"
#include "core/value.h"
#include "model/role_entry.h"

namespace ember {

/// The way into the game and back out of it.
class LoginService : public Service {
public:
    /// Opens the update screen, which leads on to the login.
    virtual void doStartAutoUpdate() {}
    /// After the logout. With a role list it logs in again at once; otherwise the server list is fetched
    /// anew.
    virtual void doExitGame(const std::optional<std::vector<RoleEntry>>& /*reloginRoles*/) {}
    /// Fetches and shows the announcement.
    virtual void getNews(bool /*fromGame*/) {}
    /// The server configuration has switched the gift codes off.
    virtual bool hidesGiftCodes() const { return false; }

    /// The channel has switched or dropped the account; a text that is not empty is its new sign-in. The
    /// first leaves the game at once and asks for a sign-in, the second tells the player before it leaves.
    virtual void switchAccount(const std::string& /*result*/) {}
    virtual void newSwitchAccount(const std::string& /*result*/) {}
};

} // namespace ember
