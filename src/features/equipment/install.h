#pragma once

namespace ember {

class Game;

void installEquipment(Game& game);

} // namespace ember
