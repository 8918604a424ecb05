/*
 * Shows the auto-mining runs and lets the player start or collect them. Each answer from the
 * server brings a whole state, which showState spreads over the slots; between answers, tick
 * counts the clocks down locally. What a press does depends on the slot's entry in slots_, which
 * is set together with the button's look. Shovels and ore are also passed on to the dig map if
 * there is one, and collecting ends in the reward dialog.
 */
#include "features/mining/mining_auto.h"

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/mining/commands.h"
#include "features/mining/dig_map.h"
#include "features/mining/mine_rules.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

constexpr const char* busyButton = "res/ui/button/btn_112_01.png";
constexpr const char* startButton = "res/ui/button/btn_151.png";
constexpr const char* collectButton = "res/ui/button/btn_184.png";

// Runs count from 0 in the code but from 1 in the layout: run 0 with "btn_num" gives "btn_num1".
std::string numbered(const char* widget, int run) {
    return widget + std::to_string(run + 1);
}

} // namespace

MiningAuto::MiningAuto(GameParts& game) : Dialog(game.kit, "res/ui/mining_auto.json"), game_(game) {
    for (int run = 0; run < autoRunCount; ++run)
        onClick(numbered("btn_num", run), [this, run] { press(run); });
    onClick("btn_upgradetool", [this] { showDialog(route::MiningToolUpgrade{.level = autolv_}); });
    every(1, [this] {
        if (isOpen()) tick();
    });
}

void MiningAuto::onShow(const route::MiningAuto& route) {
    // Set before showState, which works out the estimates from it.
    autolv_ = std::clamp(route.mine.state.autolv, 1, mining::highestToolLevel);
    showState(route.mine.state);
}

void MiningAuto::showState(const MineState& state) {
    for (int run = 0; run < autoRunCount; ++run) {
        // At tool level 3, run 1 has a middle of 17 * 2 * 1.2 = 40.8, so it shows 39 to 41.
        const auto [low, high] = mining::oreEstimate(autolv_, run);
        ui.label(numbered("lbl_esti", run)).setText(tr("预计获得矿石 {1}~{2}个", low, high));
    }
    ui.label("lbl_shovelnum").setText(toText(state.shovels));
    // Only the number is changed here; the map's header is redrawn by the callers that need it.
    if (DigMap* map = kit.screens.find<DigMap>()) map->counts().shovels = state.shovels;
    for (int run = 0; run < autoRunCount; ++run) showSlot(run, state);
}

// A started run is finished once its time is below zero; at exactly zero it still shows its clock.
// While any run is started, those not started turn grey and wait, as only one may be under way.
void MiningAuto::showSlot(int run, const MineState& state) {
    time_[run] = state.secondsLeft[run];
    Button& button = ui.button(numbered("btn_num", run));
    Node& clock = ui.node(numbered("img_time", run));
    if (!state.started[run]) {
        const bool busy = state.anyStarted();
        button.setVisible(true);
        button.setPicture(busy ? busyButton : startButton);
        button.setTitle(tr("选择"));
        clock.setVisible(false);
        slots_[run] = busy ? Slot::Waiting : Slot::CanStart;
    } else if (time_[run] < 0) {
        showFinished(run);
    } else {
        button.setVisible(false);
        clock.setVisible(true);
        ui.label(numbered("lbl_time", run)).setText(timeFormatNumber(static_cast<double>(time_[run])));
        slots_[run] = Slot::Waiting;
    }
}

void MiningAuto::showFinished(int run) {
    Button& button = ui.button(numbered("btn_num", run));
    button.setVisible(true);
    button.setPicture(collectButton);
    button.setTitle(tr("领取收益"));
    ui.node(numbered("img_time", run)).setVisible(false);
    slots_[run] = Slot::CanCollect;
}

void MiningAuto::tick() {
    for (int run = 0; run < autoRunCount; ++run) {
        // Only a running slot shows its clock; the others carry no time worth counting.
        if (!ui.node(numbered("img_time", run)).isVisible()) continue;
        if (time_[run] > 0) {
            --time_[run];
            ui.label(numbered("lbl_time", run)).setText(timeFormatNumber(static_cast<double>(time_[run])));
        } else if (time_[run] == 0) {
            // Below zero means finished, as in showSlot. Hiding the clock in showFinished also
            // keeps later ticks from counting this slot.
            time_[run] = -1;
            showFinished(run);
        }
    }
}

void MiningAuto::press(int run) {
    switch (slots_[run]) {
    case Slot::CanStart:
        // The server's runs count from 1, hence the added one here and when collecting.
        return request<mining::StartRun>({run + 1}, [this](const mining::StartRun& started) {
            showState(started.state);
            if (DigMap* map = kit.screens.find<DigMap>()) map->reavealHeadRes();
        });
    case Slot::CanCollect:
        return request<mining::CollectRun>({run + 1}, [this, run](const mining::CollectRun& collected) {
            showState(collected.state);
            // The lambda's parameter hides the method of the same name, so this-> is needed to
            // reach it.
            this->collected(run, collected.ore);
        });
    case Slot::Waiting:
        // A slot that waits may be held up by a finished run or by one still going, and the
        // message tells which.
        const bool waits = std::ranges::find(slots_, Slot::CanCollect) != slots_.end();
        return toast(waits ? tr("请先领取奖励") : tr("正在自动挖矿中,请稍后"));
    }
}

void MiningAuto::collected(int run, Amount ore) {
    game_.items.addItem(item::ore, ore);
    if (DigMap* map = kit.screens.find<DigMap>()) {
        // The map's count is kept apart from the bag, so the ore is added to both.
        map->counts().ore += ore;
        map->reavealHeadRes();
    }
    showDialog(route::MiningReward{run, ore});
}

MiningReward::MiningReward(GameParts& game) : Dialog(game.kit, "res/ui/mining_reward.json"), game_(game) {
    onClick("btn_ok", [this] { close(); });
}

void MiningReward::onShow(const route::MiningReward& route) {
    // The run is used as a shift count in runHours, so it is held in range first: runs 0, 1 and 2
    // give 2, 4 and 8 hours.
    const int run = std::clamp(route.run, 0, autoRunCount - 1);
    ui.label("lbl_timetoget").setText(tr("挖掘{1}小时获得", mining::runHours(run)));
    ui.label("lbl_itemnum").setText(game_.tables.getItemName(item::ore) + "*" + toText(route.ore));
    // What was collected is ore, so the ore's own picture stands beside its name.
    ui.image("img_item").setPicture(game_.tables.itemPicture(item::ore));
}

} // namespace ember
