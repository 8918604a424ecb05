/*
 * Shows loading progress as a bar, with a title animation that starts along with the view.
 */
#include "features/shell/loading_screen.h"

#include "kit/title_scene.h"

namespace ember {

LoadingScreen::LoadingScreen(Kit& shared)
    : View(shared, "res/ui/game-loadingNew.json"), title_(addTitleScene(ui.node("Panel_4"))) {
    title_.play(0);
}

void LoadingScreen::setPercent(double percent) {
    constexpr double emptyWidth = 18;
    constexpr double fullWidth = 460;
    if (percent > 100) title_.stop();
    const double share = std::clamp(percent, 0.0, 100.0) / 100;
    // Half way gives 18 + 442 * 0.5 = 239; the bar never shrinks below 18.
    ui.node("bar_process").setWidth(emptyWidth + (fullWidth - emptyWidth) * share);
}

} // namespace ember
