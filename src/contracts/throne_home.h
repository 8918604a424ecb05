#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/commands.h"
#include "model/mercenaries.h"
#include "model/prisons.h"
#include "model/world_cell.h"

/// The dialogs of the home on the world map: its state, technologies, mercenaries, prison and wish pool.

namespace ember::route {

/// The state of the home: the rest of the reply to "getMyManor".
struct ThroneState {
    static constexpr std::string_view name = "ThroneState";
    /// The home that stands.
    ManorInfo manor;
    /// Seconds until each army on its way to the home arrives.
    std::vector<double> warnings;
    /// Someone has put a bounty on the player.
    bool wanted = false;
};

/// The home's repairs, which no control opens.
struct ThroneRepair {
    static constexpr std::string_view name = "ThroneRepair";
};

/// The home's upgrade on its own, which no control opens: [2] of "getMyManor".
struct ThroneUpgrade {
    static constexpr std::string_view name = "ThroneUpgrade";
    ManorInfo manor;
};

/// The units of the home, as "getMyPartnerInfo" and "getNotUsePartner" list them.
struct ThroneDefense {
    static constexpr std::string_view name = "ThroneDefense";
    std::vector<ThronePartnerRecord> hired;
    ThronePartnerRecord hero;
    /// Recruited, not yet hired.
    std::vector<ThronePartnerRecord> idle;
    bool freeRecruitTaken = false;
    /// The growth tasks lead the player to recruit: the idle tab opens, its recruit entry marked.
    bool guiding = false;
};

/// Recruiting a mercenary for fragments.
struct ThroneRecruit {
    static constexpr std::string_view name = "ThroneRecruit";
    /// After each recruit, as the roster re-reads its lists.
    Owned<void()> onRecruited;
};

/// A draw over six slots, five of fragments and one of a mercenary.
struct ThroneDraw {
    static constexpr std::string_view name = "ThroneDraw";
};

/// Mercenaries held in the player's prison ("getRobbedInfo"), and the player's held by others
/// ("getBeRobInfo").
struct ThronePrison {
    static constexpr std::string_view name = "ThronePrison";
    std::vector<PrisonEntry> held;
};
struct ThroneLostMercenary {
    static constexpr std::string_view name = "ThroneLostMercenary";
    std::vector<PrisonEntry> lost;
};

/// The bounties ("getWantedInfo"): all of them, or with `puid` only those on that player.
struct ThroneWanted {
    static constexpr std::string_view name = "ThroneWanted";
    std::vector<WantedEntry> bounties;
    Amount puid = 0;
};
/// The ransom requests ("getWantBackList", or "getWantBackList2" for one prisoner).
struct ThroneRedemption {
    static constexpr std::string_view name = "ThroneRedemption";
    std::vector<WantBackEntry> requests;
    /// Told of each answer given, true when the ransom was accepted.
    Owned<void(bool accepted)> onAnswered;
};

/// The wish pool.
struct ThroneVow {
    static constexpr std::string_view name = "ThroneVow";
    /// The wishes of the day, from "getWishInfo".
    WishCounts counts;
    /// When it closes, for an opener that shows the fragments held.
    Owned<void()> onClose;
    /// After each wish of fragments, while it stays open.
    Owned<void()> onFragments;
};

/// One technology's level (`sid` is 100 × kind + level) and the seconds left of its upgrade.
struct ScienceState {
    int sid = 0;
    double tsleft = -1;
};

/// The technologies and the home's upgrade, from "getMyScience".
struct ThroneTechnology {
    static constexpr std::string_view name = "ThroneTechnology";
    std::vector<ScienceState> sciences;
    /// Seconds left of the home's upgrade; below 0 when none runs.
    double manorLeft = -1;
};

} // namespace ember::route

namespace ember {

/// "getMyScience", read as the technology dialog opens with it.
struct MyScience {
    static constexpr std::string_view name = "getMyScience";
    route::ThroneTechnology shown;
    static MyScience read(const Reply& reply) {
        MyScience read;
        for (const Value& state : need(reply, 1).items())
            read.shown.sciences.push_back({state["sid"].integer(), state["tsleft"].number()});
        const Value& upgrade = need(reply, 2);
        read.shown.manorLeft = upgrade["tsleft"].isAbsent() ? -1 : upgrade["tsleft"].number();
        return read;
    }
};

} // namespace ember
