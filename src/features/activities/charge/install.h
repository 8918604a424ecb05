#pragma once

namespace ember {

class Game;

/// The charge, large-charge and month-card dialogs.
void installCharge(Game& game);

} // namespace ember
