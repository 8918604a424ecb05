#pragma once

#include "kit/view.h"
#include "model/level_rewards.h"

namespace ember {

class GameParts;

namespace route {

/// The level gifts of the activity centre: fourteen, unlocked by level and claimed in turn.
struct LevelGifts {
    static constexpr std::string_view name = "Activity9";
    static constexpr int gifts = 14;

    using Reward = LevelRewards::Reward;
    int claimed = 0;
    int reached = 0;
    std::vector<Reward> next;

    bool isDue() const { return claimed < reached; }
    /// The reply to "Act9Info".
    static LevelGifts from(const Reply& reply) { return of(LevelRewards::read(reply)); }
    static LevelGifts of(const LevelRewards& rewards) {
        return {rewards.claimed, rewards.reached, rewards.next};
    }
};

} // namespace route

/// The level at which each gift opens.
constexpr std::array<int, route::LevelGifts::gifts> giftLevels{8,  12, 13, 14, 16, 17, 19,
                                                               21, 22, 24, 26, 28, 31, 33};

/// The level gifts: the next gift and the level that opens it, and the VIP points that one of them holds.
class LevelGiftsDialog final : public Dialog<route::LevelGifts> {
public:
    explicit LevelGiftsDialog(GameParts& game);

    /// Tells the home screen whether a gift waits.
    void close() override;

private:
    void onShow(const route::LevelGifts& gifts) override;
    void draw();
    void drawReward(const route::LevelGifts::Reward& reward);
    void drawHints();
    void claim();

    GameParts& game_;
    route::LevelGifts gifts_;
    /// Whether the next gift holds the VIP points.
    bool hasVipPoints_ = false;
};

} // namespace ember
