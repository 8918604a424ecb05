/*
 * Shows the day's points, a row of nine chests and the list of tasks, and sends the player to the
 * place of a task. The state parsed from the reply is kept in state_; free functions turn it into
 * chest looks and sorted rows, which the draw methods put on screen. Opening a chest updates the
 * kept state and redraws without loading it again. A tap on a task goes from its key through the
 * table of ways to a Destinations method.
 */
#include "features/activities/events/activeness.h"

#include <algorithm>

#include "features/activities/events/commands.h"

#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/progress_bar.h"
#include "kit/time_format.h"
#include "model/ledger.h"

namespace ember {
namespace {

// `threshold` is the total of points needed, `segment` the step from the threshold before, as 100
// - 60 = 40 for the third chest. Change both together, as chestPercent relies on the step, and
// keep the thresholds rising, as chestsReached relies on the order.
struct Chest {
    int threshold, segment;
};
constexpr std::array<Chest, 9> chests{
    {{30, 30}, {60, 30}, {100, 40}, {140, 40}, {180, 40}, {230, 50}, {280, 50}, {340, 60}, {400, 60}}};

using Go = void (*)(Destinations&);
// `key` is matched with ActivenessTask::ui, not with the task's own key, so several tasks can
// share a way, as both caravan tasks do.
struct Way {
    std::string_view key;
    Go go;
};
const Way ways[] = {
    {"pve", [](Destinations& to) { to.quickBattle(); }},
    {"pvb", [](Destinations& to) { to.sweepBoss(); }},
    {"ronglian", [](Destinations& to) { to.furnace(false); }},
    {"cailiao", [](Destinations& to) { to.furnace(true); }},
    {"thronemap", [](Destinations& to) { to.territory(); }},
    {"thronevow", [](Destinations& to) { to.wishPool(); }},
    {"shop", [](Destinations& to) { to.shop(); }},
    {"buycoin", [](Destinations& to) { to.buyCoins(); }},
    {"thronesmallmap", [](Destinations& to) { to.castleMap(); }},
    {"clubhelp", [](Destinations& to) { to.guildHelp(); }},
    {"clubpray", [](Destinations& to) { to.guildWorship(); }},
    {"clubbuild", [](Destinations& to) { to.guildBuildings(); }},
    {"clubcar", [](Destinations& to) { to.caravan(); }},
    {"clubmember", [](Destinations& to) { to.guildHome(); }},
    {"pvp", [](Destinations& to) { to.arena(); }},
    {"mail", [](Destinations& to) { to.mail(); }},
    {"darktower", [](Destinations& to) { to.darkTower(); }},
    {"mine", [](Destinations& to) { to.mining(); }},
    {"pvt", [](Destinations& to) { to.skyTower(); }},
};

} // namespace

// The key is also the field's name in the reply, and the order here is the order of the rows. Done
// in full, the tasks are worth 450 points by this table, so 50 may be missed and the last chest at
// 400 is still reached.
const std::array<ActivenessTask, 22> activenessTasks{{
    {"pvequick", "使用快速升级", 15, 3, "pve"},
    {"boss", "扫荡普通BOSS", 8, 5, "pvb"},
    {"equip", "熔炼装备", 10, 1, "ronglian"},
    {"worldboss", "世界上消灭野怪", 3, 10, "thronemap"},
    {"collect", "世界上采集资源", 5, 5, "thronemap"},
    {"wish", "许愿池许愿", 5, 5, "thronevow"},
    {"shop", "刷新商店", 5, 3, "shop"},
    {"buycoin", "购买金币", 15, 1, "buycoin"},
    {"castle", "占领公会城堡", 15, 1, "thronesmallmap"},
    {"clubhelp", "请求公会友情帮助", 5, 3, "clubhelp"},
    {"pray", "膜拜公会雕像", 5, 6, "clubpray"},
    {"build", "为公会建设捐献", 1, 30, "clubbuild"},
    {"car", "公会护送商队", 10, 1, "clubcar"},
    {"rob", "拦截公会商队", 3, 5, "clubcar"},
    {"send", "公会赠送新人装备", 15, 1, "clubmember"},
    {"pvp", "在竞技场进行挑战", 5, 5, "pvp"},
    {"jjc", "领取竞技场奖励", 10, 1, "mail"},
    {"dazao", "兑换打造材料", 10, 1, "cailiao"},
    {"darktower", "在黑暗之塔探索或挑战", 2, 15, "darktower"},
    {"mine", "在矿场挖到矿石或铁砂", 1, 20, "mine"},
    {"automine", "进行自动挖矿", 10, 1, "mine"},
    {"pvt", "扫荡精英副本", 10, 1, "pvt"},
}};

route::DailyActiveness route::DailyActiveness::from(const Reply& reply) {
    const Value& record = need(reply, 1);
    DailyActiveness state{.active = record["active"].whole(),
                          .turn = record["turn"].integer(),
                          .tsleft = record["tsleft"].number()};
    for (const ActivenessTask& task : activenessTasks)
        if (const Value& done = record[task.key]; !done.isAbsent())
            state.done.emplace(std::string(task.key), done.integer());
    return state;
}

int chestsReached(Amount points) {
    int reached = 0;
    for (const Chest& chest : chests) {
        // The thresholds rise, so the first one missed ends the count: 99 points give 2, 100 give
        // 3.
        if (points < chest.threshold) break;
        ++reached;
    }
    return reached;
}

double chestPercent(std::size_t chest, Amount points) {
    if (chest >= chests.size()) return 0;
    const auto [threshold, segment] = chests[chest];
    if (points > threshold) return 100;
    // Measures within the chest's own segment. For the third chest at 75 points, 40 - (100 - 75) =
    // 15, and 15 of 40 is 37.5 percent. Below the segment the max holds it at 0, and the return
    // above keeps it from passing 100.
    return static_cast<double>(std::max<Amount>(segment - (threshold - points), 0)) / segment * 100;
}

// `opened` is a count, which is enough to tell the chests apart because they open in order. With 3
// reached and 1 opened, chest 1 is Opened, 2 and 3 are Ready and 4 is Closed, though canOpenChest
// accepts chest 2 alone.
ChestLook chestLook(int chest, int reached, int opened) {
    if (chest <= opened) return ChestLook::Opened;
    return chest <= reached ? ChestLook::Ready : ChestLook::Closed;
}

bool canOpenChest(int chest, int reached, int opened) {
    return chest <= reached && chest == opened + 1;
}

std::vector<ActivenessRow> activenessRows(const std::map<std::string, int, std::less<>>& done) {
    std::vector<ActivenessRow> rows;
    // Two passes over the table, unfinished tasks first, keep the table's order within each group.
    // Keys unknown to the table drop out, and the rows point into that table, so they stay valid.
    for (const bool finished : {false, true})
        for (const ActivenessTask& task : activenessTasks)
            if (const auto count = done.find(task.key);
                count != done.end() && (count->second >= task.max) == finished)
                rows.push_back({&task, count->second});
    return rows;
}

DailyActivenessDialog::DailyActivenessDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/activity3.json"),
      game_(game),
      destinations_(game, Destinations::Caller::Activeness, [this] { close(); }) {
    ui.list("lv_tasks").setModel(kit.engine.layouts.load("res/ui/daily_activity_item.json"));
    Node& row = ui.node("pnl_chests");
    for (std::size_t at = 0; at < chests.size(); ++at) {
        chests_.push_back(kit.engine.layouts.load("res/ui/daily_activity_day_tem.json"));
        row.attach(chests_.back());
        // The handler needs no chest number: the command carries none, and drawChests makes just
        // the next chest touchable.
        onClick(Ui(*chests_.back()).node("img_chest"), [this] { openChest(); });
    }
    scheduleNode(root(), 1, [this] { tick(); });
}

void DailyActivenessDialog::onShow(const route::DailyActiveness& state) {
    state_ = state;
    // drawHeader must come before drawChests, because it sets the reached_ that the chests are
    // drawn with.
    drawHeader();
    drawChests();
    drawTasks();
}

void DailyActivenessDialog::drawHeader() {
    reached_ = chestsReached(state_.active);
    ui.label("lbl_active").setText(toText(state_.active));
    ui.label("lbl_refresh")
        .setText(state_.tsleft >= 0 ? tr("{1}后刷新", timeFormatNumber(state_.tsleft))
                                    : tr("请重进界面刷新"));
}

void DailyActivenessDialog::drawChests() {
    for (std::size_t at = 0; at < chests_.size(); ++at) {
        const Ui cell(*chests_[at]);
        const int chest = static_cast<int>(at) + 1;
        cell.progress("bar_chest").setPercent(chestPercent(at, state_.active));
        cell.label("lbl_chest").setText(toText(chests[at].threshold));
        // Indexed by ChestLook, so the order must follow the enum: Opened, Ready, Closed.
        static constexpr std::array<std::string_view, 3> looks{"312", "311", "311_1"};
        Image& picture = cell.image("img_chest");
        picture.setPicture(
            "res/ui/images2/img_" +
            std::string(looks[static_cast<std::size_t>(chestLook(chest, reached_, state_.turn))]) + ".png");
        picture.setTouchable(canOpenChest(chest, reached_, state_.turn));
    }
}

void DailyActivenessDialog::drawTasks() {
    const auto rows = activenessRows(state_.done);
    ui.list("lv_tasks").setRows(rows.size(), [this, rows](Node& node, std::size_t index) {
        const Ui row(node);
        const auto [task, done] = rows[index];
        row.label("lbl_tip").setText(tr(task->tip));
        row.label("lbl_progress").setText(tr("{1}/{2}", done, task->max));
        row.label("lbl_every").setText("+" + toText(task->every));
        const bool finished = done >= task->max;
        row.node("btn_go").setVisible(!finished);
        row.node("img_done").setVisible(finished);
        onClick(row.node("btn_go"), [this, key = std::string(task->ui)] { goToUI(key); });
    });
}

void DailyActivenessDialog::goToUI(std::string_view key) {
    const auto way = std::ranges::find(ways, key, &Way::key);
    // An unknown key does nothing.
    if (way != std::end(ways)) way->go(destinations_);
}

void DailyActivenessDialog::openChest() {
    requestAlert<events::ActivenessChest>({}, [this](const events::ActivenessChest& chest) {
        game_.ledger.addItemArr(chest.rewards);
        ++state_.turn;
        drawHeader();
        drawChests();
    });
}

void DailyActivenessDialog::tick() {
    if (state_.tsleft > 0) {
        state_.tsleft -= 1;
        return drawHeader();
    }
    if (state_.tsleft < 0) return;
    // Zero is shown for one tick; -1 then marks the countdown as over, which changes the label and
    // makes later ticks return early.
    state_.tsleft = -1;
    drawHeader();
}

} // namespace ember
