/*
 * Shows a card for each world activity, with its state, a countdown and a button leading further.
 * Opening the dialog cancels the old countdowns, makes room for the new ones and then fills the
 * cards, each of which starts its own timer. A card's position gives its activity number, counted
 * from 1, and both the table and the button's action rely on that order.
 */
#include <array>
#include <memory>

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "core/text.h"
#include "engine/scene/action.h"
#include "engine/widgets/list_view.h"
#include "features/territory/objects/commands.h"
#include "features/territory/objects/object_dialogs.h"
#include "kit/time_format.h"
#include "model/colors.h"

namespace ember::territory {
namespace {

struct Activity {
    const char* name;
    const char* picture;
};
/// The castle war, the treasure maps and the super points, from 1.
constexpr std::array activities{Activity{"城堡攻防战", "res/ui/images2/img_313.png"},
                                Activity{"藏宝图活动", "res/item/33.png"},
                                Activity{"超级资源点", "res/ui/images2/img_319.png"}};
constexpr int treasureMaps = 2;

} // namespace

WorldActivityDialog::WorldActivityDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/club-statues.json"), game_(game) {
    ui.list("list_cards").setModel(kit.engine.layouts.load("res/ui/throne-worldact-item.json"));
}

void WorldActivityDialog::onShow(const route::ThroneWorldActivity& args) {
    states_ = args.activities;
    // Extra states are dropped, since fillCard indexes the table of activities by card. Fewer
    // states simply give fewer cards.
    if (states_.size() > activities.size()) states_.resize(activities.size());
    ui.label("lbl_title").setText(tr("世界活动"));
    ui.node("lbl_empty").setVisible(states_.empty());
    // The cards and their countdowns are made anew.
    for (Timer& countdown : countdowns_) countdown.cancel();
    // Must come before setRows: fillCard reaches its timer with at(index), which throws if the
    // slot does not exist.
    countdowns_.assign(states_.size(), {});
    ui.list("list_cards").setRows(states_.size(), [this](Node& row, std::size_t index) {
        fillCard(row, index);
    });
}

void WorldActivityDialog::fillCard(Node& node, std::size_t index) {
    const Ui card(node);
    const int activity = static_cast<int>(index) + 1;
    const WorldActivityState& state = states_[index];
    const bool running = state.state == 1;
    const double seconds = state.seconds > 0 ? state.seconds : 0;
    card.image("img_act").setPicture(activities[index].picture);
    card.label("lbl_name").setText(tr(activities[index].name));
    auto& line = card.label("lbl_state");
    if (running) {
        line.setText(tr("活动进行中"));
        line.setColor(color::green1);
    } else {
        // An activity that is not running counts as still to come if seconds remain, and as over
        // if none do.
        line.setText(seconds > 0 ? tr("活动未开启") : tr("活动已结束"));
        line.setColor(color::white);
    }
    const bool timed = running || seconds > 0;
    card.node("lbl_caption").setVisible(timed);
    card.node("lbl_time").setVisible(timed);
    card.label("lbl_caption").setText(running ? tr("结束倒计时") : tr("开启倒计时"));
    card.label("lbl_time").setText(timeFormat(tr, seconds));
    // The treasure maps can be entered only while running; the other two buttons stay, as they
    // open a help page.
    card.node("btn_go").setVisible(activity != treasureMaps || running);
    onClick(card.node("btn_go"), [this, activity] { enter(activity); });
    // Held by the card, so it pauses while the dialog is closed and ends with the card.
    Timer& countdown = countdowns_.at(index);
    // Filling the same card again must not leave two timers writing to one label.
    countdown.cancel();
    if (seconds <= 0) return;
    // The closure counts down its own copy of the seconds and holds the label weakly, so it does
    // not keep the label alive. A start of 2.5 shows 1.5, 0.5 and then 0, because the step is
    // clamped at zero.
    const auto tick = [this, left = seconds, time = weakOf(card.node("lbl_time"))]() mutable {
        if (left <= 0) return;
        left = std::max(0.0, left - 1);
        if (const auto shown = time.lock()) static_cast<Label&>(*shown).setText(timeFormat(tr, left));
    };
    countdown = every(1, node, tick);
}

void WorldActivityDialog::enter(int activity) {
    if (activity == treasureMaps) {
        return game_.services.get<ActivitiesService>().openActivity(lifetime, 4, {});
    }
    showDialog(route::HelpDialog{.page = tr(activities[activity - 1].name), .kind = activity == 1 ? 1 : 2});
}

} // namespace ember::territory
