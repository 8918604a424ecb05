/*
 * Declares the devouring dialog, which keeps its selection of materials between drawing,
 * confirmation and request.
 */
#pragma once

#include "contracts/equipment.h"
#include "features/upgrades/piece_dialog.h"

namespace ember {
class GameParts;

namespace upgrades {
struct Devoured;
}

/// Devouring: up to six artifacts become another one's experience.
class EquipTunshi final : public PieceDialog<route::EquipTunshi> {
public:
    explicit EquipTunshi(GameParts& game);

private:
    void onShow(const route::EquipTunshi& args) override;
    void redraw() override;
    void drawMaterials();
    void confirm();
    void devour(EquipId eid, const std::vector<Equip>& materials);
    void bookReturns(const upgrades::Devoured& meal);

    // Empty while nothing is chosen, which hides the price and makes confirm ask for a choice.
    std::optional<std::vector<Equip>> materials_;
};

} // namespace ember
