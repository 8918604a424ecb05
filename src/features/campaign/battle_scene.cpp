/*
 * Draws what surrounds a fight on a screen handed in by the caller: map, search message, opening
 * effect and result. `showSearching` turns the search panel on and `announceFight` turns it off;
 * `showResult` and `hideResult` do the same for the result. The scene keeps no phase of its own,
 * so the order of these calls is up to the caller.
 */
#include "features/campaign/battle_scene.h"

#include "battle/battle_field.h"
#include "battle/battle_type.h"
#include "battle/prize_panel.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/stage.h"
#include "kit/animation.h"

namespace ember {
namespace {

struct ResultLook {
    const char* banner;
    const char* stamp;
};

ResultLook lookOf(battle::BattleResult result) {
    if (result == battle::BattleResult::Win) return {"res/ui/icon/icon_44.png", "res/ui/icon/icon_41.png"};
    if (result == battle::BattleResult::Lost) return {"res/ui/icon/icon_45.png", "res/ui/icon/icon_42.png"};
    return {"res/ui/icon/icon_46.png", "res/ui/icon/icon_43.png"};
}

} // namespace

BattleScene::BattleScene(const ConfigData& tables, Ui screen)
    : tables_(tables), ui_(std::move(screen)), search_(ui_.node("Panel_searchEnemy")) {
    Node& holder = ui_.node("Panel_backani");
    auto& compass = holder.add<Skeleton>("res/effects/battle_search.skeleton.json");
    compass.setPosition(holder.size().center());
    compass.play(0);
}

// Leaves 252 free below and 80 above: a scene 1136 high gives an area 804 high that starts at 252.
Rect BattleScene::fightArea() const {
    constexpr double below = 252, above = 80;
    const Rect& scene = root().stage().sceneArea();
    return {0, below, scene.width, scene.height - below - above};
}

void BattleScene::showMap(int mapid) {
    constexpr double overhang = 35;
    battle::showBackground(root(), battle::getBattleBGImgPath(mapid), {0, fightArea().top() + overhang});
}

void BattleScene::showSearching(std::string message) {
    search_.setVisible(true);
    ui_.label("Label_waitMessage").setText(std::move(message));
}

void BattleScene::announceFight() {
    constexpr Size drawnFor{320, 568};
    search_.setVisible(false);
    // Tested after the search panel is hidden, so a screen out of view loses the panel too and
    // skips only the effect.
    if (!root().isShown()) return;
    const Size window = root().stage().sceneArea().size();
    Sprite& effect = addAnimation(ui_.node("Panel_fighting"),
                                  {"res/battle/effect2/effect_1001.plist", "effect_1001/%d", 16, 1});
    effect.setPosition(window.center());
    // Each axis is stretched by itself to fill the window: 640 by 1136 gives a scale of 2 on both.
    effect.setScale({window.width / drawnFor.width, window.height / drawnFor.height});
}

void BattleScene::showResult(const battle::ResultData& data) {
    const ResultLook look = lookOf(data.result);
    Node& cells = ui_.node("Panel_prize");
    ui_.image("Image_result").setPicture(look.banner);
    battle::showPrize(tables_, data.prize, cells);
    // Read after `showPrize` has run: the panel follows the visibility of its first prize cell.
    cells.setVisible(ui_.node("Image_prize1").isVisible());
    ui_.node("pnl_result").setVisible(true);
    if (root().isShown()) stamp(look.stamp);
}

void BattleScene::hideResult() {
    ui_.node("pnl_result").setVisible(false);
}

void BattleScene::stamp(const std::string& picture) {
    Node& holder = ui_.node("Panel_backani");
    auto& seal = holder.add<Image>(picture);
    seal.setName("img_stamp");
    seal.setPosition(holder.size().center());
    seal.setScale(4);
    // The seal shrinks from four times its size, rests and then removes itself, so that stamps do
    // not pile up in the panel.
    seal.run(act::sequence({act::scaleTo(0.5, 1.0, ease::powerOut(3)), act::delay(2), act::removeSelf()}));
}

} // namespace ember
