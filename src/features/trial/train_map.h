#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

struct TrialAttempts;

namespace route {

/// The maps of one kind of trial.
struct TrainMap {
    static constexpr std::string_view name = "TrainMap";
    int kind = 1;
    /// Handed on to `TrainFriend`.
    Owned<void(const TrialAttempts&)> onAttempts;
};

} // namespace route

class TrainMap final : public Dialog<route::TrainMap> {
public:
    explicit TrainMap(GameParts& game);

private:
    void onShow(const route::TrainMap& args) override;
    void fillRow(const Ui& row, const Value& map);
    void challenge(int mid);

    GameParts& game_;
    route::TrainMap shown_;
};

} // namespace ember
