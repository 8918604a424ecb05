/*
 * Shows the summary of an offline report and puts its pieces into the bag. `onShow` keeps a copy
 * of the route in `shown_`, which later supplies the report for the detail button and tells
 * `close` whether to ask for the news.
 */
#include "features/campaign/battle_report.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "features/campaign/battle_offline_detail.h"
#include "kit/time_format.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {

BattleReport::BattleReport(GameParts& game)
    : Dialog(game.kit, "res/ui/battle_offline_report.json"), game_(game) {
    onClick("btn_ok", [this] { close(); });
    onClick("btn_detail", [this] { showDialog(route::BattleOfflineDetail{shown_.report}); });
}

void BattleReport::close() {
    if (shown_.showNotice) game_.client.services.get<LoginService>().getNews(true);
    Dialog::close();
}

void BattleReport::onShow(const route::BattleReport& args) {
    constexpr int quickHours = 2;
    shown_ = args;
    const OfflineReport& report = shown_.report;
    // Runs on every show, so showing one report twice would add its pieces twice. Experience and
    // coins are only displayed here.
    for (const Equip& piece : report.equips) game_.items.addEquipToBag(piece);

    ui.label("lbl_title").setText(reportTitle(tr, args.isQuick));
    // A quick report states the fixed two hours, whatever its `offlinetime` holds.
    ui.label("lbl_time")
        .setText(args.isQuick ? tr("{1}小时内", quickHours) : timeFormat(tr, report.offlinetime));
    ui.node("row_level").setVisible(report.levelRose());
    ui.label("lbl_oldlv").setText(toText(report.oldlv));
    ui.label("lbl_newlv").setText(toText(report.newlv));
    ui.label("lbl_exp").setText(toText(report.addexp));
    ui.label("lbl_coin").setText(toText(report.addcoin));
    ui.label("lbl_equip").setText(toText(report.dropCount()));
    showSales(salesOf(report, game_.user.sellstar2));
}

// Each row depends on its own count, the panel on either: with 3 sold by settings and 0 for a full
// bag, the panel and the first row appear.
void BattleReport::showSales(const Sales& sales) {
    ui.node("pnl_sales").setVisible(sales.bySettings > 0 || sales.bagFull > 0);
    for (const auto& [row, count] :
         {std::pair("row_settings", sales.bySettings), {"row_full", sales.bagFull}}) {
        ui.node(row).setVisible(count > 0);
        ui.in(row).label("lbl_sold").setText(tr("卖出装备{1}件", count));
    }
}

} // namespace ember
