#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/command.h"

namespace ember {

/// One open request of a guild member for blessings.
struct ClubHelpRequest {
    /// A request earns at most this many.
    static constexpr int most = 5;

    Amount uid = 0;
    std::string uname;
    int ujob = 0, sex = 0;
    int clubhelp = 0;

    static ClubHelpRequest from(const Value& entry);
};

/// The guild's friendship blessings: the others' requests, and what the player holds and may ask.
struct ClubHelpInfo {
    static constexpr std::string_view name = "getClubHelpInfo";
    std::vector<ClubHelpRequest> requests;
    int held = 0, most = 0;
    bool mayAsk = false;
    /// The player's own request, without a name or a head.
    std::optional<ClubHelpRequest> own;

    static ClubHelpInfo read(const Reply& reply);
};

/// The player's caravan run of the day.
struct ClubCaravanInfo {
    /// Trips finished, and seconds since the run started.
    int x = 0;
    double ts = 0;
    Amount startts = 0;
    int iscar = 0;
    /// Trips whose reward has been collected.
    int cared = 0;
    /// The reward waiting.
    Amount coin = 0, count = 0, clubexp = 0;
    /// In hundredths of a percent.
    Amount expadd = 0;
    int carlv = 0;
    Amount carexp = 0, maxexp = 0;
    int carlimit = 0;

    static ClubCaravanInfo from(const Value& info);
};

struct CaravanInfo {
    static constexpr std::string_view name = "getCarInfo";
    ClubCaravanInfo info;
    static CaravanInfo read(const Reply& reply) { return {ClubCaravanInfo::from(need(reply, 1))}; }
};

/// A caravan of another guild on its way.
struct ClubCaravanTarget {
    Amount uid = 0;
    int job = 0, sex = 0, ulv = 0;
    std::string uname, cname;
    Amount zhanli = 0;
    /// What an interception takes.
    Amount coin = 0, count = 0, clubexp = 0;

    static ClubCaravanTarget from(const Value& entry);
};

/// The caravans on offer to intercept, with the interceptions left and bought today.
struct CaravanTargets {
    static constexpr std::string_view name = "getRobcarList";
    std::vector<ClubCaravanTarget> targets;
    int left = 0, bought = 0;
    static CaravanTargets read(const Reply& reply);
};

/// One statue of the guild.
struct ClubStatueEntry {
    /// Whether its next level is still to be opened, is collecting, or has all three resources.
    enum Building { NotOpened = 0, Collecting = 1, Complete = 2 };

    int order = 0;
    /// 0 while its construction is not opened.
    int state = 0;
    int statue = 0;
    Amount food = 0, wood = 0, iron = 0;
    /// Where it stands; 0 and 0 while it is not placed.
    int sx = 0, sy = 0;
    /// Around which a new statue is placed.
    int x = 0, y = 0;
    /// Worked out by the client.
    int building = NotOpened;

    bool placed() const { return sx != 0 || sy != 0; }
    static ClubStatueEntry from(const Value& entry);
};

/// The guild's hall.
struct ClubHallRecord {
    int buildlv = 0;
    Amount food = 0, wood = 0, iron = 0;
    /// Worked out by the client; the hall is never not opened.
    int building = ClubStatueEntry::Collecting;

    static ClubHallRecord from(const Value& record);
};

/// The guild's catapults: the one whose donation is open, and those finished.
struct ClubCatapultRecord {
    static constexpr int levels = 5;
    /// 0 when none is open.
    int buildlv = 0;
    Amount food = 0, wood = 0, iron = 0;
    /// Finished ones of levels 1 to 5.
    std::array<int, levels> cars{};

    static ClubCatapultRecord from(const Value& record);
};

/// The guild's buildings.
struct StatueInfo {
    static constexpr std::string_view name = "getStatueInfo";
    std::vector<ClubStatueEntry> statues;
    /// Seconds of the donation cooldown.
    double cooldown = 0;
    std::string statueName;
    ClubHallRecord hall;
    ClubCatapultRecord catapult;

    static StatueInfo read(const Reply& reply);
};

/// The guild's statue as its worshippers see it.
struct ClubWorshipInfo {
    int godlv = 0;
    /// In hundredths of a percent.
    Amount expadd = 0;
    Amount gexp = 0, maxexp = 0;
    int godlimit = 0;
    int culv = 0;
    std::string cname;
    Amount addexp = 0;
    /// Worships done today.
    int prayTimes = 0;

    static ClubWorshipInfo from(const Value& info);
};

struct WorshipInfo {
    static constexpr std::string_view name = "prayInfo";
    ClubWorshipInfo info;
    static WorshipInfo read(const Reply& reply) { return {ClubWorshipInfo::from(need(reply, 1))}; }
};

} // namespace ember
