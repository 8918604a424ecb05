#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/guild/works/shop.h"
#include "features/guild/works/skills.h"
#include "model/guild.h"
#include "model/user.h"

namespace drive {

using namespace ember;

namespace {

/// The guild model as the guild home would have loaded it. The answer is read before the game is touched
/// again: the game may be left while it comes.
void loadGuildAsHome(Driver& driver) {
    const MyClub club = MyClub::read(driver.ask("getMyClub", {driver.game().user.zhanli}));
    driver.game().guild.take(club);
}

} // namespace

void addGuildWorksOpeners(Openers& openers) {
    openers["ClubSkill"] = [](Driver& driver) {
        loadGuildAsHome(driver);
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
    // The guild's members, each with some damage to a boss of twice their sum.
    openers["ClubBoss"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        std::vector<ClubMemberEntry> members;
        for (const char* name : {"北境之狼", "铁血战神", "小桥流水", "暗夜猎手"})
            members.push_back({.uid = 100 + static_cast<Amount>(members.size()),
                               .uname = name,
                               .ulv = 40 + static_cast<int>(members.size()) * 5,
                               .tempscore = 1000 * static_cast<Amount>(members.size() + 1)});
        members.push_back({.uid = driver.game().user.uid,
                           .uname = driver.game().user.uname,
                           .ulv = driver.game().user.ulv,
                           .tempscore = 2500});
        if (driver.game().guild.sysclub) driver.game().guild.sysclub->bosshp = 25000;
        driver.kit().dialogs.showDialog(route::ClubBoss{members});
    };
    openers["ClubStatues"] = [](Driver& driver) {
        loadGuildAsHome(driver);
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
    openers["ClubEscort"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubEscort{CaravanInfo::read(driver.ask("getCarInfo")).info});
    };
    openers["ClubAttack"] = [](Driver& driver) {
        loadGuildAsHome(driver);
        driver.kit().dialogs.showDialog(route::ClubAttack{CaravanTargets::read(driver.ask("getRobcarList"))});
    };
}

} // namespace drive
