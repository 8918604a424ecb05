#pragma once

#include "contracts/equipment.h"
#include "features/upgrades/piece_dialog.h"

namespace ember {

class GameParts;

/// Enhancement: one level for each request, paid in stones and coins.
class EquipQianghua final : public PieceDialog<route::EquipQianghua> {
public:
    explicit EquipQianghua(GameParts& game);

private:
    void onShow(const route::EquipQianghua& args) override { showPiece(args.piece); }
    void redraw() override;
    void enhance();
};

} // namespace ember
