/*
 * Shows the reward tiers and runs two countdowns, one to the next opening and one to the season's
 * end. Both count down inside the season record, which is shared with whoever opened the dialog,
 * so a later opening with the same record goes on from the values reached. When the tier countdown
 * ends, countTier advances the stage and calls onShow, which rebuilds every row.
 */
#include "features/arena/rule_dialog.h"

#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/list_view.h"
#include "features/arena/commands.h"
#include "features/arena/tiers.h"
#include "kit/time_format.h"
#include "model/colors.h"

namespace ember {
namespace {

// 24 hours in seconds, the wait set each time a group of tiers opens.
constexpr Amount tierPause = 86400;

} // namespace

RuleDialog::RuleDialog(GameParts& game) : Dialog(game.kit, "res/ui/arena-rule.json") {
    ui.list("list_tiers").setModel(kit.engine.layouts.load("res/ui/arena-rule-row.json"));
    onClick("btn_rank", [this] { openLastSeason(); });
    // The dialog's node: it counts only while the dialog is open.
    scheduleNode(root(), 1, [this] { countSeason(); });
}

void RuleDialog::onShow(const route::PvpRule& route) {
    // A route without a record keeps the one already held; the member starts with an empty record,
    // so season_ is not null below.
    if (route.season) season_ = route.season;
    const int stage = std::min(season_->open, arena::lastStage);
    const std::size_t firstClosed = arena::firstClosedTier(stage);
    // Emptied before the rows are built, because at the last stage no row sets it again.
    counting_ = {};
    ListView& rows = ui.list("list_tiers");
    rows.clear();
    // At stage 0 the first closed tier is 4 and eight rows appear: 0 to 3 open, 4 counting down, 5
    // to 7 locked. Stage 1 shows nine rows, with 8 counting; stage 2 shows all twelve open.
    for (std::size_t tier = 0; tier < arena::shownTiers(stage); ++tier)
        showTier(rows.addRow(), tier, firstClosed);
    rows.layoutNow();
    rows.scrollToTop();
    showSeasonTime();
}

void RuleDialog::showTier(const Ui& row, std::size_t tier, std::size_t firstClosed) {
    const arena::Tier& shown = arena::tiers.at(tier);
    const bool isOpen = tier < firstClosed, isCounting = tier == firstClosed;
    row.label("lbl_band").setText(isOpen || isCounting ? std::string(shown.band) : "");
    row.label("lbl_band").setColor(isOpen ? color::gold : color::red);
    row.node("pnl_box").setVisible(isOpen);
    row.node("img_box").setVisible(shown.boxes > 0);
    // The counts begin with the blanks that clear the icon drawn over their start.
    row.label("lbl_box").setText(shown.boxes > 0 ? std::string(11, ' ') + "*" + toText(shown.boxes)
                                                 : tr("无"));
    row.node("pnl_reputation").setVisible(isOpen);
    row.label("lbl_reputation").setText(std::string(10, ' ') + "*" + toText(shown.reputation));
    row.node("img_lock").setVisible(tier > firstClosed);
    row.label("lbl_opening").setVisible(isCounting);
    // One row at most passes this point in each build, so a single timer lowers opents.
    if (!isCounting) return;
    counting_ = weakOf(row.root());
    showTierTime();
    scheduleNode(row.root(), 1, [this] { countTier(); });
}

void RuleDialog::countTier() {
    Amount& left = season_->opents;
    if (left > 0) {
        --left;
        showTierTime();
    }
    // Reaching 0 opens the tiers in the same tick, and so does a record that arrives with 0. A
    // negative value neither counts nor opens anything.
    if (left != 0) return;
    // The next tiers open: the rows, and this one's timer with them, are built anew.
    season_->open = std::min(season_->open + 1, arena::lastStage);
    // Written through the reference into the shared record, and before onShow, which draws the new
    // counting row from it.
    left = tierPause;
    onShow({season_});
}

void RuleDialog::showTierTime() {
    if (const auto row = counting_.lock())
        Ui(*row)
            .label("lbl_opening")
            .setText(tr("奖励开启时间:{1}", timeFormatNumber(static_cast<double>(season_->opents))));
}

void RuleDialog::countSeason() {
    // Stops at 0, and a record that is already negative is left unchanged; showSeasonTime displays
    // it as 0.
    if (season_->pvpend <= 0) return;
    --season_->pvpend;
    showSeasonTime();
}

void RuleDialog::showSeasonTime() {
    ui.label("lbl_seasonTime")
        .setText(timeFormat(tr, static_cast<double>(std::max<Amount>(season_->pvpend, 0))));
}

void RuleDialog::openLastSeason() {
    requestAlert<arena::LastSeason>(
        {}, [this](const arena::LastSeason& last) { showDialog(route::PvpLastSeason{last.entries}); });
}

} // namespace ember
