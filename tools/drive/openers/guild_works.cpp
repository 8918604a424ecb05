/*
 * Registers the openers of the guild's skills, shop, boss, donations, statues, worship, help and
 * caravans. Nearly all load the guild into the game's model first, because the dialogs are
 * normally reached from the guild home, which would have done so. Those that show server data then
 * send a second query and pass the parsed reply to the route.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/guild/works/blessings.h"
#include "features/guild/works/buildings.h"
#include "features/guild/works/caravans.h"
#include "features/guild/works/commands.h"
#include "features/guild/works/shop.h"
#include "features/guild/works/skills.h"
#include "model/guild.h"
#include "model/user.h"

namespace drive {

using namespace ember;

namespace {

/// The guild model as the guild home would have loaded it. The answer is read before the game is touched
/// again: the game may be left while it comes.
MyClub loadGuildAsHome(Driver& driver) {
    // The player's zhanli goes along with the query, so the game must already have its user.
    const MyClub club = MyClub::read(driver.ask("getMyClub", {driver.game().user.zhanli}));
    // Replaces what the guild model held, also when the player is in no guild; callers that care
    // look at isMember in the returned copy.
    driver.game().guild.take(club);
    return club;
}

/// The members of the player's guild as "getClubMember" lists them; none for a player in none.
std::vector<ClubMemberEntry> membersOf(Driver& driver) {
    const MyClub club = loadGuildAsHome(driver);
    // The member query needs the guild's id, so a player in none gets an empty list without it.
    if (!club.isMember) return {};
    return driver.ask("getClubMember", {club.record.cid})[1].listOf<ClubMemberEntry>();
}

} // namespace

void addGuildWorksOpeners(Openers& openers) {
    openers["ClubSkill"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        // The route has no arguments, which is why the guild model has to be filled beforehand.
        driver.kit().dialogs.showDialog(route::ClubSkill{});
    };
    openers["ClubSkillYesNo"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubSkillYesNo{.number = 1, .current = 103});
    };
    openers["ClubShop"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubShop{});
    };
    openers["ClubBoss"] = [](Driver& driver) {
        // No separate load is needed here, as membersOf loads the guild on its way. With no guild,
        // the dialog opens on an empty list.
        driver.kit().dialogs.showDialog(route::ClubBoss{membersOf(driver)});
    };
    // The members by the amount they donated, as the ranking lists them.
    openers["ClubDonateRank"] = [](Driver& driver) {
        auto members = membersOf(driver);
        // Largest donation first, and the stable sort leaves equal amounts in the server's order:
        // 50, 200, 50 becomes 200, then the first 50, then the second.
        std::ranges::stable_sort(members, std::ranges::greater{}, &ClubMemberEntry::clbmoney);
        driver.kit().dialogs.showDialog(route::ClubDonateRank{std::move(members)});
    };
    openers["ClubStatues"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        // The load comes first and the dialog's own query second, so the model is already filled
        // when the dialog appears.
        driver.kit().dialogs.showDialog(route::ClubStatues{StatueInfo::read(driver.ask("getStatueInfo"))});
    };
    openers["ClubWorship"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubWorship{WorshipInfo::read(driver.ask("prayInfo")).info});
    };
    openers["ClubHelp"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubHelp{ClubHelpInfo::read(driver.ask("getClubHelpInfo"))});
    };
    openers["ClubHelpLog"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        route::ClubHelpLog shown;
        // The loop binds to a member of the log that read returns, which keeps that temporary
        // alive until the loop ends. Only the time and the name of an entry are passed on.
        for (const works::HelpLogEntry& entry : works::HelpLog::read(driver.ask("getHelpLog")).entries)
            shown.entries.emplace_back(entry.time, entry.uname);
        driver.kit().dialogs.showDialog(shown);
    };
    openers["ClubAttackHistory"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(
            route::ClubAttackHistory{works::RaidHistory::read(driver.ask("getRobcarHistoryList")).entries});
    };
    openers["ClubEscort"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        // The route takes the inner info and not the whole parsed reply, unlike the raid targets
        // below, which are passed whole.
        driver.kit().dialogs.showDialog(route::ClubEscort{CaravanInfo::read(driver.ask("getCarInfo")).info});
    };
    openers["ClubAttack"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubAttack{CaravanTargets::read(driver.ask("getRobcarList"))});
    };
}

} // namespace drive
