/*
 * Shows the mount's progress and sends attempts to advance it, singly or on a timer. Both ways end
 * in apply, which decodes the reply, books its costs, replaces the user's mount record and
 * redraws. An automatic run lives in a shared AutoRun: auto_ points to the current one, null
 * meaning none, and each reply handler holds the run it was sent from. The run ends when the
 * mount's key differs from the one at its start, on a refusal, when its ticks run out or when the
 * player stops it.
 */
#include "features/equipment/pet_upgrade.h"

#include "features/equipment/commands.h"

#include "features/equipment/commands.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/equipment/attributes.h"
#include "features/equipment/character_screen.h"
#include "kit/notices.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"
#include "model/user_props.h"

namespace ember {
namespace {

constexpr int topGrade = 10, starlessGrades = 2;
// Used only for the price in the question; what is really booked comes from the reply.
constexpr Amount diamondsPerStone = 50;
constexpr int mostAutoTicks = 9999;
constexpr Color costColor{240, 230, 140};

// The two branches meet at grade 4, where 6 / 12 is 0.5. Above that the wait shrinks, down to 6 /
// 18, about 0.33, at grade 10.
constexpr double autoInterval(int grade) {
    return grade <= 4 ? 0.5 : 6.0 / (grade + 8);
}

} // namespace

/// What an accepted "upHorse" tells.
struct PetUpgrade::Attempt {
    bool succeeded = false;
    HorseRecord mount;
    Amount diamonds = 0, stones = 0, stonesReturned = 0;

