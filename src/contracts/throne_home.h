#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/commands.h"
#include "model/mercenaries.h"
#include "model/world_cell.h"

/// The dialogs of the home on the world map: its state, technologies, mercenaries, prison and wish pool.

namespace ember::route {

/// The state of the home.
struct ThroneState {
    static constexpr std::string_view name = "ThroneState";
    /// The home that stands.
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
    Reply held;
};
struct ThroneLostMercenary {
    static constexpr std::string_view name = "ThroneLostMercenary";
    Reply lost;
};

/// The bounties ("getWantedInfo") and the ransom requests ("getWantBackList").
struct ThroneWanted {
    static constexpr std::string_view name = "ThroneWanted";
    Reply bounties;
};
struct ThroneRedemption {
    static constexpr std::string_view name = "ThroneRedemption";
    Reply requests;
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

struct ThroneTechnology {
    static constexpr std::string_view name = "ThroneTechnology";
    /// The reply to "getMyScience".
    Reply science;
};

} // namespace ember::route
