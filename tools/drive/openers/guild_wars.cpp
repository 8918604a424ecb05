#include "contracts/guild.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addGuildWarOpeners(Openers& openers) {
    openers["CrossServerWar"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::CrossServerWar{CrossArena::read(driver.ask("getCbList"))});
    };
    // The team screen is reached from the sign-up screen by a member of a team: a player in none founds one.
    openers["gvgDetail"] = [](Driver& driver) {
        constexpr int leading = 1, member = 4;
        const int state = driver.ask("getMygvg")[0].integer();
        if (state != leading && state != member) driver.ask("createGvg");
        driver.kit().screens.switchTo(route::GvgDetail{});
    };
    // The report of the first match, as its mail points to it.
    openers["GvgResult"] = [](Driver& driver) {
        const Reply reply = driver.ask("getGvgbattle", {1});
        driver.kit().dialogs.showDialog(route::GvgResult{reply[1].listOf<GvgRoundEntry>(), reply[2].whole()});
    };
    openers["GvgResultInfo"] = [](Driver& driver) {
        const Reply rounds = driver.ask("getGvgbattle", {1});
        const auto fights = rounds[1].listOf<GvgRoundEntry>();
        if (fights.empty()) throw Error("no fight in the report");
        const GvgRoundEntry& fight = fights.front();
        const Amount team = rounds[2].whole();
        const bool first = fight.gid == team;
        driver.kit().dialogs.showDialog(
            route::GvgResultInfo{.log = GvgLog::from(driver.ask("getGvglog", {fight.logid})[1]),
                                 .leftName = first ? fight.gname : fight.armname,
                                 .rightName = first ? fight.armname : fight.gname,
                                 .left = team,
                                 .round = fight.bout + 1});
    };
    // The sign-up, open and nearly full.
    openers["ClubView"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ClubView{.kind = route::ClubView::Open, .count = 61, .seconds = 86400});
    };
}

} // namespace drive
