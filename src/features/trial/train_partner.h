#pragma once

#include "features/trial/attempts.h"
#include "features/trial/trial_kinds.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

/// The partners' daily trial.
struct TrainPartner {
    static constexpr std::string_view name = "TrainPartner";
    TrialAttempts attempts;
};

} // namespace route

class TrainPartner final : public Screen<route::TrainPartner> {
public:
    explicit TrainPartner(GameParts& game);

private:
    void onShow(const route::TrainPartner& args) override;
    void select(int kind);
    void showPartnerImg();
    Amount attemptsLeft() const;
    void enter();
    void parHistory();
    void showHistory(Runs page);
    Runs historyPage(const Value& entries) const;

    GameParts& game_;
    /// The selected kind, and the kind that is open today.
    int trainParid_ = 1, weekParid_ = 0;
    std::array<Amount, trialKinds.size()> remainNum_{};
};

} // namespace ember
