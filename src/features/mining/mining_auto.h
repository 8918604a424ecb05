#pragma once

#include "kit/view.h"
#include "model/mine.h"

namespace ember {
class GameParts;

namespace route {

/// Auto-mining: one run of 2, 4 or 8 hours at a time.
struct MiningAuto {
    static constexpr std::string_view name = "MiningAuto";
    GemInfo mine;
};

/// What a collected run brought.
struct MiningReward {
    static constexpr std::string_view name = "MiningReward";
    /// 0 to 2.
    int run = 0;
    Amount ore = 0;
};

} // namespace route

class MiningAuto final : public Dialog<route::MiningAuto> {
public:
    explicit MiningAuto(GameParts& game);

    /// The tool has been raised; the next opening of the tool dialog starts from there.
    void setToolLevel(int level) { autolv_ = level; }

private:
    enum class Slot { Waiting, CanStart, CanCollect };

    void onShow(const route::MiningAuto& route) override;
    void showState(const MineState& state);
    void showSlot(int run, const MineState& state);
    void showFinished(int run);
    void tick();
    void press(int run);
    void collected(int run, Amount ore);

    GameParts& game_;
    int autolv_ = 1;
    std::array<Slot, autoRunCount> slots_{};
    std::array<Amount, autoRunCount> time_{};
};

class MiningReward final : public Dialog<route::MiningReward> {
public:
    explicit MiningReward(GameParts& game);

private:
    void onShow(const route::MiningReward& route) override;

    GameParts& game_;
};

} // namespace ember
