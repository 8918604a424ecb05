#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/guild.h"
#include "model/guild_works.h"

namespace ember {

namespace route {

/// The list of guilds, for a player who has none: `clubs` of the game's guild model.
struct ClubUI {
    static constexpr std::string_view name = "clubUI";
};

/// The player's guild, as the game's guild model holds it.
struct ClubMember {
    static constexpr std::string_view name = "clubMember";
    /// Opens the member list at once.
    bool openMembers = false;
};

/// The guild's members, as "getClubMember" lists them, on a page of the list.
struct ClubMemberView {
    static constexpr std::string_view name = "ClubMemberView";
    std::vector<ClubMemberEntry> members;
    int page = 1;
};

/// The guild's friendship blessings.
struct ClubHelp {
    static constexpr std::string_view name = "ClubHelp";
    ClubHelpInfo help;
    /// Hears of every change in the blessings held.
    Owned<void(int held, int most)> onBlessings;
};

/// Escorting a caravan, with the reply to "getCarInfo".
struct ClubEscort {
    static constexpr std::string_view name = "ClubEscort";
    ClubCaravanInfo caravan;
};

/// Raiding caravans, with the reply to "getRobcarList".
struct ClubAttack {
    static constexpr std::string_view name = "ClubAttack";
    CaravanTargets caravans;
};

/// The guild's hall, statues and catapults.
struct ClubStatues {
    static constexpr std::string_view name = "ClubStatues";
    StatueInfo buildings;
};

/// Worshipping the guild's statue.
struct ClubWorship {
    static constexpr std::string_view name = "ClubWorship";
    ClubWorshipInfo statue;
};

/// The team battle, and its detail.
struct GvgUI {
    static constexpr std::string_view name = "gvgUI";
};
struct GvgDetail {
    static constexpr std::string_view name = "gvgDetail";
};

/// The choice of a country, and the player's country; both with the reply to "getMyCountry".
struct CvcUI {
    static constexpr std::string_view name = "CvcUI";
    Reply country;
};
struct CvcMember {
    static constexpr std::string_view name = "CvcMember";
    Reply country;
};

/// The rounds of one team battle.
struct GvgResult {
    static constexpr std::string_view name = "GvgResult";
    Value rounds;
    /// The player's own team.
    Amount team = 0;
};

/// The country war's reports: the vassals' challenge, and the throne contest. Each gets its command's reply.
struct CvcRegicide {
    static constexpr std::string_view name = "CvcRegicide";
    Reply report;
};
struct CvcCourse {
    static constexpr std::string_view name = "CvcCourse";
    Reply report;
};

/// The arena across servers.
struct CrossServerWar {
    static constexpr std::string_view name = "CrossServerWar";
    Reply arena;
};

} // namespace route

/// The guild's buildings, caravans, worship and blessings, each fetched and then opened.
class GuildWorksService : public Service {
public:
    /// Opens "ClubStatues" on the buildings' reply.
    virtual void openBuildings() {}
    /// Opens "ClubEscort" for a guild of level 2 or more; below, it says so.
    virtual void openCaravans(int /*guildLevel*/) {}
    virtual void openWorship() {}
    virtual void openBlessings() {}
};

class GuildService : public Service {
public:
    /// Opens the player's guild, or the list of guilds for a player in none.
    virtual void openGuild() {}
    /// Makes sure that the player's guild is loaded.
    virtual void hasClub() {}
    /// Fetches the player's guild anew. `onLoaded` runs only when there still is one; without one, the list
    /// of guilds opens.
    virtual void reloadInfo(Owned<void()> onLoaded) { onLoaded(); }
    /// Fetches the player's guild, quietly when there is none.
    virtual void getClubInfo() {}
    /// Redraws the guild home's labels from the guild model.
    virtual void refreshHome() {}
};

} // namespace ember
