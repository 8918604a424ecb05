/*
 * Brings a driver from the login screen into the game by tapping and typing as a player would.
 * `Driver::start` signs in, passes through whichever screens appear, waits for loading to end and
 * clears away dialogs and messages. A condition that is not met in time throws an error that names
 * what was awaited.
 */
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "drive/driver.h"

namespace drive {
namespace {

void await(Driver& driver, const std::function<bool()>& condition, const std::string& what) {
    if (!driver.waitUntil(condition)) throw ember::Error("gave up waiting for " + what);
}

/// Closes the announcements and reports that open by themselves.
void closeOpeningDialogs(Driver& driver) {
    // The bound ends the loop even if a dialog stays open after the tap on `btn_close`.
    constexpr int most = 5;
    for (int closed = 0; closed < most && driver.kit().dialogs.isShowing(); ++closed) {
        driver.tap("btn_close");
        driver.wait(0.2);
    }
}

void signIn(Driver& driver, const std::string& account) {
    await(
        driver, [&] { return driver.find("login_button").has_value(); }, "the login screen");
    driver.wait(0.2);
    // A channel signs in by itself, as the account that it was given.
    if (driver.client().platform.platformName() != "local") {
        await(
            driver, [&] { return driver.client().platform.isSignedIn(); }, "the channel's sign-in");
        return closeOpeningDialogs(driver);
    }
    // The account dialog may be open already. If not, other dialogs are closed first, so that none
    // covers `img_name`.
    if (!driver.kit().dialogs.isOpen("LoginAccount")) {
        closeOpeningDialogs(driver);
        driver.tap("img_name");
        driver.wait(0.2);
    }
    driver.type("pnl_username", account);
    driver.type("pnl_password", "sandbox");
    driver.tap("btn_login");
    await(
        driver, [&] { return !driver.kit().dialogs.isOpen("LoginAccount"); }, "the sign-in");
    closeOpeningDialogs(driver);
}

} // namespace

void Driver::start(const std::string& account) {
    // The client may have no game yet, so that is tested before `game()` is used.
    const auto isInGame = [this] {
        return client().game() && game().services.get<ember::ShellService>().isInGame();
    };
    signIn(*this, account);
    tap("login_button");
    // Login can lead straight into the game, to a start button or to a list of accounts. The list
    // is an extra step, after which the next wait expects one of the other two.
    await(
        *this, [&] { return isInGame() || find("btn_start") || find("btn_accounts1"); }, "the login");
    if (find("btn_accounts1")) tap("btn_accounts1");
    await(
        *this, [&] { return isInGame() || find("btn_start"); }, "the login");
    if (!isInGame()) tap("btn_start");
    await(
        *this, [&] { return isInGame() && !find("res/ui/game-loadingNew.json"); }, "the entry");
    wait(0.5);
    closeOpeningDialogs(*this);
    kit().messages.purgeMessages();
}

} // namespace drive
