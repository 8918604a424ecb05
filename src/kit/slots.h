#pragma once

#include "engine/widgets/panel.h"
#include "model/party.h"

namespace ember {

enum class SlotMode {
    Plain,
    /// Goods: an arrow shows what is better than the worn piece, and the enhancement stays a secret.
    Shop,
    /// A task's reward: its name stands under the slot, in place of the level or the count.
    TaskGrow,
};

struct EquipLook {
    SlotMode mode = SlotMode::Plain;
    /// Marks an unworn piece that is no better than what is worn.
    bool compare = false;
    /// Marks a piece of a job that nobody has.
    bool markJob = false;
    bool showLevel = true;
};

struct ItemLook {
    /// The name hangs 28 points below the slot, and is up to 140 wide: in a row or grid, no wider than one
    /// step of it.
    bool showName = true;
    SlotMode mode = SlotMode::Plain;
};

/// What a slot shows of a player.
struct PlayerEntry {
    int ujob = 0, sex = 0;
    std::string uname;
    int ulv = 0;
};

/// Draws pieces, items, players and medals into widgets of the `slot` template:
/// `game.slots.setEquipImg(...)`. Drawing a slot again updates its marks in place. The marks are named
/// "mark_level", "mark_count" and so on.
class Slots {
public:
    enum class Holder { Partner, Bag };

    explicit Slots(const Party& party) : party_(party) {}

    /// A null piece leaves the slot empty, with a plus sign.
    void setEquipImg(Panel& slot, const Equip& piece, const EquipLook& look = {}) const;
    /// An empty slot with the outline of what is worn in the slot of that number.
    static void setSilhouette(Panel& slot, int slotNumber);
    /// An empty slot with nothing in it.
    static void setBlank(Panel& slot);
    /// A count of 0 is not shown; the item 0 leaves the slot blank.
    void setItemImg(Panel& slot, int itemid, Amount count = 0, const ItemLook& look = {}) const;
    static void setUserItemImg(Panel& slot, const PlayerEntry& player);
    /// On a partner the slot itself shows the medal, without a frame.
    void setPetImg(Panel& slot, const MedalRecord& medal, Holder holder) const;

private:
    void drawComparison(Panel& slot, const EquipRecord& piece, const EquipLook& look) const;

    Party party_;
};

/// The frame of a piece: by its quality, or that of the suits.
std::string equipFrame(const EquipRecord& piece);
/// The plate that names a kind of equipment, 76 by 32 points.
std::string typeTitlePicture(int kind);

} // namespace ember
