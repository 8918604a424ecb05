#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/world_cell.h"

/// The dialogs of the home on the world map: its state, technologies, mercenaries, prison and wish pool.

namespace ember::route {

/// The state of the home.
struct ThroneState {
    static constexpr std::string_view name = "ThroneState";
    /// The home that stands.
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
    /// The pool of the reply to "getWishInfo".
    Value pool;
    Owned<void()> onClose;
};

struct ThroneTechnology {
    static constexpr std::string_view name = "ThroneTechnology";
    /// The reply to "getMyScience".
    Reply science;
};

} // namespace ember::route
