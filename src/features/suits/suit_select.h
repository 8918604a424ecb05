#pragma once

#include "contracts/suits.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The suit pieces within the hero's reach when the list was first opened.
class EquipSuitSelect final : public Dialog<route::EquipSuitSelect> {
public:
    explicit EquipSuitSelect(GameParts& game);

private:
    void setItemInfo(const Ui& row, const Value& kind);

    GameParts& game_;
};

} // namespace ember
