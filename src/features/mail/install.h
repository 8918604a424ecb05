#pragma once

namespace ember {

class Game;

void installMail(Game& game);

} // namespace ember
