#pragma once

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "support/client_test.h"

namespace ember {

/// Stands for the player card, which its own feature shows.
class CardProbe final : public ChallengeService {
public:
    void showPlayerCard(Amount uid, std::string mode, std::optional<ClubMemberEntry>) override {
        asked.emplace_back(uid, std::move(mode));
    }
    std::vector<std::pair<Amount, std::string>> asked;
};

class ArenaTest : public ClientTest {
protected:
    void SetUp() override {
        start("late");
        card = &game().services.provide<ChallengeService, CardProbe>();
    }

    /// By the home screen's building, as the player goes.
    void enterArena() {
        tap("img_pk");
        settle();
    }
    /// Plays the fight that has begun to its end, and closes the result.
    void finishFight();

    CardProbe* card = nullptr;
};

} // namespace ember
