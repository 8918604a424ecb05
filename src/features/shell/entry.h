#pragma once

#include "features/shell/guides.h"
#include "features/shell/loading_screen.h"
#include "features/shell/suits.h"

namespace ember {

class GameParts;

/// The steps from an empty game scene to the home screen, behind the loading screen. There is no retry: when
/// a request of a step is refused or lost, the loading screen stays as it is, under the channel's alert; an
/// error on the way tells the player and leads back to the login.
class Entry final : public Component {
public:
    Entry(GameParts& game, Guides& guides, Suits& suits);

    bool hasBuiltScreens() const { return hasBuiltScreens_; }

private:
    void report(const std::string& status, double percent);
    void buildScreens();
    void fetchPlayer();
    void initClubInfo();
    void fetchMarchLines();
    void showHome();
    void showAutoUI();
    void fail();

    GameParts& game_;
    Guides& guides_;
    Suits& suits_;
    std::optional<LoadingScreen> loading_;
    bool hasBuiltScreens_ = false;
    bool ended_ = false;
};

} // namespace ember
