#pragma once

#include "contracts/equipment.h"
#include "features/upgrades/piece_dialog.h"

namespace ember {

class GameParts;

/// Inheritance: an artifact's attributes pass to a plain piece of the same kind.
class EquipChuancheng final : public PieceDialog<route::EquipChuancheng> {
public:
    explicit EquipChuancheng(GameParts& game);

private:
    void onShow(const route::EquipChuancheng& args) override;
    void redraw() override;
    void inherit();

    Equip target_;
};

} // namespace ember
