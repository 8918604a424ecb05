/*
 * Lists the day's remaining allowances under a countdown to six in the morning. Each showing
 * restarts the countdown and requests the counts, which readRemainders matches with the fixed
 * table and sorts before the list draws them. A row's button closes the helper and runs the errand
 * that its table entry names.
 */
#include "features/advice/daily_helper.h"

#include <algorithm>
#include <ctime>
#include "contracts/activities.h"
#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "features/advice/commands.h"
#include "kit/time_format.h"
#include "model/config_data.h"

namespace ember {
namespace {

// One possible row: kind is the key of its entry in the reply, and errand the method that its
// button runs.
struct Allowance {
    int kind;
    const char* label;
    /// The item whose picture stands for it.
    int emblem;
    Errand errand;
    // {1} takes the count; an entry without a text of its own keeps this one.
    const char* countText = "{1}次";
};

constexpr Allowance allowances[] = {
    {1, "剩余快速升级次数", item::experience, &Errands::watchBattle},
    {2, "剩余扫荡BOSS次数", item::sweepTicket, &Errands::sweepBoss},
    {3, "剩余购买金币次数", item::coins, &Errands::buyCoins},
    {5, "剩余公会商队护送次数", item::reputation, &Errands::escortCaravan},
    {6, "剩余公会商队拦截次数", item::honour, &Errands::raidCaravan},
    {11, "剩余精英副本扫荡次数", item::eliteSweepTicket, &Errands::climbTower},
    {12, "剩余购买BOSS扫荡次数", item::sweepTicket, &Errands::buySweep},
    {21, "免费刷新商店次数", item::diamonds, &Errands::visitShop},
    {22, "可进行科技研究", item::skillBook, &Errands::research, "{1}个"},
    {23, "免费购买佣兵碎片", item::partnerFragment, &Errands::makeWish},
};

struct Remainder {
    const Allowance* allowance;
    int count;
};

/// What is nearly used up comes first, and what is used up last.
std::vector<Remainder> readRemainders(const Value& counts) {
    std::vector<Remainder> left;
    for (const Allowance& allowance : allowances) {
        // The reply decides which rows appear: a kind that it leaves out gets none, while a count
        // of 0 still gets one.
        const Value& entry = counts[toText(allowance.kind)];
        if (!entry.isAbsent()) left.push_back({&allowance, entry["count"].integer()});
    }
    // Counts of 3 for kind 1, 1 for kind 5 and 0 for kind 2 come out as kinds 5, 1, 2. At equal
    // counts the higher kind leads, because kind is negated.
    std::ranges::sort(left, {}, [](const Remainder& each) {
        return std::tuple(each.count <= 0, each.count, -each.allowance->kind);
    });
    return left;
}

int secondsUntilReset(double deviceTime) {
    constexpr int hour = 3600, day = 24 * hour, reset = 6 * hour;
    const auto now = static_cast<std::time_t>(floorWhole(deviceTime));
    std::tm local{};
    localtime_r(&now, &local);
    // The added day keeps the sum positive before the remainder is taken. At 05:59:50 local time
    // it is 108000 - 21590 = 86410, which leaves 10 seconds; at 07:00 it leaves 82800, or 23
    // hours; at 06:00 sharp it leaves 0.
    return (reset + day - (local.tm_hour * hour + local.tm_min * 60 + local.tm_sec)) % day;
}

} // namespace

DailyHelper::DailyHelper(GameParts& game)
    : Dialog(game.kit, "res/ui/helper.json"), game_(game), errands_(game) {
    ui.list("lv_allowances").setModel(kit.engine.layouts.load("res/ui/helper-item.json"));
    ui.node("btn_cdkey").setVisible(!game.client.services.get<LoginService>().hidesGiftCodes());
    onClick("btn_cdkey", [this] { showSubDialog(route::CDkey{}); });
}

void DailyHelper::onShow(const route::Helper&) {
    kit.dialogs.closeDialog(route::CDkey::name);
    startCountdown();
    requestAlert<advice::DailyAllowances>({},
                                          [this](const auto& daily) { showAllowances(daily.allowances); });
}

void DailyHelper::startCountdown() {
    secondsLeft_ = secondsUntilReset(kit.engine.clock.getSystemTime());
    Label& countdown = ui.label("lbl_countdown");
    countdown.setText(timeFormatNumber(secondsLeft_));
    const auto tick = [this, &countdown] {
        // The tick runs on past 0 and keeps the text for a finished reset; the counts are
        // requested again only at the next showing.
        countdown.setText(--secondsLeft_ > 0 ? timeFormatNumber(secondsLeft_) : tr("已刷新"));
    };
    // Two countdowns running at once would both lower secondsLeft_, so the earlier one ends first.
    countdown_.cancel();
    countdown_ = every(1, countdown, tick);
}

void DailyHelper::showAllowances(const Value& counts) {
    const auto left = readRemainders(counts);
    // The rows hold their own copy of left, and its pointers lead into the constexpr table, so
    // both outlast this call.
    ui.list("lv_allowances").setRows(left.size(), [this, left](Node& node, std::size_t index) {
        const Ui row(node);
        const auto [allowance, count] = left[index];
        row.image("img_emblem").setPicture(game_.tables.itemPicture(allowance->emblem));
        row.label("lbl_allowance").setText(tr(allowance->label));
        // A negative count is shown as 0 and, like 0, gets the done mark in place of the button.
        row.label("lbl_count").setText(tr(allowance->countText, std::max(count, 0)));
        row.node("btn_go").setVisible(count > 0);
        row.node("lbl_done").setVisible(count <= 0);
        onClick(row.node("btn_go"), [this, errand = allowance->errand] {
            close();
            (errands_.*errand)();
        });
    });
}

} // namespace ember
