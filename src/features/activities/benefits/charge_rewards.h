#pragma once

#include <array>
#include <span>

#include "core/command.h"
#include "engine/widgets/rich_text.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The daily first charge and the cumulative charge, from the reply to "Act6Info".
struct Activity6 {
    static constexpr std::string_view name = "Activity6";
    enum FirstCharge { NothingToday = 0, Claimable = 1, Claimed = 2 };
    /// Diamonds charged during the activity.
    Amount charged = 0;
    /// Cumulative tiers claimed, and reached.
    int claimed = 0, reached = 0;
    int firstCharge = NothingToday;
    double secondsLeft = 0, secondsLeftToday = 0;

    static Activity6 from(const Reply& reply);
};

/// The charge thresholds, from the reply to "Act13Info"; a refusal closes the dialog with its message.
struct Activity13 {
    static constexpr std::string_view name = "Activity13";
    bool ok = false;
    std::string message;
    int claimed = 0;
    Amount charged = 0;
    double secondsLeft = 0;

    static Activity13 from(const Reply& reply);
};

} // namespace route

/// Shown from this table; what a claim grants comes from the server.
struct ChargeTier {
    Amount diamonds = 0;
    std::vector<std::pair<int, Amount>> rewards;
};
extern const ChargeTier firstChargeReward;
extern const std::array<ChargeTier, 7> cumulativeTiers;
constexpr std::array<Amount, 7> chargeThresholds{100, 500, 1000, 3000, 5000, 10000, 20000};

/// How many thresholds, in order, the diamonds reach.
int tiersReached(Amount charged, std::span<const Amount> thresholds);

/// A reward for the first charge of each day, and seven tiers for the diamonds charged during the activity.
class Activity6Dialog final : public Dialog<route::Activity6> {
public:
    explicit Activity6Dialog(GameParts& game);

private:
    enum class Claim { Unmet, Claimable, Claimed };

    void onShow(const route::Activity6& args) override;
    void rebuild();
    void rebuildSoon();
    void addEntry(const Ui& row, const Runs& terms, const std::vector<std::pair<int, Amount>>& rewards,
                  Claim claim, Callback onClaim);
    void tick();
    void claimFirstCharge();
    void claimTier();

    GameParts& game_;
    route::Activity6 state_;
    std::optional<Ui> firstRow_;
};

/// Seven tiers by the diamonds charged during the event, claimed in order, each paid out in dumplings.
class Activity13Dialog final : public Dialog<route::Activity13> {
public:
    explicit Activity13Dialog(GameParts& game);

private:
    void onShow(const route::Activity13& args) override;
    void redraw();
    void claim(int tier);

    route::Activity13 state_;
};

} // namespace ember
