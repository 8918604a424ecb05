#pragma once

#include "battle/fight_result.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The result of a boss fight as a banner. Showing it puts the pieces won into the bag.
struct BossFall {
    static constexpr std::string_view name = "BossFall";
    battle::BattleResult result = battle::BattleResult::Lost;
    Amount exp = 0, coin = 0;
    std::vector<battle::Drop> loot;
    Amount stones = 0, diamonds = 0;

    /// From the fight's log.
    static BossFall from(const Value& log);
};

} // namespace route

class BossFall final : public Dialog<route::BossFall> {
public:
    explicit BossFall(GameParts& game);

private:
    void onShow(const route::BossFall& log) override;

    GameParts& game_;
};

} // namespace ember