    /// None for an outcome that is neither a success nor a failure.
    static std::optional<Attempt> from(const equipment::MountAdvance& advance, const HorseRecord& before) {
        // Positions count from 2, so part(2) is parts[0] and part(7) is parts[5].
        const auto part = [&advance](std::size_t position) -> const Value& {
            return advance.parts[position - 2];
        };
        if (advance.outcome == equipment::MountAdvance::grew) {
            return Attempt{true,
                           {part(2).integer(), part(6).integer(), part(3).text(), 0},
                           part(4).whole(),
                           part(5).whole(),
                           part(7).whole()};
        }
        if (advance.outcome != equipment::MountAdvance::blessed) return std::nullopt;
        // A failure keeps hlv and horseep from before and takes the rest of the record from the
        // reply; stonesReturned stays 0.
        return Attempt{false,
                       {before.hlv, part(5).integer(), before.horseep, part(2).whole()},
                       part(3).whole(),
                       part(4).whole()};
    }
};

PetUpgrade::PetUpgrade(GameParts& game) : Dialog(game.kit, "res/ui/pet_upgrade.json"), game_(game) {
    onClick("btn_upgrade", [this] { advanceOnce(); });
    onClick("btn_auto", [this] { toggleAuto(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpRidingUpdate"}); });
}

// stopAuto also cancels the timer, which would otherwise go on sending attempts behind a closed
// dialog.
void PetUpgrade::close() {
    Dialog::close();
    stopAuto();
}

// Returns the user's own record, not a copy, so assigning to it changes the model. It throws when
// the mount was never stored, which MountTab does on its replies.
HorseRecord& PetUpgrade::mount() {
    if (!game_.user.userHorse) throw Error("the mount has not been fetched");
    return *game_.user.userHorse;
}

void PetUpgrade::redraw() {
    const Value& row = game_.tables.cfgHorse.checked(mount().key());
    ui.label("lbl_name").setText(tr("{1}阶{2}", row["hlv"], row["hname"]));
    ui.image("img_horse").setPicture(mountPicture(row["hlv"].integer()));
    ui.button("btn_auto").setTitle(auto_ ? tr("停止进阶") : tr("自动进阶"));
    ui.button("btn_auto").setPicture(auto_ ? "res/ui/theme/button_red.png" : "res/ui/theme/button_green.png");

    const Amount held = game_.items.getItemCount(item::mountStone), needs = row["needs"].whole();
    ui.label("lbl_stones").setText(toText(held) + "/" + toText(needs));
    ui.label("lbl_stones").setColor(needs > held ? color::red : color::white);

    const bool isTop = mount().hlv == topGrade;
    // At the top grade the bar is shown full, with the row's "luck" as both numbers; below it the
    // mount's own luck runs against "maxluck".
    const Amount full = row[isTop ? "luck" : "maxluck"].whole(), luck = isTop ? full : mount().uluck;
    ui.label("lbl_luck").setText(toText(luck) + "/" + toText(full));
    // A full amount of 0 counts as 100 percent and avoids the division; 30 of 120 gives 25.
    ui.progress("bar_luck")
        .setPercent(full > 0 ? 100.0 * static_cast<double>(luck) / static_cast<double>(full) : 100);

    drawStars();
    showAttributes(ui,
                   enhanced(game_.tables, mountGains(mount(), game_.user.ulv), game_.user.userEquipProps));
}

void PetUpgrade::drawStars() {
    Node& stars = ui.node("pnl_stars");
    // redraw runs after each attempt, so the old stars must go or they would pile up.
    stars.removeAllChildren();
    // Grade 5 has 3 stars, of which a star count of 2 lights the first two. Grades 1 and 2 have
    // none, and grade 10 has 8, all lit.
    for (int star = 0; star < std::min(mount().hlv, topGrade) - starlessGrades; ++star) {
        const bool isLit = star < mount().star || mount().hlv == topGrade;
        stars.add<Image>(isLit ? "res/ui/images2/img_201.png" : "res/ui/images2/img_202.png");
    }
}

void PetUpgrade::advanceOnce() {
    if (!game_.passes(gate::horseup(mount().hlv))) return;
    // A single attempt ends a running automatic mode. The gate is checked first, so a refusal
    // there leaves the run going.
    stopAuto();
    const auto attempt = [this] {
        requestAlert<equipment::MountAdvance>(
            {1}, [this](const equipment::MountAdvance& advance) { apply(advance, ui.node("btn_upgrade")); });
    };
    const Amount missing = mount().hlv - game_.items.getItemCount(item::mountStone);
    if (missing <= 0) return attempt();
    alertYesNo({.title = tr("坐骑进阶"),
                .message = tr("您的坐骑进阶石不足，是否花费{1}钻石购买？", missing * diamondsPerStone),
                .onYes = attempt});
}

void PetUpgrade::toggleAuto() {
    if (!game_.passes(gate::horseup(mount().hlv))) return;
    if (auto_) return stopAuto();
    alertYesNo(
        {.title = tr("自动进阶"), .message = tr("是否进行自动进阶？"), .onYes = [this] { startAuto(); }});
}

void PetUpgrade::startAuto() {
    // The key at the start is kept so that replies can tell whether the mount has moved on since.
    auto_ = std::make_shared<AutoRun>(mount().key());
    // The interval is worked out once, from the grade at the start. When the ticks run out, the
    // second callback ends the run.
    auto_->timer = kit.scheduler.scheduleGlobalWithTime(
        lifetime, autoInterval(mount().hlv), mostAutoTicks, [this](int) { attemptAuto(); },
        [this] { stopAuto(); });
    redraw();
}

void PetUpgrade::attemptAuto() {
    // exchange marks a reply as awaited and returns the earlier mark, so a tick that comes while
    // one is still out does nothing. Each run thus has at most one request under way.
    if (!auto_ || std::exchange(auto_->awaitsReply, true)) return;
    const int buysStones = ui.check("chk_buy").isSelected() ? 1 : 0;
    const auto onRefused = [this, run = auto_](const Reply& reply) {
        toast(reply.message());
        run->awaitsReply = false;
        // A refusal stops its own run. One belonging to an earlier run stops the current run only
        // if the mount has left that run's starting key.
        if (auto_ && (run == auto_ || mount().key() != auto_->startStep)) stopAuto();
    };
    requestAlert<equipment::MountAdvance>(
        {buysStones},
        [this, run = auto_](const equipment::MountAdvance& advance) {
            // apply comes first because the comparison below reads the mount it has just written.
            // If the outcome is unknown the mount stays as it was, and the run goes on.
            apply(advance, ui.node("btn_auto"));
            run->awaitsReply = false;
            if (auto_ && mount().key() != auto_->startStep) stopAuto();
        },
        onRefused);
}

void PetUpgrade::stopAuto() {
    if (!auto_) return;
    // auto_ is null before the redraw, so the button returns to its starting look. Handlers still
    // waiting keep the old run alive through their own pointer.
    std::exchange(auto_, nullptr)->timer.cancel();
    redraw();
}

void PetUpgrade::apply(const equipment::MountAdvance& advance, Node& control) {
    const auto attempt = Attempt::from(advance, mount());
    // With an unknown outcome nothing is booked and the mount is left alone.
    if (!attempt) return;

    // Must run before the record is replaced below, as applySuccess compares the new grade with
    // the old mount.
    attempt->succeeded ? applySuccess(*attempt) : toast(tr("祝福值提升"));
    const std::string cost =
        attempt->stones > 0 ? tr("花费{1}坐骑进阶石", attempt->stones) : tr("花费{1}钻石", attempt->diamonds);
    showMessageNode(control, cost, costColor, 25);
    mount() = attempt->mount;
    game_.ledger.addUserUg(-attempt->diamonds, SpendReason::Mount);
    game_.items.reduceItem(item::mountStone, attempt->stones);
    redraw();
    // Comes last because the tab draws from the user's record, which has to hold the new mount by
    // then.
    if (attempt->succeeded) kit.screens.get<CharacterScreen>().mount().refreshWithPower();
}

void PetUpgrade::applySuccess(const Attempt& attempt) {
    // The reply's mount is not used; its arrival only triggers the refresh of the tasks.
    requestAlert<equipment::Mount>(
        {}, [this](const equipment::Mount&) { game_.services.get<CampaignService>().refreshtask(); },
        unmentioned);
    const HorseRecord& grown = attempt.mount;
    toast(grown.hlv == mount().hlv ? tr("坐骑升星成功")
                                   : tr("进阶成功，当前坐骑为{1}阶{2}", grown.hlv,
                                        game_.tables.cfgHorse.checked(grown.key())["hname"]));
    // Returned stones are added here and spent ones taken off later in apply: 3 returned and 5
    // spent leave 2 fewer.
    game_.items.addItem(item::mountStone, attempt.stonesReturned);
    if (attempt.stonesReturned > 0) toast(tr("返还坐骑进阶石*{1}", attempt.stonesReturned));
}

} // namespace ember
