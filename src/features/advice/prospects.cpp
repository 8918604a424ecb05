/*
 * Judges from the player's belongings which improvements are possible now. Prospects::of gathers
 * the worn and the free pieces once, and the helpers above it test one condition each without
 * changing anything. A price that cannot be paid is expressed as outOfReach, so that callers can
 * simply compare it with the stones held. The thresholds shared with the errands come from
 * errands.h, which keeps an offer in line with what its button does.
 */
#include "features/advice/prospects.h"

#include <algorithm>
#include "features/advice/errands.h"
#include "model/gates.h"

namespace ember {
namespace {

/// The price of what cannot be had.
constexpr Amount outOfReach = 99999;
constexpr Amount fragmentsForArtifact = 10, pointsForArtifact = 10500;
constexpr std::size_t piecesWorthSmelting = 10;

using Pieces = std::vector<Equip>;

// An empty slot adds nothing, so the result can be shorter than allSlots; canActivateArtifact
// relies on that difference.
Pieces wornPieces(const ItemStore& items) {
    Pieces worn;
    for (const int slot : allSlots) {
        if (const Equip piece = items.worn(hero, slot)) worn.push_back(piece);
    }
    return worn;
}

Amount cheapestEnhancement(const Pieces& worn) {
    Amount cheapest = outOfReach;
    for (const Equip& piece : worn) {
        // A piece can be enhanced once for each ten levels: at lv 35 the quotient is 3, so uplv 2
        // leaves room and uplv 3 does not.
        if (piece->lv / 10 > piece->uplv) cheapest = std::min(cheapest, getEquipUpInfo(*piece).stones);
    }
    return cheapest;
}

/// An artifact's level counts only as far as the least enhanced piece reaches.
bool canActivateArtifact(const Pieces& worn, Amount stones) {
    // The minimum and maximum below need at least one piece.
    if (worn.empty()) return false;
    const int lowest = std::ranges::min(worn, {}, &EquipRecord::uplv)->uplv;
    // With the least enhanced piece at 5 and the highest advlv at 5 there is nothing left to
    // activate; at 4 against 5 there is.
    if (lowest >= std::ranges::max(worn, {}, &EquipRecord::advlv)->advlv) return false;
    // Each empty slot puts 99999 on the price: two of them start it at 199998.
    Amount price = outOfReach * (std::ssize(allSlots) - std::ssize(worn));
    for (const Equip& piece : worn) {
        // The minimum rises only when every piece standing at it is enhanced. With uplv 2, 2 and
        // 4, the two pieces at 2 are paid for.
        if (piece->uplv == lowest) price += getEquipUpInfo(*piece).stones;
    }
    return price <= stones;
}

bool canBecomeSuit(const Party& party, const EquipRecord& piece) {
    const int band = levelBand(piece.lv);
    // Ceid 1203 looks up row 12031. A piece without a row cannot become a suit, and that test must
    // precede covers, which reads the row.
    const Value* cost = party.tables.cfgTz.find(piece.ceid.number() * 10 + 1);
    if (!cost || std::ranges::count(suitSlots, piece.etype) == 0 || piece.isSuit() || !piece.isOrangeEquip())
        return false;
    const auto covers = [&](int itemid, const char* colour) {
        return party.items.getItemCount(itemid) >= (*cost)[colour].whole();
    };
    // Band 40 is too low and 45 is no multiple of ten; 50 is the first to pass. All three colours
    // must then be covered.
    return band % 10 == 0 && band > 40 && covers(item::redFragment, "red") &&
           covers(item::yellowFragment, "yellow") && covers(item::blueFragment, "blue");
}

Amount largestGemStack(const ItemStore& items) {
    constexpr int classes = 6, levels = 8;
    Amount largest = 0;
    for (const auto& [itemid, count] : items.userItems()) {
        // Item 203 is class 2, level 3. Item 54 falls into class 0 and item 109 has level 9, so
        // neither counts as a gem.
        const int gemClass = itemid / 100, level = itemid % 100;
        if (gemClass >= 1 && gemClass <= classes && level >= 1 && level <= levels)
            largest = std::max(largest, count);
    }
    // The size of one stack, not a total: two different gems give 1, which is too few to merge.
    return largest;
}

// A single filled socket is enough to fail.
bool hasNoGem(const Equip& piece) {
    return std::ranges::all_of(piece->gems(), [](int gem) { return gem == 0; });
}

bool canAdvanceMount(const User& user, Amount mountStones) {
    constexpr int firstLevel = 5, cheapGrades = 5, spareStones = 10;
    // Below hlv 5 the stones do not matter; from there on it takes at least 11. A player without a
    // mount is judged by a default HorseRecord.
    return user.ulv >= firstLevel &&
           (user.userHorse.value_or(HorseRecord()).hlv < cheapGrades || mountStones > spareStones);
}

bool canFeedMedals(const Medals& medals, PartnerId partner) {
    const auto worn = medals.userPartnerSouls.find(partner);
    // Partner 0 means that none is chosen. The partner needs a medal in some place, and there must
    // be a soul left to feed to it.
    return partner != 0 && worn != medals.userPartnerSouls.end() &&
           std::ranges::any_of(worn->second, [](const auto& place) { return place.second.cpid != 0; }) &&
           std::ranges::any_of(medals.souls, [](const auto& level) { return !level.second.empty(); });
}

} // namespace

Prospects Prospects::of(const Party& party) {
    const ItemStore& items = party.items;
    const User& user = party.user;
    const auto held = [&](int itemid) { return items.getItemCount(itemid); };
    const Pieces worn = wornPieces(items);
    // Locked, worn and artifact pieces do not count towards the ten worth smelting.
    const Pieces freePlain = items.piecesWhere(
        [](const EquipRecord& piece) { return !piece.islock && !piece.isAdvEquip() && !piece.isEquiped(); });
    const Pieces freeArtifacts =
        items.piecesWhere([](const EquipRecord& piece) { return piece.isAdvEquip() && !piece.isEquiped(); });
    // One gem is enough to offer socketing, and two to offer merging; 60 ore can stand in for the
    // gem in the first case.
    const Amount gems = largestGemStack(items);
    return {
        .combineArtifact = held(item::artifactFragment) >= fragmentsForArtifact,
        .forgeArtifact = user.ronglian >= pointsForArtifact && gate::ordinary.isOpen(user),
        .pray = held(item::medalToken) > 0 && gate::soul.isOpen(user),
        .smelt = freePlain.size() >= piecesWorthSmelting,
        .activateArtifact = canActivateArtifact(worn, held(item::stones)),
        .upgradeArtifact = !freeArtifacts.empty() && std::ranges::any_of(worn, &EquipRecord::isAdvEquip),
        .advanceMount = canAdvanceMount(user, held(item::mountStone)),
        .enhance = cheapestEnhancement(worn) <= held(item::stones),
        .combineAura = held(item::partnerFragment) >= fragmentsForAura,
        .upgradeMedals = canFeedMedals(items.medals, user.partnerid),
        .socketGems = (gems > 0 || held(item::ore) >= oreForGem) && std::ranges::any_of(worn, hasNoGem) &&
                      gate::mining.isOpen(user),
        .mergeGems = gems >= 2,
        .forgeSuit =
            suitLevel.isOpen(user) &&
            std::ranges::any_of(worn, [&](const Equip& piece) { return canBecomeSuit(party, *piece); }),
    };
}

} // namespace ember
