/*
 * Fills three dialogs about fights over a player's home: the defence report, the list of prisoners
 * and the list of those killed. Each constructor gives its lists their row layouts once, and each
 * onShow then writes the labels and rebuilds the rows from the route that it gets. The defence
 * report also keeps the entry's logid, because its replay button works after onShow has returned.
 * Both of its lists go through showSurvivors, which other reports can use with their own label and
 * colours.
 */
#include "features/territory/war/reports.h"

#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/territory/war/replay.h"
#include "features/territory/war/war_tables.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/user.h"

namespace ember::territory {

// The list must already have its row model, since addRow is called at once. A state of 1 is a
// survivor; any other value is shown as wounded, in both text and colour.
void showSurvivors(const Lang& tr, ListView& list, const std::vector<Survivor>& survivors,
                   std::string_view stateLabel, Color survived, Color wounded) {
    list.clear();
    for (const Survivor& survivor : survivors) {
        const Ui row = list.addRow();
        row.label("lbl_name").setText(survivor.name);
        Label& state = row.label(stateLabel);
        state.setText(survivor.state == 1 ? tr("幸存") : tr("受伤"));
        state.setColor(survivor.state == 1 ? survived : wounded);
    }
    list.layoutNow();
    list.scrollToTop();
}

ThroneDefenseReport::ThroneDefenseReport(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-defense-report.json"), game_(game) {
    const auto row = kit.engine.layouts.load("res/ui/throne-defense-report-row.json");
    ui.list("list_attackers").setModel(row);
    ui.list("list_defenders").setModel(row);
    // The handler is set once and reads logid_ at the click, so it plays the entry shown last, not
    // one fixed at construction.
    onClick("btn_replay",
            [this] { playThroneReplay(game_, lifetime, root(), battle::BattleType::WorldReplay, logid_); });
}

void ThroneDefenseReport::onShow(const route::ThroneDefenseReport& route) {
    const ThroneLogEntry& entry = route.entry;
    logid_ = entry.logid;
    Runs lost;
    // The kinds 1 to 3 all have a resourceIcon, so the dereference below finds a value. With food
    // 500, wood 0 and iron 20 the runs are icon_09, "500 ", icon_11, "20 ".
    for (const auto& [kind, amount] : {std::pair{1, entry.food}, {2, entry.wood}, {3, entry.iron}}) {
        if (amount == 0) continue;
        lost.push_back(pictureRun(*resourceIcon(kind), 32));
        lost.push_back(rte(toText(amount) + " ", 25, color::white));
    }
    ui.rich("rich_lost").setRuns(lost);
    ui.label("lbl_attacker").setText(tr("进攻方：{1}", entry.uname));
    // The entry is one of the player's own defences, so the defender's name comes from the user
    // and uname is the attacker.
    ui.label("lbl_defender").setText(tr("防守方：{1}", game_.user.uname));
    // alive1 holds the attackers and alive2 the defenders; swapping them would put each side under
    // the other's name.
    showSurvivors(tr, ui.list("list_attackers"), parseAliveList(entry.alive1), "lbl_state", survivorGreen,
                  color::red);
    showSurvivors(tr, ui.list("list_defenders"), parseAliveList(entry.alive2), "lbl_state", survivorGreen,
                  color::red);
}

ThroneReportDetail::ThroneReportDetail(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-report-detail.json") {
    ui.list("list_prisoners").setModel(kit.engine.layouts.load("res/ui/throne-report-detail-row.json"));
}

void ThroneReportDetail::onShow(const route::ThroneReportDetail& route) {
    ui.label("lbl_header").setText(tr("俘虏列表(数量{1}):", route.prisoners.size()));
    ListView& rows = ui.list("list_prisoners");
    // Rows are appended below, so without this a second showing would add to those of the first.
    rows.clear();
    for (const auto& prisoner : route.prisoners) {
        const Ui row = rows.addRow();
        row.label("lbl_name").setText(prisoner.name);
        row.label("lbl_power").setText(toText(prisoner.zhanli));
        row.label("lbl_loyalty").setText(prisoner.loyalty);
    }
    rows.layoutNow();
    rows.scrollToTop();
}

ThroneKillLog::ThroneKillLog(GameParts& game) : Dialog(game.kit, "res/ui/throne-kill-log.json") {
    ui.list("list_kills").setModel(kit.engine.layouts.load("res/ui/throne-kill-log-row.json"));
}

void ThroneKillLog::onShow(const route::ThroneKillLog& route) {
    ui.label("lbl_count").setText(tr("{1}人", route.kills.size()));
    ListView& rows = ui.list("list_kills");
    rows.clear();
    for (const auto& kill : route.kills) {
        const Ui row = rows.addRow();
        row.label("lbl_time").setText(kill.time);
        // Only an ispartner of 1 adds the mark for a mercenary; the rest of the sentence is the
        // same.
        row.label("lbl_text")
            .setText(kill.ispartner == 1 ? tr("发动攻击，秒杀城堡守军 {1}（佣兵）", kill.uname)
                                         : tr("发动攻击，秒杀城堡守军 {1}", kill.uname));
    }
    rows.layoutNow();
    rows.scrollToTop();
}

} // namespace ember::territory
