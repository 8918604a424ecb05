/*
 * Registers openers for the dialogs of territory battles. The report openers pick one entry out of
 * the `getAllLog` reply by its type, while the scouting ones ask about fixed coordinates of the
 * sandbox's world. Two dialogs take constant values and ask nothing. Where a reply is read, its
 * content starts at index 1.
 */
#include "contracts/throne_war.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/throne_war.h"

namespace drive {

using namespace ember;

namespace {

/// The newest entry of the player's log of that kind, as the sandbox has it; an empty one when there is none.
ThroneLogEntry newestOf(Driver& driver, std::string_view type) {
    auto entries = readThroneLog(driver.ask("getAllLog")[1]);
    // The loop below returns the first match, so it relies on this order to find the newest entry.
    sortThroneLog(entries);
    for (const ThroneLogEntry& entry : entries)
        if (entry.reavealType == type) return entry;
    // Nothing is thrown here, so a report still opens when the log has no such entry, only with
    // default values.
    return {};
}

GarrisonInfo garrisonAt(Driver& driver, const std::string& command, int x, int y) {
    return GarrisonInfo::from(driver.ask(command, {x, y})[1]);
}

} // namespace

// The sandbox's world: the castle at (76, 100), the flag at (88, 98) and the base at (95, 95) are of the
// guild of "late"; the base at (105, 105) with its catapult and the flag at (112, 102) are another's.
void addTerritoryWarOpeners(Openers& openers) {
    openers["ThroneBattleLog"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneBattleLog{readThroneLog(driver.ask("getAllLog")[1])});
    };
    openers["ThroneDefenseReport"] = [](Driver& driver) {
        // The type is compared exactly with `reavealType`; a string spelled differently matches
        // nothing and opens an empty report.
        driver.kit().dialogs.showDialog(route::ThroneDefenseReport{newestOf(driver, "Hited")});
    };
    openers["ThroneReport"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ThroneReport{.entry = newestOf(driver, "AttackReplay"), .mode = 2});
    };
    openers["ThroneReportBoss"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneReportBoss{newestOf(driver, "BossAttack")});
    };
    openers["ThroneTreasureReport"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneTreasureReport{newestOf(driver, "baozang")});
    };
    openers["ThroneReportDetail"] = [](Driver& driver) {
        // Two requests in a row: the log gives the newest "Prison" entry, and its `order` then
        // selects the list of prisoners.
        const Reply released = driver.ask("getPrisonLogByOrder", {newestOf(driver, "Prison").order});
        route::ThroneReportDetail shown;
        for (const Value& prisoner : released[1].items())
            shown.prisoners.push_back(
                {prisoner["name"].text(), prisoner["zhanli"].whole(), prisoner["loyalty"].text()});
        driver.kit().dialogs.showDialog(shown);
    };
    openers["ThroneKillLog"] = [](Driver& driver) {
        route::ThroneKillLog shown;
        // The reply has a name so that it outlives the loop over its items. Made inside the loop's
        // head, it could be destroyed before the first turn under the rules before C++23.
        const Reply kills = driver.ask("getLogPaoTai", {105, 105});
        for (const Value& kill : kills[1].items())
            shown.kills.push_back({kill["time"].text(), kill["uname"].text(), kill["ispartner"].integer()});
        driver.kit().dialogs.showDialog(shown);
    };
    openers["ThroneCheckClub"] = [](Driver& driver) {
        // `garrisonAt` would keep index 1 alone, but this route also needs the number at index 2.
        const Reply found = driver.ask("scoutClub", {76, 100});
        driver.kit().dialogs.showDialog(
            route::ThroneCheckClub{GarrisonInfo::from(found[1]), 1, found[2].number()});
    };
    openers["ThroneScoutBuild"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ThroneScoutBuild{garrisonAt(driver, "scoutPaoTai", 105, 105), 3});
    };
    openers["ThroneCheckTeam"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ThroneCheckTeam{SquadInfo::from(driver.ask("lookTeammate", {-1})[1])});
    };
    openers["ThroneClubPrivilege"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneClubPrivilege{.level = 4, .freeMoveLeft = 3600});
    };
    openers["ThroneMangonelLv"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneMangonelLv{.hallLevel = 5});
    };
    openers["ThroneSetMangonel"] = [](Driver& driver) {
        // The cell is the base of the guild of "late" described above, so it has to follow if the
        // sandbox's world changes.
        driver.kit().dialogs.showDialog(route::ThroneSetMangonel{
            .cars = CatapultStock::from(driver.ask("getMyClubCar")[1]), .cell = {95, 95}});
    };
}

} // namespace drive
