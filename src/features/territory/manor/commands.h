#pragma once

#include "core/command.h"
#include "model/prisons.h"

namespace ember::territory {

// The home's upkeep.

using PutOutFire = Done<"outfire">;
/// The defence points mended; the reply gives the wood spent.
struct RepairManor {
    static constexpr std::string_view name = "repairManor";
    Amount wood = 0;
    static RepairManor read(const Reply& reply) { return {need(reply, 1).whole()}; }
};
/// One wall rebuilt, for this much iron and as much wood.
struct RepairWall {
    static constexpr std::string_view name = "repairDef";
    Amount each = 0;
    static RepairWall read(const Reply& reply) { return {need(reply, 1).whole()}; }
};
using ClearWallCooldown = Done<"offdefCD">;
/// Eight hours of protection: the diamonds spent, 0 when the protection item was used.
struct OpenProtect {
    static constexpr std::string_view name = "openProtect";
    Amount diamonds = 0;
    static OpenProtect read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

// The home's upgrade and its technologies.

/// The seconds of the upgrade, and the food and the wood that it took, as much of each.
struct UpgradeManor {
    static constexpr std::string_view name = "upManorLV";
    double seconds = 0;
    Amount each = 0;
    static UpgradeManor read(const Reply& reply) { return {need(reply, 1).number(), need(reply, 2).whole()}; }
};
struct UpgradeScience {
    static constexpr std::string_view name = "upScienceLv";
    double seconds = 0;
    Amount iron = 0, wood = 0, food = 0;
    static UpgradeScience read(const Reply& reply) {
        const Value& spent = need(reply, 1);
        return {spent["time"].number(), spent["iron"].whole(), spent["wood"].whole(), spent["food"].whole()};
    }
};
/// What a cancelled upgrade gives back.
struct CancelUpgrade {
    static constexpr std::string_view name = "cancelUpLv";
    Amount iron = 0, wood = 0;
    static CancelUpgrade read(const Reply& reply) {
        const Value& refund = need(reply, 1);
        return {refund["iron"].whole(), refund["wood"].whole()};
    }
};

// Prisoners, ransoms and bounties.

/// The captor's prisoners ("getRobbedInfo"), or the player's mercenaries held by others ("getBeRobInfo").
template <CommandName Name>
struct PrisonList {
    static constexpr std::string_view name = Name;
    std::vector<PrisonEntry> entries;
    static PrisonList read(const Reply& reply) { return {need(reply, 1).listOf<PrisonEntry>()}; }
};
using Prisoners = PrisonList<"getRobbedInfo">;
using LostMercenaries = PrisonList<"getBeRobInfo">;

/// Every request to the captor ("getWantBackList"), or those for one prisoner ("getWantBackList2").
template <CommandName Name>
struct RansomList {
    static constexpr std::string_view name = Name;
    std::vector<WantBackEntry> requests;
    static RansomList read(const Reply& reply) { return {need(reply, 1).listOf<WantBackEntry>()}; }
};
using Ransoms = RansomList<"getWantBackList">;
using RansomsFor = RansomList<"getWantBackList2">;

struct Bounties {
    static constexpr std::string_view name = "getWantedInfo";
    std::vector<WantedEntry> bounties;
    static Bounties read(const Reply& reply) { return {need(reply, 1).listOf<WantedEntry>()}; }
};

/// A try at winning a prisoner over: its loyalty lowered, or the prisoner won.
struct Persuade {
    static constexpr std::string_view name = "disPartnerLoyal";
    enum Outcome { Lowered = 1, Won = 2 };
    int outcome = 0;
    Amount loss = 0, loyalty = 0;
    double cooldown = 0;
    static Persuade read(const Reply& reply) {
        const int outcome = need(reply, 1).integer();
        // A prisoner won over has no loyalty left to tell.
        if (outcome == Won) return {outcome};
        return {outcome, need(reply, 2).whole(), need(reply, 3).whole(), need(reply, 4).number()};
    }
};
/// A ransom offered: the fragments paid.
struct BuyBack {
    static constexpr std::string_view name = "buyBackPartner";
    Amount paid = 0;
    static BuyBack read(const Reply& reply) { return {need(reply, 1).whole()}; }
};
/// A ransom accepted: the fragments received.
struct AcceptRansom {
    static constexpr std::string_view name = "agreeBackPartner";
    Amount received = 0;
    static AcceptRansom read(const Reply& reply) { return {need(reply, 1).whole()}; }
};
using RefuseRansom = Done<"disagreeBackPartner">;

} // namespace ember::territory
