#pragma once

#include "contracts/game.h"
#include "contracts/suits.h"
#include "kit/view.h"

namespace ember {

/// The suit pieces within the hero's reach when the list was first opened.
class EquipSuitSelect final : public Dialog<route::EquipSuitSelect> {
public:
    explicit EquipSuitSelect(Game& game);

private:
    void setItemInfo(const Ui& row, const Value& kind);

    Game& game_;
};

} // namespace ember
