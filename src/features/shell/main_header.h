#pragma once

#include "kit/view.h"
#include "model/user.h"

namespace ember {

class GameParts;

/// Coins, diamonds, level and VIP at the top of the screens that ask for them.
class MainHeader final : public View {
public:
    explicit MainHeader(GameParts& game);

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
