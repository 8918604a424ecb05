/*
 * Registers the openers of the arena's screen and dialogs. They follow one path: ask the server,
 * read the reply into the type that the route takes, then show the route with it.
 */
#include "contracts/challenges.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addArenaOpeners(Openers& openers) {
    openers["pvpUI"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::PvpUI{Arena::read(driver.ask("getPvp"))});
    };
    openers["PvpRule"] = [](Driver& driver) {
        const Arena arena = Arena::read(driver.ask("getPvp"));
        // The route takes the season by shared pointer, so it gets its own copy, which outlives
        // the local arena.
        driver.kit().dialogs.showDialog(route::PvpRule{std::make_shared<ArenaSeason>(arena.season)});
    };
    openers["PvpLastSeason"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::PvpLastSeason{driver.ask("getoldIndexInfo")[1].listOf<LastSeasonEntry>()});
    };
    openers["PvpReplayList"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::PvpReplayList{driver.ask("getPvpHistoryList")[1].listOf<ReplayEntry>(), "pvp"});
    };
    // The arena's mails among those that wait.
    openers["PvpMailReward"] = [](Driver& driver) {
        std::vector<MailRecord> mails;
        for (const MailRecord& mail : driver.ask("getMail")[1].listOf<MailRecord>()) {
            // When no mail is an arena reward the list stays empty, and the dialog is shown all
            // the same.
            if (mail.kind() == MailKind::ArenaReward) mails.push_back(mail);
        }
        driver.kit().dialogs.showDialog(route::PvpMailReward{mails});
    };
}

} // namespace drive
