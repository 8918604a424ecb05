/*
 * Keeps the player's goods: counted stacks by item id, equipment pieces by piece id, and the piece
 * ids that sit in each wearer's slots. A worn piece stays among the pieces and is told apart by
 * its own wearer marks, so slots and marks have to change together, as `wear` does. Rewards are
 * read from records or texts, then routed to a stack, to `currencyGained` or to the pieces.
 * Changes are announced through `changed` once the new state is stored.
 */
#include "model/item_store.h"

#include <algorithm>
#include <limits>

#include "model/config_data.h"

namespace ember {

// For equipment the "count" field holds the piece's record instead of a number, so the count is
// set to 1.
RewardItem RewardItem::from(const Value& entry) {
    const int itemid = entry["itemid"].integer();
    return itemid == item::equipment ? RewardItem{itemid, 1, readEquip(entry["count"])}
                                     : RewardItem{itemid, entry["count"].whole()};
}

// A piece needs a row in the equipment table and a kind with a name. Failing the second test is
// also reported through `missingRow`.
bool isBookable(const ConfigData& tables, const EquipRecord& piece) {
    if (!tables.cfgEquip.lookup(piece.ceid)) return false;
    if (!numberedName(cfgEquipEtype, piece.etype).empty()) return true;
    tables.missingRow("piece " + toText(piece.eid) + " is of no kind");
    return false;
}

std::vector<RewardItem> bookable(const ConfigData& tables, const std::vector<RewardItem>& rewards) {
    std::vector<RewardItem> kept;
    for (const RewardItem& reward : rewards)
        if (!reward.piece || isBookable(tables, *reward.piece)) kept.push_back(reward);
    return kept;
}

// "20|5,31|2" gives 5 of item 20 and 2 of item 31. No piece is ever attached, so an equipment id
// read this way is ignored by `addItem`.
std::vector<RewardItem> RewardItem::parse(std::string_view text) {
    std::vector<RewardItem> rewards;
    for (const auto& entry : split(text, ',')) {
        const Value pair = Value::list(split(entry.text(), '|'));
        rewards.push_back({pair[0].integer(), pair[1].whole()});
    }
    return rewards;
}

// Currencies are passed on and not stacked here. A negative count takes away, but the stack stops
// at 0: 3 held and -5 added leaves 0.
void ItemStore::addItem(int itemid, Amount count) {
    if (itemid <= 0 || itemid == item::equipment) return;
    if (itemid == item::coins || itemid == item::diamonds || itemid == item::experience)
        return currencyGained(itemid, count);
    setItemCount(itemid, items_[itemid] + count);
}

void ItemStore::setItemCount(int itemid, Amount count) {
    const Amount whole = toWhole(std::max(0.0, static_cast<double>(count)));
    // A new id is stored by `try_emplace` and announced even at 0. For a known id `exchange`
    // stores the count, and `changed` follows when it differs from the old one.
    if (const auto [stored, isNew] = items_.try_emplace(itemid, whole);
        isNew || std::exchange(stored->second, whole) != whole)
        changed();
}

void ItemStore::addItem(const RewardItem& reward) {
    reward.piece ? addEquipToBag(reward.piece) : addItem(reward.itemid, reward.count);
}

// Stones are held in two places, and both are summed: 4 in the stack and 10 in `user_.s1` make 14.
Amount ItemStore::getItemCount(int itemid) const {
    const auto stored = items_.find(itemid);
    return (stored == items_.end() ? 0 : stored->second) + (itemid == item::stones ? user_.s1 : 0);
}

std::vector<int> ItemStore::shownStacks() const {
    constexpr int lastHidden = 10;
    std::vector<int> ids;
    for (const auto& [itemid, stored] : items_) {
        const bool isShown =
            itemid == item::stones || itemid == item::artifactFragment || itemid > lastHidden;
        if (isShown && getItemCount(itemid) > 0) ids.push_back(itemid);
    }
    std::ranges::reverse(ids);
    return ids;
}

// Replaces a piece with the same id. `isNew` is false for pieces already owned, so that loading
// them does not count as a gain.
void ItemStore::addEquipToBag(Equip piece, bool isNew) {
    equips_[piece->eid] = piece;
    if (isNew) pieceGained(piece);
    changed();
}

void ItemStore::removeEquipFromBag(EquipId eid) {
    if (equips_.erase(eid) > 0) changed();
}

// The test is kept for `soldSince` and called again later, so whatever it captures must stay
// valid. `piecesWhere` returns its own list, which allows erasing from `equips_` during the loop.
void ItemStore::soldWhere(std::function<bool(const EquipRecord&)> test) {
    for (const Equip& piece : piecesWhere(test)) equips_.erase(piece->eid);
    sales_.push_back(std::move(test));
    changed();
}

// `mark` is the number of earlier sales to skip: with 5 sales, mark 2 asks the last three tests.
// The `min` keeps a larger mark from running past the end, and the answer is then false.
bool ItemStore::soldSince(std::size_t mark, const EquipRecord& piece) const {
    return std::any_of(sales_.begin() + static_cast<std::ptrdiff_t>(std::min(mark, sales_.size())),
                       sales_.end(), [&piece](const auto& test) { return test(piece); });
}

bool ItemStore::updateEquip(Equip piece) {
    if (!equips_.contains(piece->eid)) return false;
    equips_[piece->eid] = piece;
    pieceUpdated(piece);
    changed();
    return true;
}

Equip ItemStore::find(EquipId eid) const {
    const auto found = equips_.find(eid);
    return eid == 0 || found == equips_.end() ? nullptr : found->second;
}

std::vector<Equip> ItemStore::piecesWhere(const std::function<bool(const EquipRecord&)>& test) const {
    std::vector<Equip> found;
    for (const auto& [eid, piece] : equips_) {
        if (test(*piece)) found.push_back(piece);
    }
    return found;
}

bool ItemStore::hasWeapon() const {
    return !piecesWhere([](const EquipRecord& piece) { return piece.etype == etype::weapon; }).empty();
}

EquipId ItemStore::wornId(Wearer wearer, int slot) const {
    const auto found = worn_.find({wearer, slot});
    return found == worn_.end() ? 0 : found->second;
}

// Setting the same id again does nothing. A real change also puts the wearer back into
// `comparedPieces` by removing it from `apart_`.
void ItemStore::setWorn(Wearer wearer, int slot, EquipId eid) {
    if (std::exchange(worn_[{wearer, slot}], eid) == eid) return;
    apart_.erase(wearer);
    changed();
}

Equip ItemStore::wear(Wearer wearer, int slot, EquipId eid) {
    const Equip piece = find(eid);
    // The former piece is looked up before `setWorn` overwrites the slot. It is null when the same
    // piece is put on again, so its marks are not cleared.
    const Equip former = wornId(wearer, slot) == eid ? nullptr : worn(wearer, slot);
    if (former) {
        former->euser = 0;
        former->euser2 = 1;
    }
    if (piece) {
        // The hero's piece keeps the pair number in `euser`; a partner's keeps the partner there
        // and the pair number in `euser2`. `addOwnedPiece` reads them back the same way.
        piece->euser = wearer == hero ? pairOfSlot(slot) : wearer;
        piece->euser2 = wearer == hero ? 1 : pairOfSlot(slot);
    }
    setWorn(wearer, slot, eid);
    return former;
}

void ItemStore::addOwnedPiece(Equip piece) {
    if (piece->isEquiped()) {
        const bool isFirst = (piece->isEquipedByPartner() ? piece->euser2 : piece->euser) == 1;
        setWorn(wearerOf(*piece), slotOfKind(piece->etype, isFirst ? 1 : 2), piece->eid);
    }
    addEquipToBag(std::move(piece), false);
}

std::vector<Equip> ItemStore::comparedPieces() const {
    std::vector<Equip> pieces;
    for (const auto& [place, eid] : worn_) {
        const Equip piece = find(eid);
        if (piece && piece->isEquiped() && !apart_.contains(place.first)) pieces.push_back(piece);
    }
    return pieces;
}

// An empty slot has id 0, so without the test for 0 the search would report the first empty slot
// as a match.
std::optional<int> ItemStore::whichSlot(Wearer wearer, EquipId eid) const {
    const auto found = std::ranges::find(allSlots, eid, [&](int slot) { return wornId(wearer, slot); });
    return eid == 0 || found == std::end(allSlots) ? std::nullopt : std::optional(*found);
}

// One empty slot makes the result 0: levels 12 and 7 beside an empty slot give 0, not 7.
int ItemStore::getEquipMinUpLv(Wearer wearer) const {
    int lowest = std::numeric_limits<int>::max();
    for (const int slot : allSlots)
        lowest = std::min(lowest, worn(wearer, slot) ? worn(wearer, slot)->uplv : 0);
    return lowest;
}

int ItemStore::suitEquiped(int suit) const {
    return static_cast<int>(std::ranges::count_if(
        suitSlots, [&](int slot) { return worn(hero, slot) && worn(hero, slot)->ismain == suit; }));
}

// Stacks count once whatever their size: 30 unworn pieces and 4 shown stacks make 34.
int ItemStore::bagNum() const {
    const auto pieces =
        std::ranges::count_if(equips_, [](const auto& entry) { return !entry.second->isEquiped(); });
    return static_cast<int>(pieces + std::ssize(shownStacks()));
}

} // namespace ember
