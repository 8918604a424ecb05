#pragma once

#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

namespace route {

/// The result of a boss fight as a banner. Showing it puts the pieces won into the bag.
struct BossFall {
    static constexpr std::string_view name = "BossFall";
    /// The fight's log.
    Value log;
};

} // namespace route

class BossFall final : public Dialog<route::BossFall> {
public:
    explicit BossFall(Game& game);

private:
    void onShow(const route::BossFall& args) override;

    Game& game_;
};

} // namespace ember
