#pragma once

namespace ember {

class Game;

void installCampaign(Game& game);

} // namespace ember
