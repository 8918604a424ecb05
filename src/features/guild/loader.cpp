/*
 * Fetches the player's guild from the server, stores the reply in the guild model and chooses the
 * screen that fits it: the member screen or the guild list. Some entry points only fill the model
 * and switch no screen.
 */
#include "features/guild/loader.h"

#include "contracts/chat.h"
#include "features/guild/home/club_home.h"
#include "model/guild.h"
#include "model/user.h"

namespace ember {

void GuildLoader::fetch(std::function<void(const MyClub&)> onReply, ReplyHandler onRefused) {
    requestAlert<MyClub>({game_.user.zhanli}, std::move(onReply), std::move(onRefused));
}

void GuildLoader::noteGuild(Amount clubid) {
    // The exchange stores the new id and yields the old one, so the chat service hears of a real
    // change only: 5 after 5 sends nothing, 0 after 5 does.
    if (std::exchange(game_.user.clubid, clubid) != clubid)
        game_.services.get<ChatService>().updateClub(clubid);
}

void GuildLoader::openGuild() {
    kit.screens.initUI(route::ClubUI::name);
    kit.screens.initUI(route::ClubMember::name);
    fetch([this](const MyClub& club) {
        game_.guild.take(club);
        if (club.isMember) {
            noteGuild(club.record.cid);
            return switchTo(route::ClubMember{});
        }
        switchTo(route::ClubUI{});
        noteGuild(0);
    });
}

void GuildLoader::hasClub() {
    if (game_.guild.myclub) return;
    fetch([this](const MyClub& club) {
        if (club.isMember) game_.guild.takeGuild(club);
    });
}

void GuildLoader::reloadInfo(Owned<void()> onLoaded) {
    fetch([this, onLoaded = std::move(onLoaded)](const MyClub& club) {
        game_.guild.take(club);
        // A player who is no longer a member lands on the guild list, and onLoaded is not run.
        if (!club.isMember) return switchTo(route::ClubUI{});
        onLoaded();
    });
}

void GuildLoader::getClubInfo() {
    fetch(
        [this](const MyClub& club) {
            if (club.isMember) game_.guild.takeGuild(club);
        },
        unmentioned);
}

} // namespace ember

namespace ember {

void GuildLoader::refreshHome() {
    if (kit.screens.has(route::ClubMember::name)) kit.screens.get<ClubHome>().refreshUI();
}

} // namespace ember
