#pragma once

#include "kit/view.h"

namespace ember {

class GameParts;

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
    explicit BossFall(GameParts& game);

private:
    void onShow(const route::BossFall& args) override;

    GameParts& game_;
};

} // namespace ember
