#pragma once

#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

/// Coins, diamonds, level and VIP at the top of the screens that ask for them.
class MainHeader final : public View {
public:
    explicit MainHeader(Game& game);

    void refreshUinfoDisplay();

private:
    const User& user_;
};

} // namespace ember
