#pragma once

namespace ember {

class Game;

void installSkills(Game& game);

} // namespace ember
