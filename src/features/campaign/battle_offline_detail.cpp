/*
 * Fills a dialog with the figures of one offline report: map, time, fights, gains and drops. The
 * constructor attaches the scrolled content once, and each `onShow` writes the fields afresh from
 * its route, without changing what the player owns.
 */
#include "features/campaign/battle_offline_detail.h"

#include "battle/battle_type.h"
#include "contracts/game_parts.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"

namespace ember {
namespace {

constexpr double textSize = 22;
/// The part of a fight's background that heads the detail.
constexpr Rect horizon{0, 180, 640, 160};

} // namespace

BattleOfflineDetail::BattleOfflineDetail(GameParts& game)
    : Dialog(game.kit, "res/ui/battle_offline_detail.json"), tables_(game.tables) {
    ui.scroll("sv_detail")
        .content()
        .attach(kit.engine.layouts.load("res/ui/battle_offline_detail_item.json"));
    onClick("btn_ok", [this] { close(); });
}

void BattleOfflineDetail::onShow(const route::BattleOfflineDetail& args) {
    const OfflineReport& report = args.report;
    ui.panel("img_map").setPicture(battle::getBattleBGImgPath(report.mapid), horizon);
    ui.label("lbl_map").setText(tables_.getMapName(report.mapid));
    ui.label("lbl_time").setText(timeFormat(tr, report.offlinetime));
    ui.label("lbl_fights").setText(toText(report.fights));
    ui.label("lbl_wins").setText(toText(report.wins));
    ui.label("lbl_losses").setText(toText(report.losses()));
    ui.label("lbl_coin").setText(toText(report.addcoin));
    ui.rich("rich_exp").setRuns(experienceOf(report));
    ui.rich("rich_equip").setRuns(dropLines(tr, report, "{1}装备*{2}[自动卖出*{3}]\n", textSize));
    ui.node("pnl_equip").setVisible(report.dropCount() > 0);
    // Brings the top into view again in case an earlier report was left scrolled down.
    ui.scroll("sv_detail").scrollToTop();
}

// Without a rise in level this is the bare amount. With 500 experience and a rise to level 12 the
// runs read 500(人物等级升至12), with both numbers green and the rest white.
Runs BattleOfflineDetail::experienceOf(const OfflineReport& report) const {
    const Run amount = rte(toText(report.addexp), textSize, color::green);
    if (!report.levelRose()) return {amount};
    return {amount, rte(tr("(人物等级升至"), textSize, color::white),
            rte(toText(report.newlv), textSize, color::green), rte(")", textSize, color::white)};
}

} // namespace ember
