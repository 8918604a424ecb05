#pragma once

#include "model/commands.h"
#include "model/item_store.h"
#include "model/partners.h"

namespace ember::partners {

/// The partners, and the one who fights beside the hero.
struct Roster {
    static constexpr std::string_view name = "getPartner";
    std::vector<PartnerRecord> partners;
    Amount fighting = 0;
    static Roster read(const Reply& reply) {
        return {need(reply, 1).listOf<PartnerRecord>(), need(reply, 2).whole()};
    }
};

/// The partners' loyalty, the pearls held and the size of the roster.
struct Loyalty {
    static constexpr std::string_view name = "getPartnerLoyalty";
    std::vector<PartnerLoyalty> partners;
    Amount pearls = 0;
    int count = 0;
    static Loyalty read(const Reply& reply) {
        // An empty roster may leave its list out.
        return {reply[1].listOf<PartnerLoyalty>(), need(reply, 2).whole(), need(reply, 3).integer()};
    }
};

/// A partner rewarded with a pearl: the partner's loyalty now.
struct LoyaltyRaised {
    static constexpr std::string_view name = "addPartnerLoyalty";
    Amount loyalty = 0;
    static LoyaltyRaised read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

/// A pearl bought: the pearls bought so far and the price paid.
struct PearlBought {
    static constexpr std::string_view name = "buyPrecious";
    Amount pearls = 0, price = 0;
    static PearlBought read(const Reply& reply) { return {need(reply, 1).whole(), need(reply, 2).whole()}; }
};

/// A partner advanced: the fragments spent and the partner as it is now.
struct Advanced {
    static constexpr std::string_view name = "uppartner";
    Amount fragments = 0;
    PartnerRecord partner;
    static Advanced read(const Reply& reply) {
        return {need(reply, 1).whole(), PartnerRecord::from(need(reply, 2))};
    }
};

/// A piece put on a partner or taken off: the partner's attributes from equipment, and its power.
struct Worn {
    static constexpr std::string_view name = "setPartnerEquipRW";
    std::string attributes;
    Amount power = 0;
    static Worn read(const Reply& reply) { return {need(reply, 1).text(), need(reply, 3).whole()}; }
};

using FighterSet = Done<"setPartner">;
using ArenaTraining = Done<"getpvpshuxin">;

} // namespace ember::partners
