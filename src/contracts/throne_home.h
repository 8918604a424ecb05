#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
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

/// The mercenaries: the replies to "getMyPartnerInfo" and "getNotUsePartner".
struct ThroneDefense {
    static constexpr std::string_view name = "ThroneDefense";
    Reply mine, idle;
    bool guiding = false;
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
    /// The pool of the reply to "getWishInfo".
    Value pool;
    Owned<void()> onClose;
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
        for (const Value& state : reply[1].items())
            read.shown.sciences.push_back({state["sid"].integer(), state["tsleft"].number()});
        read.shown.manorLeft = reply[2]["tsleft"].isAbsent() ? -1 : reply[2]["tsleft"].number();
        return read;
    }
};

} // namespace ember
