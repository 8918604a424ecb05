#pragma once

namespace ember {

class ActivityDialogs;
class Game;

/// The activities that reward charging and sell for diamonds.
void installBenefits(Game& game, ActivityDialogs& activities);

} // namespace ember
