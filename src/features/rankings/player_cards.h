#pragma once

#include "contracts/challenges.h"
#include "contracts/game.h"
#include "kit/component.h"

namespace ember {

/// Opens the card of any player from the lists of the game, only once the server has given it.
class PlayerCards final : public ChallengeService, public Component {
public:
    explicit PlayerCards(Game& game) : Component(game.kit) {}

    void showPlayerCard(Amount uid, std::string mode) override;
};

} // namespace ember
