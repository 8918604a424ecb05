#pragma once

#include "features/home/city.h"
#include "features/home/marks.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The city, with the player's figures above it and the buttons of the other features around it.
class HomeScreen final : public Screen<route::MainUI> {
public:
    explicit HomeScreen(GameParts& game);

    void refreshUinfoDisplay();
    void setBattleRate(double rate);
    void showChatLine(const Runs& line);
    void showMark(std::string_view name, bool shown) { ui.node(name).setVisible(shown); }

    City city;
    Marks marks;

private:
    void onShow(const route::MainUI&) override;
    void bindButtons();
    void openActivity(int number, Params params);
    void openLevelRewards();
    void openProfile();
    void showWelfare();
    /// The login gives the seconds left of the newcomer bonus; the banner counts them down from then on.
    void showWelfareLeft();
    void showMap();
    void refreshTime();

    GameParts& game_;
    bool musicStarted_ = false;
    /// The level at which the level rewards were last looked at.
    int oldLv_ = 0;
    std::optional<double> battleWinRate_;
    struct Welfare {
        double granted, since;
    };
    std::optional<Welfare> welfare_;
};

} // namespace ember
