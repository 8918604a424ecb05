#pragma once

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "kit/view.h"

namespace ember {

/// Asks whether to go into the fight with the suit activated.
class EquipSuitActivate final : public Dialog<route::EquipSuitActivate> {
public:
    explicit EquipSuitActivate(GameParts& game)
        : Dialog(game.kit, "res/ui/equip-suit-on-activate.json"), game_(game) {}

private:
    void onShow(const route::EquipSuitActivate& args) override;
    void bindAnswer(std::string_view button, const Callback& answer);

    GameParts& game_;
};

} // namespace ember
