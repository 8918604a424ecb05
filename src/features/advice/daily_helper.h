#pragma once

#include "contracts/home.h"
#include "features/advice/errands.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// What is left of the day's allowances, and the time until they return.
class DailyHelper final : public Dialog<route::Helper> {
public:
    explicit DailyHelper(GameParts& game);

private:
    void onShow(const route::Helper&) override;
    void startCountdown();
    void showAllowances(const Value& counts);

    GameParts& game_;
    Errands errands_;
    int secondsLeft_ = 0;
    Timer countdown_;
};

} // namespace ember
