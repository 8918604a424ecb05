/*
 * Draws the campaign as a list, highest map first, around umid, the map whose boss is to be beaten
 * next: lower maps can be swept, and the one above lies under clouds. Choosing a map makes it the
 * current one and opens the battle screen. A boss fight runs through FightService; a win moves
 * umid on, puts out the lamps, parts the clouds and then redraws the list.
 */
#include "features/shell/map_screen.h"

#include "contracts/campaign.h"
#include "contracts/client.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {
namespace {

/// After beating the boss of these maps, the player is asked to rate the app.
constexpr int ratingMaps[] = {21, 41};

constexpr double lampInterval = 0.25;
constexpr double cloudSeconds = 1;
constexpr double cloudWay = 580;
// Tag shared by draw and revealNextMap, by which a draw cancels a redraw still waiting.
constexpr int redrawAction = 1;

} // namespace

MapScreen::MapScreen(GameParts& game)
    : Screen(game.kit, "res/ui/battle_map.json"), game_(game), sweep_(game) {
    ui.list("map_list").setModel(kit.engine.layouts.load("res/ui/map_item.json"));
    sweep_.countChanged.connect(lifetime, [this] { showSweepsLeft(); });
}

void MapScreen::draw() {
    // When the screen is shown again during the reveal, the list is drawn now, and the waiting
    // redraw would only build it a second time.
    root().stopAction(redrawAction);
    showSweepsLeft();
    // With umid 7 there are 8 rows: index 0 is the clouded map 8, index 7 is map 1. When umid is
    // the last map, the clamp leaves no clouded row.
    const int highest = std::clamp(game_.user.umid + 1, 0, game_.tables.getMaxPveMapId());
    ui.list("map_list").setRows(highest, [this, highest](Node& row, std::size_t index) {
        setItemInfo(row, highest - static_cast<int>(index));
    });
}

void MapScreen::showSweepsLeft() {
    ui.label("lbl_left").setText(toText(game_.user.pvb));
}

void MapScreen::setItemInfo(const Ui& item, int map) {
    const int bossMap = game_.user.umid;
    item.image("img_map").setPicture(mapPicture(map));
    item.label("lbl_name").setText(game_.tables.getMapName(map));
    item.label("lbl_level").setText(tr("怪物等级 Lv.{1} ", map));
    item.node("img_current").setVisible(map == game_.user.mapid);
    item.node("btn_sweep").setVisible(map < bossMap);
    item.node("pnl_boss").setVisible(map == bossMap);
    item.node("lbl_power").setVisible(map == bossMap);
    item.node("pnl_clouds").setVisible(map > bossMap);
    // A clouded map gets no click handlers; its clouds are kept for revealNextMap.
    if (map > bossMap) {
        clouds_ = share(item.node("pnl_clouds"));
        return;
    }

    onClick(item.root(), [this, map] { chooseMap(map); });
    if (map < bossMap) return onClick(item.node("btn_sweep"), [this, map] { sweep_.start(map); });

    lamps_ = share(item.node("pnl_lamps"));
    item.label("lbl_power").setText(tr("BOSS战力:{1}", game_.tables.cfgBoss.checked(map)["zhanli"]));
    item.node("img_glow").run(act::forever(act::sequence({act::fadeTo(0.6, 0.3), act::fadeIn(0.6)})));
    onClick(item.node("btn_boss"), [this, map] {
        // The answer about the suit is ignored: the callback goes on to the fight either way.
        game_.services.get<ShellService>().tryActiveSuit(lifetime, [this, map](bool) { pkBoss(map); });
    });
}

void MapScreen::chooseMap(int map) {
    // The exchange stores the new map and yields the old one, so the statistics are refreshed only
    // on a real change, while the battle screen opens in both cases.
    if (std::exchange(game_.user.mapid, map) != map)
        game_.services.get<CampaignService>().refreshStatistics();
    switchTo(route::BattleUI{});
}

void MapScreen::pkBoss(int map) {
    const auto onStart = [this] {
        // Spent as the fight starts, from the same count as the sweeps, so a lost fight costs one
        // too.
        game_.user.spendSweep();
        showSweepsLeft();
    };
    const auto onFinish = [this, map](const std::optional<battle::ResultData>& outcome) {
        if (outcome) onBossFought(map, *outcome);
    };
    game_.services.get<FightService>().start(lifetime, {battle::BattleType::Pvb, map}, {onStart, onFinish});
}

void MapScreen::onBossFought(int map, const battle::ResultData& outcome) {
    if (outcome.result == battle::BattleResult::Lost)
        return game_.services.get<ShellService>().setGuide("boss");
    // Progress needs a win that leads past the map just fought; with map 7, a newMapId of 7
    // changes nothing.
    if (outcome.result != battle::BattleResult::Win || outcome.newMapId <= map) return;

    game_.user.umid = outcome.newMapId;
    // After the final boss umid may pass the last map, but the current map may not: if the last is
    // 100, a newMapId of 101 gives mapid 100.
    game_.user.mapid = std::min(outcome.newMapId, game_.tables.getMaxPveMapId());
    game_.services.get<HomeService>().markNewGift();
    revealNextMap();
    if (std::ranges::count(ratingMaps, map) > 0) game_.client.platform.utils.rateApp();
}

void MapScreen::revealNextMap() {
    // Grows with each lamp, and the clouds wait for the sum. Four lamps start to fade at 0.25,
    // 0.5, 0.75 and 1 second; the clouds then drift from 1 to 2 seconds, and the redraw comes at
    // 2.
    double delay = 0;
    // The row may be gone by the time the fight ends. Its effects are then skipped, but the redraw
    // below still takes place.
    if (const auto lamps = lamps_.lock()) {
        for (const auto& lamp : lamps->children())
            lamp->run(act::sequence({act::delay(delay += lampInterval), act::fadeTo(0, 0.2)}));
    }
    if (const auto clouds = clouds_.lock()) {
        for (const auto& [name, way] : {std::pair{"img_cloud1", -cloudWay}, {"img_cloud2", cloudWay}})
            Ui(clouds).node(name).run(
                act::sequence({act::delay(delay), act::moveBy(cloudSeconds, {way, 0})}));
    }
    scheduleNodeOnce(
        root(), delay + cloudSeconds, [this] { draw(); }, redrawAction);
}

} // namespace ember
