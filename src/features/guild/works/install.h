#pragma once

namespace ember {

class Game;

/// The guild's buildings, caravans, worship and blessings, skills, shop and boss ranking.
void installGuildWorks(Game& game);

} // namespace ember
