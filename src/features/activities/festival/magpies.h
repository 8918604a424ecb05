#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Releasing magpies: a count that all players share, three stage rewards along it, and the top three.
class Magpies final : public Dialog<route::Activity14> {
public:
    explicit Magpies(GameParts& game);

private:
    void onShow(const route::Activity14& args) override;
    void showProgress();
    void showOwn();
    void showReward();
    void showLeaders(const std::vector<route::Activity14::Leader>& leaders);
    void claim();
    void release();

    GameParts& game_;
    route::Activity14::State state_;
};

} // namespace ember
