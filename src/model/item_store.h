#pragma once

#include "engine/base/lifetime.h"
#include "model/fixed_tables.h"
#include "model/medals.h"
#include "model/user.h"

namespace ember {

class ConfigData;

/// An item and a count, or with the id `item::equipment` one piece.
struct RewardItem {
    int itemid = 0;
    Amount count = 0;
    Equip piece;

    /// Reads {itemid, count}.
    static RewardItem from(const Value& entry);
    /// Reads "1|500,3|20".
    static std::vector<RewardItem> parse(std::string_view text);
};

/// Whether the tables can place a piece that the server gave: they know its template, and it has a kind. One
/// that they cannot place is told as a problem, and is to be left out.
bool isBookable(const ConfigData& tables, const EquipRecord& piece);
/// The rewards that can be booked into the bag: a piece that the tables cannot place is left out, and told.
std::vector<RewardItem> bookable(const ConfigData& tables, const std::vector<RewardItem>& rewards);

/// Who wears equipment: the hero, or a partner by its id.
using Wearer = PartnerId;
constexpr Wearer hero = 0;

/// For a piece that is worn.
inline Wearer wearerOf(const EquipRecord& piece) {
    return piece.isEquipedByPartner() ? piece.euser : hero;
}

/// Every piece and item that the player owns; every reward goes through it. It refuses nothing, as the server
/// sells what does not fit.
class ItemStore {
public:
    explicit ItemStore(const User& user) : user_(user) {}

    // Items

    /// Coins, diamonds and experience are not stored, but passed on through `currencyGained`.
    void addItem(int itemid, Amount count);
    void addItem(const RewardItem& reward);
    /// No count falls below 0.
    void reduceItem(int itemid, Amount count) { addItem(itemid, -count); }
    /// Takes the server's own count.
    void setItemCount(int itemid, Amount count);
    /// Of the enhancement stones, with those that the player record holds.
    Amount getItemCount(int itemid) const;
    /// The counts as they are stored.
    const std::map<int, Amount>& userItems() const { return items_; }
    /// The ids of the stacks that the bag shows, the highest first.
    std::vector<int> shownStacks() const;

    // Equipment

    void addEquipToBag(Equip piece, bool isNew = true);
    void removeEquipFromBag(EquipId eid);
    /// The server has sold every piece that passes the test: the stored ones leave the store. So did the
    /// drops that it gave before and that are still to be booked, as `soldSince` tells.
    void soldWhere(std::function<bool(const EquipRecord&)> test);
    /// A mark to take when the server gives drops that are booked later on.
    std::size_t salesSoFar() const { return sales_.size(); }
    /// Whether a sale since that mark has sold the piece.
    bool soldSince(std::size_t mark, const EquipRecord& piece) const;
    /// Takes the server's new copy of a stored piece. Returns false, changing nothing, when there is none.
    bool updateEquip(Equip piece);
    /// Null for 0 and for an unknown id.
    Equip find(EquipId eid) const;
    const std::map<EquipId, Equip>& userEquips() const { return equips_; }
    /// In the order of their ids.
    std::vector<Equip> piecesWhere(const std::function<bool(const EquipRecord&)>& test) const;
    /// Worn or not.
    bool hasWeapon() const;

    // What is worn

    /// Null for an empty slot.
    Equip worn(Wearer wearer, int slot) const { return find(wornId(wearer, slot)); }
    EquipId wornId(Wearer wearer, int slot) const;
    /// Only writes the slot; the pieces' own `euser` is the caller's to change.
    void setWorn(Wearer wearer, int slot, EquipId eid);
    /// Books a wear that the server has accepted; the id 0 empties the slot. Returns the piece that has gone
    /// back to the bag, which is null when the slot was empty or holds the same piece again.
    Equip wear(Wearer wearer, int slot, EquipId eid);
    /// Stores a piece that is not new to the player, in the slot of the wearer that it names, if any.
    void addOwnedPiece(Equip piece);
    /// Leaves a partner's gear out of `comparedPieces`, until it changes.
    void setApart(PartnerId partner) { apart_.insert(partner); }
    /// The worn pieces that those in the bag are measured against.
    std::vector<Equip> comparedPieces() const;
    std::optional<int> whichSlot(Wearer wearer, EquipId eid) const;
    /// The lowest enhancement over all slots; 0 when one is empty.
    int getEquipMinUpLv(Wearer wearer) const;
    /// How many pieces of a suit the hero wears.
    int suitEquiped(int suit) const;

    /// The unworn pieces and the stacks that the bag shows.
    int bagNum() const;
    /// Tells the screens that a stored piece was changed in place.
    void setNeedRefresh() { changed(); }

    Medals medals;

    Signal<> changed;
    Signal<int, Amount> currencyGained;
    /// A new piece has entered the store.
    Signal<const Equip&> pieceGained;
    /// A stored piece was replaced by the server's copy.
    Signal<const Equip&> pieceUpdated;

private:
    const User& user_;
    std::map<int, Amount> items_;
    std::map<EquipId, Equip> equips_;
    std::map<std::pair<Wearer, int>, EquipId> worn_;
    std::set<PartnerId> apart_;
    std::vector<std::function<bool(const EquipRecord&)>> sales_;
};

} // namespace ember
