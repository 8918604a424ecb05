#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

/// The choice of a friend's partner to take into a trial.
struct TrainFriend {
    static constexpr std::string_view name = "TrainFriend";
    /// The reply to "dailyFriendList".
    Reply friends;
    int kind = 1;
    int mid = 0;
    /// Gets the reply to "udailyinfo" once the fight has begun; may be left out.
    Owned<void(const Reply&)> onAttempts;
};

} // namespace route

class TrainFriend final : public Dialog<route::TrainFriend> {
public:
    explicit TrainFriend(GameParts& game);

private:
    struct Offer;

    void onShow(const route::TrainFriend& args) override;
    void fillRow(const Ui& row, const Offer& offer);
    void confirm(const std::string& question, Callback onYes);
    void invite(Amount uid);
    void refresh();
    void fight(const route::TrainFriend& trial);

    GameParts& game_;
    route::TrainFriend shown_;
};

} // namespace ember
