#pragma once

namespace ember {

class ActivityDialogs;
class Game;

/// The VIP pages, the gift codes, the gifts and the login gift.
void installVip(Game& game, ActivityDialogs& activities);

} // namespace ember
