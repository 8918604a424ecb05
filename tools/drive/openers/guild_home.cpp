/*
 * Registers the openers of the guild's home screen and of its member, rank, news and management
 * dialogs. Most of them first ask for the player's guild and put it into the game's guild model,
 * as routes without arguments carry no guild data themselves. Two helpers build on that load: one
 * lists the members and the other picks one of them for the dialogs about a single member.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/guild/home/commands.h"
#include "features/guild/home/rules.h"
#include "model/config_data.h"
#include "model/guild.h"
#include "model/guild_commands.h"
#include "model/item_store.h"
#include "model/user.h"

namespace drive {

using namespace ember;

namespace {

/// Loads the player's guild into the guild model, as the openers of the guild do.
MyClub loadGuild(Driver& driver) {
    // The reply is parsed into a local first, and driver.game() is called anew afterwards; no
    // reference to the game is held across the query.
    const MyClub club = MyClub::read(driver.ask("getMyClub", {driver.game().user.zhanli}));
    driver.game().guild.take(club);
    return club;
}

/// The members of the player's guild; none for a player in none.
std::vector<ClubMemberEntry> membersOf(Driver& driver) {
    const MyClub club = loadGuild(driver);
    // Without a guild there is no id to ask with, so the second query is skipped.
    if (!club.isMember) return {};
    return ClubMembers::read(driver.ask("getClubMember", {club.record.cid})).members;
}

/// The first member who is not the player, else the player.
ClubMemberEntry someMember(Driver& driver) {
    // Costs two queries, the guild and then its members, and leaves the guild model loaded.
    const auto members = membersOf(driver);
    for (const ClubMemberEntry& member : members)
        if (member.uid != driver.game().user.uid) return member;
    // The player comes back when alone in the guild; with no members at all the result is a
    // default entry, so callers need not check for an empty list.
    return members.empty() ? ClubMemberEntry{} : members.front();
}

} // namespace

void addGuildHomeOpeners(Openers& openers) {
    openers["clubUI"] = [](Driver& driver) {
        const MyClub club = loadGuild(driver);
        driver.kit().screens.switchTo(route::ClubUI{});
    };
    openers["clubMember"] = [](Driver& driver) {
        // A player in no guild stays on the present screen, and no error is raised.
        if (loadGuild(driver).isMember) driver.kit().screens.switchTo(route::ClubMember{});
    };
    openers["ClubMemberView"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ClubMemberView{membersOf(driver), 1});
    };
    openers["ClubApply"] = [](Driver& driver) {
        loadGuild(driver);
        driver.kit().dialogs.showDialog(
            route::ClubApply{guild::ApplyList::read(driver.ask("applyList")).requests});
    };
    openers["ClubRank"] = [](Driver& driver) {
        const MyClub club = loadGuild(driver);
        driver.kit().dialogs.showDialog(
            route::ClubRank{guild::ClubRank::read(driver.ask("getClubRank", {club.record.cid})).rows});
    };
    openers["ClubRecentNews"] = [](Driver& driver) {
        loadGuild(driver);
        driver.kit().dialogs.showDialog(route::ClubRecentNews{});
    };
    openers["ClubManage"] = [](Driver& driver) {
        loadGuild(driver);
        driver.kit().dialogs.showDialog(route::ClubManage{});
    };
    openers["ClubSet"] = [](Driver& driver) {
        // Needs no guild: the two hints are the prompts for a name and a declaration.
        driver.kit().dialogs.showDialog(
            route::ClubSet{.mode = 1, .hints = {"请输入公会名称", "请发表您的公会宣言"}});
    };
    openers["ClubMemberViewDetail"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ClubMemberViewDetail{someMember(driver)});
    };
    openers["ClubSetGongGao"] = [](Driver& driver) {
        const MyClub club = loadGuild(driver);
        driver.kit().dialogs.showDialog(
            route::ClubSetGongGao{.text = club.record.note, .cid = club.record.cid});
    };
    openers["ClubMemberSendEquip"] = [](Driver& driver) {
        // A copy, so the level set below changes what the dialog is given and not the guild's
        // data.
        ClubMemberEntry member = someMember(driver);
        // A receiver of the level of the first piece in the bag that the player may give.
        const GameParts& game = driver.game();
        for (const auto& [eid, piece] : game.items.userEquips()) {
            const int band = levelBand(game.tables.equipLevel(piece->ceid));
            // Skips worn pieces and those whose level band is too close to the player's level. If
            // the gap were 10, a player of level 80 could give from band 70 down, and a piece of
            // band 75 would be passed over.
            if (piece->isEquiped() || band > game.user.ulv - guild::giftLevelGap) continue;
            // The first piece that passes decides. If none does, the member keeps the level that
            // the server gave.
            member.ulv = band;
            break;
        }
        driver.kit().dialogs.showDialog(route::ClubMemberSendEquip{member});
    };
}

} // namespace drive
