#pragma once

#include "contracts/upgrades.h"
#include "features/upgrades/piece_dialog.h"

namespace ember {

class GameParts;

/// Rerolling: the kinds of a piece's extra attributes change, and their values stay.
class EquipXilian final : public PieceDialog<route::EquipXilian> {
public:
    explicit EquipXilian(GameParts& game);

    /// Asks for more points on the extra attributes. No control leads to it.
    void refine();

private:
    void onShow(const route::EquipXilian& args) override { showPiece(args.piece); }
    void redraw() override;
    void reroll();
    void takeResult(const Equip& piece, Amount extraPoints);
};

} // namespace ember
