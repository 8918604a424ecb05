#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

/// A friend, with the power of the partner on offer.
struct FriendOffer {
    Amount uid = 0;
    std::string uname;
    int ulv = 0, ujob = 0, sex = 0;
    Amount zhanli = 0;

    static FriendOffer from(const Value& entry);
};

struct TrialAttempts;

namespace route {

/// The choice of a friend's partner to take into a trial.
struct TrainFriend {
    static constexpr std::string_view name = "TrainFriend";
    /// From "dailyFriendList".
    std::vector<FriendOffer> offers;
    int kind = 1;
    int mid = 0;
    /// Told the attempts left ("udailyinfo") once the fight has begun; may be left out.
    Owned<void(const TrialAttempts&)> onAttempts;
};

} // namespace route

class TrainFriend final : public Dialog<route::TrainFriend> {
public:
    explicit TrainFriend(GameParts& game);

private:
    void onShow(const route::TrainFriend& args) override;
    void fillRow(const Ui& row, const FriendOffer& offer);
    void confirm(const std::string& question, Callback onYes);
    void invite(Amount uid);
    void refresh();
    void fight(const route::TrainFriend& trial);

    GameParts& game_;
    route::TrainFriend shown_;
};

} // namespace ember
