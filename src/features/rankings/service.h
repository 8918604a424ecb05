#pragma once

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "kit/component.h"

namespace ember {

/// The ways into the player card and the world boss, for every list and hub of the game.
class RankingsService final : public ChallengeService, public Component {
public:
    explicit RankingsService(GameParts& game) : Component(game.kit), game_(game) {}

    void showPlayerCard(Amount uid, std::string mode, std::optional<ClubMemberEntry> member) override;
    void openWorldBoss() override;

private:
    GameParts& game_;
};

} // namespace ember
