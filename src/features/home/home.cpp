/*
 * Offers the home screen's services to the rest of the game: refreshing the player's display,
 * leaving the game, redrawing locks and marking buildings for guides. Calls that can come before
 * the screen exists look it up and do nothing without it.
 */
#include "features/home/home.h"

#include "contracts/client.h"
#include "contracts/shell.h"
#include "kit/animation.h"
#include "model/commands.h"
#include "model/user.h"

namespace ember {

void Home::refreshUinfoDisplay() {
    // The player information also arrives before entry has built the screen.
    if (auto* built = kit.screens.find<HomeScreen>()) built->refreshUinfoDisplay();
}

// A refusal sets the value to 0, so the count of an earlier reply does not linger.
void Home::getRonglian() {
    request<ForgeInfo>({}, [this](const ForgeInfo& forge) { game_.user.ronglian = forge.forgepoint; },
                       {.onRefused = [this](const Reply&) { game_.user.ronglian = 0; }});
}

void Home::exitGame() {
    alertYesNo({tr("重新登录"),
                tr("主人这就走了么？策划妹子会化思念为力量的，努力替主人收获更多装备等主人回来！~~"), [this] {
                    game_.client.platform.clearSignInIfExitNeedsRelogin();
                    // Global timers stop before the exit begins, so none of them fires while the
                    // game is being left.
                    kit.scheduler.unscheduleAllGlobal();
                    game_.services.get<ShellService>().doExitGame();
                }});
}

void Home::setFuncLock() {
    screen().city.redrawLocks();
    game_.services.get<ShellService>().refreshLocks();
}

// Any key but these two gives null before the screen is asked for, and the icon methods then do
// nothing or report false.
Node* Home::guidedBuilding(std::string_view key) const {
    if (key != "shop" && key != "delequipnew") return nullptr;
    return &screen().city.widgetOf(key == "shop" ? Building::Shop : Building::Furnace);
}

void Home::setGuideIcon(std::string_view key) {
    if (Node* building = guidedBuilding(key))
        badge::show(*building, building->size().center() + Vec2(10, 10));
}

void Home::removeGuideIcon(std::string_view key) {
    if (Node* building = guidedBuilding(key)) badge::remove(*building);
}

// Moves the ground to the shop and lends out its widget; the weak reference is empty while no home
// screen is built.
Weak<Node> Home::getShopButton() {
    auto* built = kit.screens.find<HomeScreen>();
    return built ? weakOf(built->city.lendToGuide(Building::Shop)) : Weak<Node>{};
}

// Turns off touches on the widget that `lendToGuide` had made a button.
void Home::resetButton() {
    if (auto* built = kit.screens.find<HomeScreen>())
        built->city.widgetOf(Building::Shop).setTouchable(false);
}

bool Home::checkGuideIcon(std::string_view key) const {
    const Node* building = guidedBuilding(key);
    return building && badge::isOn(*building);
}

} // namespace ember
