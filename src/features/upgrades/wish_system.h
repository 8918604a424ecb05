#pragma once

#include "contracts/upgrades.h"
#include "features/upgrades/piece_dialog.h"

namespace ember {

class GameParts;

/// Blessing: a gamble for one more point of a piece's luck.
class WishSystem final : public PieceDialog<route::WishSystem> {
public:
    explicit WishSystem(GameParts& game);

private:
    void onShow(const route::WishSystem& args) override { showPiece(args.piece); }
    void redraw() override;
    void bless(bool advanced);
};

} // namespace ember
