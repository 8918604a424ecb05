#pragma once

namespace ember {
class Game;
}

namespace ember::territory {

/// The launcher of marches and of the fights watched at map objects.
void installMenus(Game& game);

} // namespace ember::territory
