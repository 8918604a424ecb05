#pragma once

#include "contracts/game_parts.h"
#include "kit/gear.h"
#include "kit/kit.h"
#include "model/item_store.h"

namespace ember {
namespace equipment {
struct Worn;
}

/// Puts the hero's pieces on and takes them off.
class Wearing final : Component {
public:
    explicit Wearing(GameParts& game) : Component(game.kit), game_(game), stones_(game.kit, game.items) {}

    /// Opens the picker for the slot, and wears what the player chooses.
    void choose(int slot);
    void changeEquip(const Equip& piece, int slot, bool slotHeldAPiece);
    /// A null piece empties the slot.
    void doEquip(const Equip& piece, int slot, bool offerStones);
    /// Runs once, after the next successful wear; an empty one cancels it.
    void afterNextWear(Owned<void()> hook) { afterWear_ = std::move(hook); }

    /// A wear in that slot has been booked.
    Signal<int> worn;

private:
    void book(EquipId eid, int slot, bool offerStones, const equipment::Worn& wear);

    GameParts& game_;
    StoneRemoval stones_;
    Owned<void()> afterWear_;
};

} // namespace ember
