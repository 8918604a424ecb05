/*
 * Takes the player from an unbuilt home through the countdown to the world map. Every new state,
 * whether from the screen's arguments, a started building or a later check, passes through
 * showState, which sets the panels, the countdown and the scaffolding. A one-second tick runs the
 * countdown down, and at its end the server is asked for the state again, which closes the loop.
 */
#include "features/territory/homes/home_site.h"

#include "contracts/campaign.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "features/territory/commands.h"
#include "features/territory/homes/commands.h"
#include "kit/animation.h"
#include "kit/time_format.h"
#include "model/user.h"

namespace ember::territory {
namespace {

/// The scaffolding that stands on the picture of a home being built.
constexpr int buildEffectTag = 9998;
const FrameAnimation buildEffect{"res/effects/build.plist", "jianzao1_%03d.png", 11};
/// After the countdown ends, the server is asked this much later whether the home stands.
constexpr double checkDelay = 2;

} // namespace

HomeSite::HomeSite(GameParts& game) : Screen(game.kit, "res/ui/throne-my.json"), game_(game) {
    onClick("btn_build", [this] { build(); });
    onClick("btn_getspt", [this] { switchTo(route::EquipRonglian{}); });
    // The tick stays scheduled on the root whether or not a building is under way; a negative
    // buildTime_ makes it idle.
    scheduleNode(root(), 1, [this] { tick(); });
}

void HomeSite::onShow(const route::ThroneMy& args) {
    game_.services.get<CampaignService>().refreshtask();
    showGate();
    showState(args.home);
}

void HomeSite::showGate() {
    // With 14 bosses fallen the gate is shut and the hint shows; from 15 on the time and the
    // active button take its place.
    const bool open = game_.user.bossesKilled() >= buildGate;
    ui.node("Label_77").setVisible(!open);
    ui.node("lbl_buidtime").setVisible(open);
    ui.node("Image_55").setVisible(open);
    auto& button = ui.button("btn_build");
    button.setEnabled(open);
    button.setPicture(open ? "res/ui/button/btn_104.png" : "res/ui/button/btn_102_01.png");
}

void HomeSite::showState(const HomeState& home) {
    // Any former countdown ends here first; showBuilding starts a new one if the stage calls for
    // it.
    buildTime_ = -1;
    showPanels(home.stage);
    ui.label("lbl_manorinfo").setText(tr("Lv.1 家园"));
    if (home.stage == HomeState::Unbuilt) showUnbuilt();
    if (home.stage == HomeState::Building) showBuilding(home.buildLeft);
    showBuildEffect(home.stage == HomeState::Building);
    if (home.isBuilt()) goToWorld(home.manor);
}

void HomeSite::showPanels(int stage) {
    ui.node("pnl_headbuilded").setVisible(stage == HomeState::Built);
    ui.node("pnl_onbuilding").setVisible(stage == HomeState::Building);
    ui.node("pnl_nobuild").setVisible(stage == HomeState::Unbuilt);
    // This head panel serves both the unbuilt and the building stage, so it is tied to what the
    // stage is not.
    ui.node("pnl_headnobuild").setVisible(stage != HomeState::Built);
}

void HomeSite::showUnbuilt() {
    ui.label("lbl_sptcost").setText(tr("{1}/{2}", game_.user.ronglian, buildCost));
    ui.label("lbl_buidtime").setText(timeFormat(tr, buildSeconds));
}

void HomeSite::showBuilding(double seconds) {
    // Whole seconds suit the tick, which takes off one at a time: 12.4 becomes 12. A negative time
    // becomes 0 and not −1, so the next tick still leads to a check.
    buildTime_ = std::max(0.0, std::round(seconds));
    showLeft();
}

void HomeSite::showLeft() {
    ui.label("lbl_building").setText(tr("剩余时间为:{1}", timeFormat(tr, std::max(0.0, buildTime_))));
}

void HomeSite::goToWorld(const ManorInfo& manor) {
    // The stores are recorded before the marches are requested, so they are kept even if that
    // request is refused.
    game_.user.throneRes = storesOf(manor);
    requestAlert<OwnMarches>({}, [this, manor](const OwnMarches& own) {
        // The flag is cleared along with the refresh, so a later pass through here does not repeat
        // it.
        if (game_.user.isGuiding2) {
            game_.services.get<CampaignService>().refreshtask();
            game_.user.isGuiding2 = false;
        }
        switchTo(route::ThroneMap{own.marches, manor});
    });
}

// Repeated states are harmless here: the tagged child tells whether the scaffolding already
// stands, so a second one is not stacked on the first.
void HomeSite::showBuildEffect(bool on) {
    auto& picture = ui.node("img_throneType");
    const bool shown = picture.childByTag(buildEffectTag) != nullptr;
    if (on == shown) return;
    if (!on) return picture.removeChildByTag(buildEffectTag);
    auto& scaffold = addAnimation(picture, buildEffect, Blend::Normal);
    scaffold.setTag(buildEffectTag);
    scaffold.setAnchor({0.5, 1});
    scaffold.setPosition({picture.size().width / 2, picture.size().height});
}

void HomeSite::build() {
    // Tested here as well as in showGate, so that no request goes out below the gate, whatever
    // state the button is in.
    if (game_.user.bossesKilled() < buildGate) return toast(tr("击杀第{1}个BOSS开启家园", buildGate));
    requestAlert<BuildHome>({}, [this](const BuildHome& started) {
        game_.user.ronglian -= buildCost;
        showState({.stage = HomeState::Building, .buildLeft = started.seconds});
        // Written here because showState fills this label only for the unbuilt stage.
        ui.label("lbl_sptcost").setText(tr("{1}/{2}", game_.user.ronglian, buildCost));
    });
}

void HomeSite::tick() {
    if (buildTime_ < 0) return;
    // From 2 the ticks give 1, then 0, and that same tick goes on to schedule the check. A
    // countdown that starts at 0 skips the subtraction and gets there on its first tick.
    if (buildTime_ > 0) {
        buildTime_ -= 1;
        showLeft();
    }
    if (buildTime_ > 0) return;
    // Back to idle before the check is scheduled; left at 0, the next tick would schedule another.
    buildTime_ = -1;
    scheduleNodeOnce(root(), checkDelay, [this] { check(); });
}

void HomeSite::check() {
    // If the home is still being built, the reply's remaining seconds start the countdown afresh.
    requestAlert<MyManor>({}, [this](const MyManor& read) { showState(read.home); });
}

} // namespace ember::territory
