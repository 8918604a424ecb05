#pragma once

#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

/// Coins, diamonds, level and VIP at the top of the screens that ask for them.
class MainHeader final : public View {
public:
    explicit MainHeader(Game& game);

    void refreshUinfoDisplay();

    /// The header's chat button carries the guide badge of the key "chat".
    static bool carries(std::string_view key) { return key == "chat"; }
    void setGuideIcon();
    void removeGuideIcon();
    bool checkGuideIcon() const;

private:
    const User& user_;
};

} // namespace ember
