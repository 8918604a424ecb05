#pragma once

#include "contracts/equipment.h"
#include "features/upgrades/piece_dialog.h"

namespace ember {

class GameParts;

/// The socket of one piece: opening it, changing its kind, and setting or taking out its gem.
class GemEmbed final : public PieceDialog<route::GemEmbed> {
public:
    explicit GemEmbed(GameParts& game);

private:
    void onShow(const route::GemEmbed& args) override { showPiece(args.piece); }
    void redraw() override;
    void drawTexts(int gem);
    bool hasHammer() const;

    void act();
    void openSocket(const Equip& piece);
    void chooseGem();
    void setGem(EquipId eid, int gem);
    void takeGemOut();
};

} // namespace ember
