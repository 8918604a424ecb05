#pragma once

namespace ember {

class Game;

/// The guild list and the guild home with their dialogs.
void installGuildHome(Game& game);

} // namespace ember
