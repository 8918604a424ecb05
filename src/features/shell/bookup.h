/*
 * Shows a dialog made of its layout alone, with no handlers of its own.
 */
#pragma once

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/view.h"

namespace ember {

class Bookup final : public Dialog<route::Bookup> {
public:
    explicit Bookup(GameParts& game) : Dialog(game.kit, "res/ui/bookup.json") {}
};

} // namespace ember
