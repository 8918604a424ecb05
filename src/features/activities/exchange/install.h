#pragma once

namespace ember {

class Game;
class ActivityDialogs;

/// Coin purchases, the exchange catalogues and the honour shop.
void installExchange(Game& game, ActivityDialogs& activities);

} // namespace ember
