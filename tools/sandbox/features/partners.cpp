/*
 * Manages the partners a player has hired: who goes into battle, what they wear, their loyalty,
 * their quality and their dismissal. Most handlers find their partner through namedPartner and
 * change it in place in the player's list. Stats and power aren't stored with a partner but worked
 * out for each reply. Dismissing a partner brings fragments, and advancing another spends them.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

constexpr int pearl = 19, partnerFragment = 55;
constexpr int fullLoyalty = 100, loyaltyPerPearl = 5;
constexpr Amount pearlPrice = 20;
constexpr int topQuality = 6, gatheringPerQuality = 20;

// By quality, from the lowest.
constexpr Amount dismissalFragments[] = {100, 300, 700, 1700, 4100, 14100};
// One entry fewer than for dismissal, since a partner of the top quality can be dismissed but not
// advanced. Both this and the levels below are read at quality - 1: going from 5 to 6 costs 50000
// fragments and needs player level 35.
constexpr Amount advanceFragments[] = {1000, 2000, 5000, 12000, 50000};
constexpr int advanceLevels[] = {20, 20, 20, 25, 35};

/// The one whom the first argument names.
Partner& namedPartner(Call& call) {
    // The lookup goes by id through partnerOf and then finds the entry in the player's own list,
    // so that callers can change it. The reference ends when that list is changed.
    const Amount id = partnerOf(call.player, call.args.amount(0)).partnerid;
    return *std::ranges::find(call.player.partners, id, &Partner::partnerid);
}

// Quality counts from 1, so the lowest has a gathering speed of 0 and the highest, 6, has 100.
Json recordOf(const Call& call, const Partner& partner) {
    return {{"partnerid", partner.partnerid},
            {"mainp", partner.mainp},
            {"name", partner.name},
            {"quality", partner.quality},
            {"loyalty", partner.loyalty},
            {"loyalty_max", fullLoyalty},
            {"partnerep", statsText(wornStats(call.realm, call.player, partner.partnerid))},
            {"zhanli", power(call.realm, call.player, partner.partnerid)},
            {"atk", partnerDamageBonus[partner.quality - 1]},
            {"collectspeed", gatheringPerQuality * (partner.quality - 1)},
            {"skill", idsText(partner.skills)}};
}

Json getPartner(Call& call) {
    Json records = Json::array();
    for (const Partner& partner : call.player.partners) records.push_back(recordOf(call, partner));
    return success(records, call.player.partnerid);
}

Json setPartner(Call& call) {
    const Amount id = namedPartner(call).partnerid;
    const bool fights = call.args.integer(1) == 1;
    // Sending one out replaces whoever was out before. Withdrawing is accepted only for the one
    // now out, and leaves 0, meaning nobody.
    require(fights || call.player.partnerid == id, "该佣兵没有出战");
    call.player.partnerid = fights ? id : 0;
    return success(id, "");
}

Json dismiss(Call& call) {
    Player& player = call.player;
    // A copy, because the partner is erased below while its id and quality are still needed.
    const Partner partner = namedPartner(call);
    Json pieces = Json::array();
    // The equipment comes off while the partner still exists, so no piece stays assigned to an id
    // that is gone. Each is recorded for the reply before wear changes it.
    for (const Piece* piece : wornBy(player, partner.partnerid)) {
        pieces.push_back(*piece);
        wear(player, partner.partnerid, 0, piece->etype, piece->euser2);
    }
    std::erase_if(player.partners, [&](const Partner& each) { return each.partnerid == partner.partnerid; });
    // Otherwise the player would go on naming a partner who no longer exists.
    if (player.partnerid == partner.partnerid) player.partnerid = 0;
    const Amount count = dismissalFragments[partner.quality - 1];
    grant(call.realm, player, {{partnerFragment, count}});
    return success(Json{{"itemid", partnerFragment}, {"count", count}}, pieces);
}

Json setPartnerEquip(Call& call) {
    const Amount id = namedPartner(call).partnerid;
    wear(call.player, id, call.args.amount(1), call.args.integer(2), call.args.integer(3));
    // Worked out after wear, so the reply shows the stats and power with the change included.
    return success(statsText(wornStats(call.realm, call.player, id)), id, power(call.realm, call.player, id));
}

Json addLoyalty(Call& call) {
    Partner& partner = namedPartner(call);
    // Comes before the charge, so a full partner doesn't use up a pearl.
    require(partner.loyalty < fullLoyalty, "忠诚度已满");
    charge(call.realm, call.player, {{pearl, 1}});
    // Capped at the maximum: 98 becomes 100, not 103.
    partner.loyalty = std::min(partner.loyalty + loyaltyPerPearl, fullLoyalty);
    return success(partner.loyalty);
}

Json buyPearl(Call& call) {
    charge(call.realm, call.player, {{item::diamonds, pearlPrice}});
    grant(call.realm, call.player, {{pearl, 1}});
    return success(countOf(call.player, pearl), pearlPrice);
}

Json advance(Call& call) {
    Partner& partner = namedPartner(call);
    require(partner.quality < topQuality, "已达到最高阶");
    require(call.player.ulv >= advanceLevels[partner.quality - 1], "等级不足");
    // Level and price belong to the old quality and are read before it goes up.
    const Amount price = advanceFragments[partner.quality - 1];
    charge(call.realm, call.player, {{partnerFragment, price}});
    ++partner.quality;
    // Uses the new quality: going from 2 to 3 costs 2000 fragments and fills skill index 2. The
    // skills must already have that entry, as at() throws rather than adding one.
    partner.skills.at(partner.quality - 1) = firstSkillId(partner.mainp, partner.quality);
    return success(price, recordOf(call, partner));
}

Json partnerLoyalty(Call& call) {
    Json entries = Json::array();
    for (const Partner& partner : call.player.partners) {
        entries.push_back({{"partnerid", partner.partnerid},
                           {"loyalty", partner.loyalty},
                           {"loyalty_max", fullLoyalty},
                           {"isuse", 0}});
    }
    return success(entries, countOf(call.player, pearl), entries.size());
}

} // namespace

void addPartners(Handlers& handlers) {
    handlers.player["getPartnerLoyalty"] = partnerLoyalty;
    handlers.player["getPartner"] = getPartner;
    handlers.player["setPartner"] = setPartner;
    handlers.player["breakPartner"] = dismiss;
    handlers.player["setPartnerEquipRW"] = setPartnerEquip;
    handlers.player["addPartnerLoyalty"] = addLoyalty;
    handlers.player["buyPrecious"] = buyPearl;
    handlers.player["uppartner"] = advance;
    handlers.player["getpvpshuxin"] = [](Call&) { return success(); };
}

} // namespace sandbox
