#pragma once

#include <memory>

#include "battle/fight_result.h"
#include "battle/role.h"
#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The boss that the whole server fights now, the player's best damage against the chain, and the way to
/// fight it, to its damage ranking and to its fights.
class WorldBossScreen final : public Screen<route::WorldBoss> {
public:
    explicit WorldBossScreen(GameParts& game);

private:
    void onShow(const route::WorldBoss& args) override;
    void showBoss(const MyBossInfo& boss);
    void showFigure(int id);
    void challenge();
    void fought(const std::optional<battle::ResultData>& result);
    void announce(bool won, const MyBossInfo& now);

    GameParts& game_;
    /// The best damage, as last shown.
    Amount harm_ = 0;
    int figureOf_ = 0;
    std::unique_ptr<battle::Role> figure_;
};

/// The name of a boss of the chain, 1 to 10; empty for another.
std::string worldBossName(int id);

} // namespace ember
