#pragma once

#include "contracts/game_parts.h"
#include "kit/gear.h"
#include "kit/kit.h"
#include "model/item_store.h"

namespace ember {
namespace partners {
struct Worn;
}

/// Changes what the partners wear, and keeps the new-marks of their slots.
class PartnerWearing final : Component {
public:
    explicit PartnerWearing(GameParts& game)
        : Component(game.kit), game_(game), stones_(game.kit, game.items) {}

    /// For the current partner: the card of the worn piece, or the picker when the slot is empty.
    void openSlot(int slot);
    /// Opens the picker for a slot of the current partner.
    void choose(int slot);
    void doEquip(const Equip& piece, int slot, bool offerStones);
    void afterNextWear(Owned<void()> hook) { afterWear_ = std::move(hook); }
    /// Returns false for a partner who is not on the roster.
    bool mark(PartnerId id, int slot);

    /// A slot, its piece or its mark has changed.
    Signal<> changed;

private:
    void wearPicked(const Equip& piece, int slot, bool slotHeldAPiece);
    void book(PartnerSlot place, EquipId eid, bool offerStones, const partners::Worn& worn);

    GameParts& game_;
    StoneRemoval stones_;
    Owned<void()> afterWear_;
    /// The marked slots whose picker has not been opened since: the card marks its change button for them.
    std::set<std::pair<PartnerId, int>> unpicked_;
};

} // namespace ember
