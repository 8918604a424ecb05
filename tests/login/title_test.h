#pragma once

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "support/client_test.h"

namespace ember {

/// A test that begins at the title, on the local platform.
class TitleTest : public ClientTest {
protected:
    using ClientTest::ClientTest;

    /// Waits for the login screen, and closes the form and the announcement over it.
    void reachTitle() {
        wait(0.5);
        while (kit().dialogs.isShowing()) tap("btn_close");
    }

    void signIn(const std::string& account, const std::string& password = "pw") {
        reachTitle();
        tap("img_name");
        type("pnl_username", account);
        type("pnl_password", password);
        tap("btn_login");
        kit().messages.purgeMessages();
        forgetRequests();
    }

    bool isInGame() { return client().game() && game().services.get<ShellService>().isInGame(); }
};

} // namespace ember
