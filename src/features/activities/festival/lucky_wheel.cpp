/*
 * Runs a prize wheel whose outcome is known before the wheel moves. A turn goes from the click
 * through the request in `askTurn` to `spin`, and `settle` books it once the animation ends, the
 * dialog closes or a new showing begins. `asking_` covers the wait for the reply and `turning_`
 * the wait for the wheel; the turn button comes back only when neither holds. `onShow` replaces
 * the counts in `state_`, and between showings they are adjusted locally, so a turn must be booked
 * exactly once.
 */
#include "features/activities/festival/lucky_wheel.h"

#include "features/activities/festival/commands.h"
#include "features/activities/festival/rules.h"

#include "contracts/game_parts.h"
#include "engine/scene/action.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/ledger.h"

namespace ember {
namespace {

constexpr const char* dumplingPicture = "res/ui/img_activity/images_19_05.png";
constexpr const char* diamondPicture = "res/ui/icon/icon_02.png";
constexpr int spinTag = 1201;

std::string prizeCell(std::size_t sector) {
    return "prize_" + toText(sector + 1);
}

} // namespace

LuckyWheel::LuckyWheel(GameParts& game) : Dialog(game.kit, "res/ui/activity12.json"), game_(game) {
    onClick("btn_collect", [this] { collect(); });
    onClick("btn_turn", [this] { turn(); });
    // Sectors count from 0 but the cells from 1: sector 0 fills `prize_1` with item 16, and sector
    // 7 fills `prize_8` with item 41.
    for (std::size_t sector = 0; sector < festival::wheelPrizes.size(); ++sector) {
        const Ui cell = ui.in(prizeCell(sector));
        cell.image("img_prize").setPicture(game_.tables.itemPicture(festival::wheelPrizes[sector]));
        cell.label("lbl_prize_count").setText(tr("X{1}", 1));
    }
}

void LuckyWheel::onShow(const route::Activity12& args) {
    // A turn that the player left before the wheel stopped is booked before the new counts come in.
    settle();
    state_ = args;
    // A request may still be waiting from an earlier showing; freeing the button then would let a
    // second turn go out before the first is answered.
    if (!asking_) ui.button("btn_turn").setEnabled(true);
    updateLabels();
    updateCost();
}

void LuckyWheel::close() {
    settle();
    Dialog::close();
}

// One negative number out of the three is enough to count as not running, while exactly 0 seconds
// left still counts as running.
bool LuckyWheel::isOver() const {
    return state_.secondsLeft < 0 || state_.ready < 0 || state_.accrued < 0;
}

// One dumpling is enough even when the diamond turns are used up. Without any, 29 diamond turns
// still allow another and 30 do not.
bool LuckyWheel::canTurn() const {
    return state_.held > 0 || state_.diamondTurns < festival::diamondTurnsPerDay;
}

void LuckyWheel::updateLabels() {
    ui.label("lbl_time")
        .setText(state_.secondsLeft >= 0 ? tr("活动结束倒计时:{1}", timeFormatMin(tr, state_.secondsLeft))
                                         : tr("活动未开启"));
    ui.label("lbl_held").setText(toText(state_.held));
    Label& turns = ui.label("lbl_turns");
    turns.setText(toText(state_.diamondTurns) + "/" + toText(festival::diamondTurnsPerDay));
    turns.setColor(state_.diamondTurns >= festival::diamondTurnsPerDay ? color::red : color::white);
    ui.label("lbl_ready").setText(toText(state_.ready));
    // `accrued` counts towards the next batch: 1800 of the 7200 seconds leave 5400 to show.
    ui.label("lbl_next").setText(timeFormatMin(tr, festival::dumplingCycle - state_.accrued));
}

void LuckyWheel::updateCost() {
    const bool withDumplings = state_.held > 0;
    ui.image("img_cost").setPicture(withDumplings ? dumplingPicture : diamondPicture);
    ui.label("lbl_cost").setText(withDumplings ? "1" : toText(festival::diamondTurnPrice));
}

void LuckyWheel::collect() {
    if (isOver()) return toast(tr("活动未开启"));
    requestAlert<festival::CollectDumplings>({}, [this](const festival::CollectDumplings& collected) {
        // Adds the amount from the reply, not the `ready` count on display, so the held count
        // follows what was really handed out.
        state_.held += collected.collected;
        state_.ready = 0;
        updateLabels();
        updateCost();
    });
}

void LuckyWheel::turn() {
    if (isOver()) return toast(tr("活动未开启"));
    if (!canTurn()) return toast(tr("当前粽子个数与钻石次数不足"));
    // Dumplings go first and without a question; only a player who holds none is asked to confirm
    // the diamonds.
    if (state_.held > 0) return askTurn(false);
    alertYesNo({.title = tr("幸运大转盘"),
                .message = tr("确定消耗30钻石进行一次幸运大转盘"),
                .onYes = [this] { askTurn(true); }});
}

// The command carries no word of how the turn is paid. `withDiamonds` is fixed here and travels
// with the turn, because collecting dumplings while the wheel spins could change `held` before
// `settle` books the price.
void LuckyWheel::askTurn(bool withDiamonds) {
    Button& button = ui.button("btn_turn");
    button.setEnabled(false);
    asking_ = true;
    const auto unblock = [this] {
        asking_ = false;
        if (!turning_) ui.button("btn_turn").setEnabled(true);
    };
    request<festival::TurnWheel>(
        {},
        [this, withDiamonds](const festival::TurnWheel& prize) {
            // The button is not freed here: `spin` sets `turning_` right after, and `settle` frees
            // it later.
            asking_ = false;
            // For item 14 the sector is 2, and a roll of 10 gives 2 * 45 + 10 = 100 degrees. The
            // roll only varies the stopping point within the sector, never the prize.
            const int sector = festival::sectorOf(prize.itemid);
            const int roll = kit.engine.random.between(0, festival::sectorDegrees - 1);
            spin({withDiamonds, prize.itemid, double(festival::targetAngle(sector, roll))});
        },
        {.loading = Loading::AtOnce,
         .onRefused =
             [this, unblock](const Reply& refusal) {
                 unblock();
                 toast(refusal.message());
             },
         .onUnanswered = unblock});
}

void LuckyWheel::spin(Turn turn) {
    turning_ = turn;
    Node& wheel = ui.node("img_wheel");
    // A dialog closed while the prize was on its way books it at once: its wheel would wait for the next
    // opening, whose counts already hold the turn.
    if (!isOpen()) return settle();
    const double from = wheel.rotation();
    // Going from 100 to a target of 20 makes 1080 + 20 - 100 = 1000 degrees, which ends at 1100:
    // three full turns past 20.
    const double by = 360 * festival::spinTurns + turn.target - lastTarget_;
    wheel.stopAction(spinTag);
    wheel.run(act::sequence({act::tween(
                                 festival::spinSeconds,
                                 [&wheel, from, by](double done) { wheel.setRotation(from + by * done); },
                                 ease::sineOut),
                             act::call([this] { settle(); })}),
              spinTag);
}

void LuckyWheel::settle() {
    if (!turning_) return;
    // Emptying `turning_` before anything is booked makes a later call return at the check above,
    // whichever of the callers comes second.
    const Turn turn = *std::exchange(turning_, std::nullopt);
    Node& wheel = ui.node("img_wheel");
    wheel.stopAction(spinTag);
    // Sets the plain angle, 0 to 359, so the full turns don't pile up and the next spin starts
    // from `lastTarget_`.
    wheel.setRotation(turn.target);
    lastTarget_ = turn.target;
    if (!asking_) ui.button("btn_turn").setEnabled(true);
    if (turn.withDiamonds) {
        state_.diamondTurns += 1;
        game_.ledger.addUserUg(-festival::diamondTurnPrice);
    } else {
        state_.held -= 1;
    }
    updateLabels();
    updateCost();
    game_.ledger.addItemArr({{.itemid = turn.itemid, .count = 1}});
}

} // namespace ember
