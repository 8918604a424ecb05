#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/guild.h"
#include "model/guild_wars.h"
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

/// Founding a guild (mode 1, with the hints of the name and the manifesto) or searching one by its id (mode
/// 2, with the hint of the search box).
struct ClubSet {
    static constexpr std::string_view name = "ClubSet";
    int mode = 1;
    std::vector<std::string> hints;
};

/// The players who ask to join the guild, for its leaders to answer.
struct ClubApply {
    static constexpr std::string_view name = "ClubApply";
    std::vector<JoinRequest> requests;
};

/// The guild ranking.
struct ClubRank {
    static constexpr std::string_view name = "ClubRank";
    std::vector<ClubRankRow> rows;
};

/// The notice and all the news of the player's guild, from the guild model.
struct ClubRecentNews {
    static constexpr std::string_view name = "ClubRecentNews";
};

/// The guild's settings: the join mode, the least power, the manifesto and the notice.
struct ClubManage {
    static constexpr std::string_view name = "ClubManage";
};

/// One member, with the leaders' actions on that member's post.
struct ClubMemberViewDetail {
    static constexpr std::string_view name = "ClubMemberViewDetail";
    ClubMemberEntry member;
};

/// Writing the notice of a guild.
struct ClubSetGongGao {
    static constexpr std::string_view name = "ClubSetGongGao";
    int mode = 0;
    std::string text;
    Amount cid = 0;
};

/// Giving a piece of equipment from the bag to a lower member.
struct ClubMemberSendEquip {
    static constexpr std::string_view name = "ClubMemberSendEquip";
    ClubMemberEntry member;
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

/// The members ranked by their damage to the guild's boss; the guild home opens it.
struct ClubBoss {
    static constexpr std::string_view name = "ClubBoss";
    /// As "getClubMember" lists them.
    std::vector<ClubMemberEntry> members;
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

/// The team battle's sign-up, and the roster of the player's team.
struct GvgUI {
    static constexpr std::string_view name = "gvgUI";
};
struct GvgDetail {
    static constexpr std::string_view name = "gvgDetail";
};

/// The choice of a country, for a player in none: each country's `state`, 0 while it is not founded.
struct CvcUI {
    static constexpr std::string_view name = "CvcUI";
    std::vector<Amount> countries;
};
/// The player's country.
struct CvcMember {
    static constexpr std::string_view name = "CvcMember";
    CountryMembership country;
};

/// The rounds of one team battle.
struct GvgResult {
    static constexpr std::string_view name = "GvgResult";
    std::vector<GvgRoundEntry> rounds;
    /// The player's own team.
    Amount team = 0;
};

/// The kills and scores of one fight, with the side `left` in the left column.
struct GvgResultInfo {
    static constexpr std::string_view name = "GvgResultInfo";
    static constexpr int championship = 2;
    GvgLog log;
    /// The names over the columns, left first.
    std::string leftName, rightName;
    Amount left = 0;
    /// The round; in the championship, the number of matches of the stage.
    int round = 0;
    /// `championship`, or any other for a team battle.
    int mode = 0;
};

/// The guild championship: its sign-up, the results of the stage, the pairings of the next, by `kind`.
struct ClubView {
    static constexpr std::string_view name = "ClubView";
    /// 0 and 1: the sign-up is not offered.
    enum Kind { Closed = 0, Open = 2, SignedUp = 3, Results = 4, Pairings = 5, UnderWay = 6 };
    int kind = Closed;
    /// Kinds 0 and 1: the time label's text.
    std::string text;
    /// Kinds 2 and 3: the guilds signed up.
    Amount count = 0;
    std::vector<CvcMatchEntry> matches;
    std::vector<CvcEntrantEntry> entrants;
    /// Kind 6: 1 (qualifiers) to 7 (final).
    int stage = 0;
    /// Until the sign-up closes; 0 for no countdown.
    Amount seconds = 0;
};

/// The country wars, opened from the country hub. No screen of this game shows them.
struct CvcTurn {
    static constexpr std::string_view name = "CvcTurn";
};
struct CvcFlock {
    static constexpr std::string_view name = "CvcFlock";
    /// 1 before the war begins, 2 while it is fought.
    int stage = 1;
};
struct CvcUpon {
    static constexpr std::string_view name = "CvcUpon";
};
struct CvcHuns {
    static constexpr std::string_view name = "CvcHuns";
};
struct CvcEmperor {
    static constexpr std::string_view name = "CvcEmperor";
};
struct CvcThrone {
    static constexpr std::string_view name = "CvcThrone";
    /// One of the eight names.
    std::string country;
};
struct CvcSteal {
    static constexpr std::string_view name = "CvcSteal";
};

/// The country war's reports: the vassals' challenge, and the throne contest. Each is opened with its
/// command's result, of which these dialogs read no more; for the throne contest 0 is a report too.
struct CvcRegicide {
    static constexpr std::string_view name = "CvcRegicide";
    int result = 0;
};
struct CvcCourse {
    static constexpr std::string_view name = "CvcCourse";
    int result = 0;
};

/// The arena across servers.
struct CrossServerWar {
    static constexpr std::string_view name = "CrossServerWar";
    CrossArena arena;
};

} // namespace route

/// The guild's buildings, caravans, worship and blessings, each fetched and then opened.
class GuildWorksService : public Service {
public:
    /// Opens "ClubStatues" on the buildings' reply.
    virtual void openBuildings() {}
    /// Opens "ClubEscort" for a guild of level 2 or more; below, it says so.
    virtual void openCaravans(int /*guildLevel*/) {}
    /// Opens "ClubWorship" on the statue's reply; `onOpened` hears that the server answered with it.
    virtual void openWorship(Owned<void()> /*onOpened*/) {}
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
    /// Redraws the guild home's record and news from the guild model.
    virtual void refreshHome() {}
};

} // namespace ember
