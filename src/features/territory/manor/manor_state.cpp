/*
 * Shows the state of the player's home and carries out its upkeep: repairs, walls, fire and
 * protection. onShow copies the route's figures into upkeep_; the painters read it, the one-second
 * tick counts it down, and the button handlers change it once the server has answered. Code that
 * changes upkeep_ must call the painter of that part afterwards. The counters for repair, walls,
 * warnings and the protection cooldown share one rule: above 0 they run, at 0 their end is handled
 * once, and -1 means at rest.
 */
#include "features/territory/manor/manor_state.h"

#include <algorithm>
#include <cmath>

#include "contracts/throne_war.h"
#include "contracts/tutorials.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/rich_text.h"
#include "features/territory/commands.h"
#include "features/territory/manor/commands.h"
#include "features/territory/marches/commands.h"
#include "kit/animation.h"
#include "kit/faces.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember::territory {
namespace {

// repairWood appears only in the question, as the reply tells the wood really spent. repairPoints
// and fireIron are applied here, because those replies carry no such figure, so they must agree
// with the server's.
constexpr Amount repairWood = 5000, repairPoints = 350, fireIron = 5000;
// In seconds, as tick counts: half an hour, five hours and ten minutes.
constexpr double repairCooldown = 1800, wallCooldown = 18000, hostilityStep = 600;
// The price of clearing the wall cooldown is deducted as it stands here; that of protection is
// only shown, and the reply gives the real one.
constexpr Amount wallCooldownDiamonds = 50, protectDiamonds = 200;
constexpr int homePictures = 5;
// Tags by which the effects are found again on the home's picture; they must differ from each
// other.
constexpr int fireTag = 61, shieldTag = 62;

constexpr Face burning{"res/ui/button/btn_102.png", color::white, 2};

const char* const woodIcon = "res/ui/icon/icon_10.png";
const char* const ironIcon = "res/ui/icon/icon_11.png";
const char* const diamondIcon = "res/ui/icon/icon_02.png";
const char* const protectionIcon = "res/ui/icon/icon_53.png";

/// The rules of the rows, by row from 1.
const std::vector<std::vector<const char*>> tips = {
    {"1:家园被攻陷和着火都会减少家园城防.\n",
     "2:当家园城防降低为0,家园会被打飞,随机迁城到世界上另一个位置.\n", "3:升级家园科技能增加家园城防的上限."},
    {"1:当家园城防降低到0时,就会损失一道城墙.\n", "2:如果家园所有城墙都已损坏,家园会被降级.\n",
     "3:城墙数量消耗资源补充.\n", "4:提升家园等级能增加城墙数量的上限."},
    {"1:在世界上击杀不同等级的野怪,会受到不同的敌意.\n",
     "2:当拥有较高敌意的玩家家园被攻击时,boss也可能参与攻城.\n", "3:Boss敌意上限为100,每10分钟消除1点."},
};
// In the order of `tips`: row n uses index n - 1 in both.
const char* const tipRows[] = {"pnl_life", "pnl_defence", "pnl_boss"};

// Rounded down, so a bar reads 100 only when nothing is missing: 349 of 350 gives 99. A whole of 0
// gives 0 instead of a division by zero.
double percentOf(Amount part, Amount whole) {
    return whole > 0 ? std::floor(100.0 * static_cast<double>(part) / static_cast<double>(whole)) : 0;
}

// Levels outside 1 to 5 take the nearest picture: level 7 gives 05.png and level 0 gives 01.png.
std::string homePicture(int level) {
    const int shown = std::clamp(level, 1, homePictures);
    return "res/ui/world/" + std::string(shown < 10 ? "0" : "") + std::to_string(shown) + ".png";
}

} // namespace

ManorState::ManorState(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-state.json"), game_(game), map_(game) {
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpManorState"}); });
    onClick("btn_service", [this] { service(); });
    onClick("btn_defence", [this] { mendWalls(); });
    onClick("btn_protect", [this] { protect(); });
    onClick("btn_warn", [this] { openWarnings(); });
    onClick("btn_wanted", [this] { openBounties(); });
    // `row` is captured by value, so each handler keeps its own number after the loop moves on.
    for (int row = 1; row <= 3; ++row) onClick(tipRows[row - 1], [this, row] { reavealTip(row); });
    onClick("pnl_tip", [this] { hideTip(); });
    onClick("pnl_back", [this] { hideTip(); });
    every(1, root(), [this] { tick(); });
}

// The limit comes from the level's row in the tables, not from the server's figures of the home.
Amount ManorState::maxHpOf(int level) const {
    return manorRow(game_.tables, level)["hp"].whole();
}

// Overwrites what an earlier showing left behind, then paints each part. The order matters in one
// respect: upkeep_ must be filled before the painters run, since they take no arguments.
void ManorState::onShow(const route::ThroneState& args) {
    const ManorInfo& home = args.manor;
    // The buttons deduct from these stores later, so they start from the newest figures.
    game_.user.throneRes = storesOf(home);
    upkeep_ = {.manorLv = home.mlv,
               .maxHp = maxHpOf(home.mlv),
               .nowhp = home.manorhp,
               .repairts = home.repairleft,
               .fire = home.fire == 1 ? 1 : 0,
               .protect = home.protect,
               .def = home.def,
               .defleft = home.defleft,
               .protectleft = home.protectleft,
               .protectcd = home.cdtleft,
               .hate = home.hate,
               .hatetime = hostilityStep};
    ui.image("img_home").setPicture(homePicture(upkeep_.manorLv));
    // Also resets shownTip_, without which the first click on the row shown last time would close
    // a tip instead of opening it.
    hideTip();
    reavealLift();
    reavealDefence();
    reavealBoss();
    reavealProtect();
    fireEffect(upkeep_.fire == 1);
    protectEffect(upkeep_.protect == 1);

    const bool warned = !args.warnings.empty();
    ui.node("btn_warn").setVisible(warned);
    if (warned) {
        // The warning that ends soonest is the one counted down; min_element needs a list that is
        // not empty, which `warned` ensures.
        upkeep_.warntsleft = *std::ranges::min_element(args.warnings);
        ui.label("lbl_warn").setText(timeFormatNumber(upkeep_.warntsleft));
    }
    ui.node("btn_wanted").setVisible(args.wanted);
}

// Paints the defence points and their button, which serves two jobs. Fire goes before repair, and
// a running cooldown replaces the title with the time left and blocks the touch. The button is
// hidden when no points are missing.
void ManorState::reavealLift() {
    ui.progress("bar_life").setPercent(percentOf(upkeep_.nowhp, upkeep_.maxHp));
    ui.label("lbl_life").setText(tr("{1}/{2}", upkeep_.nowhp, upkeep_.maxHp));
    Button& button = ui.button("btn_service");
    button.setVisible(upkeep_.nowhp < upkeep_.maxHp);
    button.setTouchable(upkeep_.repairts <= 0);
    // A fire that breaks out while the repair cools down waits for its end, the cooldown as its title.
    const bool cooling = upkeep_.repairts > 0;
    if (upkeep_.fire == 1)
        return dress(button, burning, cooling ? timeFormatNumber(upkeep_.repairts) : tr("灭火"));
    if (cooling) return dress(button, face::grey, timeFormatNumber(upkeep_.repairts));
    dress(button, face::blue, tr("维修"));
}

// Unlike the repair button, this one stays touchable while it cools down, because a click then
// offers to clear the wait for diamonds.
void ManorState::reavealDefence() {
    ui.progress("bar_defence").setPercent(percentOf(upkeep_.def, upkeep_.wallCap()));
    ui.label("lbl_defence").setText(tr("{1}/{2}", upkeep_.def, upkeep_.wallCap()));
    Button& button = ui.button("btn_defence");
    button.setVisible(upkeep_.def < upkeep_.wallCap());
    if (upkeep_.defleft > 0) return dress(button, face::gold, timeFormatNumber(upkeep_.defleft));
    dress(button, face::blue, tr("修理"));
}

void ManorState::reavealBoss() {
    ui.progress("bar_boss").setPercent(static_cast<double>(upkeep_.hate));
    ui.label("lbl_boss").setText(tr("{1}/100", upkeep_.hate));
}

// One of three states: protection running, cooldown running, or neither, when the button to buy
// appears. Running protection hides a cooldown that is also set, matching the order in which tick
// counts them.
void ManorState::reavealProtect() {
    const bool guarded = upkeep_.protectleft > 0;
    const bool cooling = !guarded && upkeep_.protectcd > 0;
    ui.node("pnl_protect").setVisible(guarded || cooling);
    ui.node("btn_protect").setVisible(!guarded && !cooling);
    if (guarded) {
        ui.label("lbl_protectcaption").setText(tr("剩余保护时间:"));
        ui.label("lbl_protect").setText(timeFormatNumber(upkeep_.protectleft));
    } else if (cooling) {
        ui.label("lbl_protectcaption").setText(tr("剩余冷却时间:"));
        ui.label("lbl_protect").setText(timeFormatNumber(upkeep_.protectcd));
    }
}

// May be called repeatedly: the tag shows whether the fire is already there, so a second animation
// is not stacked on the first.
void ManorState::fireEffect(bool shown) {
    Node& home = ui.node("img_home");
    if (!shown) return home.removeChildByTag(fireTag);
    if (home.childByTag(fireTag)) return;
    Sprite& fire = addAnimation(home, {"res/effects/catch_fire.plist", "catch fire_%03d.png", 12});
    fire.setTag(fireTag);
    fire.setZOrder(1);
}

// Guarded by its tag like the fire, with a higher z-order than the fire's 1.
void ManorState::protectEffect(bool shown) {
    Node& home = ui.node("img_home");
    if (!shown) return home.removeChildByTag(shieldTag);
    if (home.childByTag(shieldTag)) return;
    auto& shield = home.add<Image>("res/ui/images2/img_287.png");
    shield.setTag(shieldTag);
    shield.setZOrder(2);
    // The middle of the shield's upper edge is pinned to that of the home's picture.
    shield.setAnchor({0.5, 1});
    shield.setPosition({home.size().width / 2, home.size().height});
}

void ManorState::reavealTip(int row) {
    // A second click on the same row closes its tip.
    if (shownTip_ == row) return hideTip();
    shownTip_ = row;
    Runs runs;
    for (const char* line : tips[row - 1]) runs.push_back(rte(tr(line), 22, color::white));
    ui.rich("rich_tip").setRuns(std::move(runs));
    Node& box = ui.node("pnl_tip");
    Placement placement = box.placement();
    // Just below the row, in the frame's points.
    const Rect shownRow = ui.node(tipRows[row - 1]).worldBox();
    const Node& frame = ui.node("pnl_back");
    const Rect framed = frame.worldBox();
    // World boxes are in screen points, the placement in the frame's own. A frame 960 high that is
    // drawn 480 high gives 0.5, so a distance of 100 on the screen becomes 200 in the placement. A
    // frame without height falls back to 1.
    const double scale = frame.size().height > 0 ? framed.height / frame.size().height : 1;
    // The layout's other vertical anchors are cleared, so that `end` alone sets the height at
    // which the box hangs.
    placement.y.start.reset();
    placement.y.middle.reset();
    placement.y.end = std::max(0.0, (framed.top() - shownRow.y) / scale);
    box.setPlacement(placement);
    box.setVisible(true);
}

void ManorState::hideTip() {
    shownTip_ = 0;
    ui.node("pnl_tip").setVisible(false);
}

// Runs once a second. The repair and wall counters use two separate tests, so the step from 1 to 0
// and its handling fall in the same tick: the value becomes -1 and the button is painted once. A
// counter that arrives or is set as 0 is finished by the next tick in the same way.
void ManorState::tick() {
    Upkeep& up = upkeep_;
    if (up.repairts > 0) {
        --up.repairts;
        // At 0 the title is left alone, as the painter below sets the new one.
        if (up.repairts > 0) ui.button("btn_service").setTitle(timeFormatNumber(up.repairts));
    }
    if (up.repairts == 0) {
        up.repairts = -1;
        reavealLift();
    }

    // One chain: a cooldown of 0 must not end a protection that still runs.
    if (up.protectleft > 0) {
        --up.protectleft;
        ui.label("lbl_protect").setText(timeFormatNumber(up.protectleft));
        // Repainting here moves on to the cooldown if one is set, or else to the button.
        if (up.protectleft <= 0) reavealProtect();
    } else if (up.protectcd > 0) {
        // A running cooldown means that the protection is over, so the map's state is kept in
        // step.
        map_.state().protect = 0;
        --up.protectcd;
        ui.label("lbl_protectcaption").setText(tr("剩余冷却时间:"));
        ui.label("lbl_protect").setText(timeFormatNumber(up.protectcd));
    } else if (up.protectcd == 0) {
        // Reached one tick after the cooldown has counted to 0; the -1 keeps it from being entered
        // again.
        map_.state().protect = 0;
        up.protectcd = -1;
        reavealProtect();
    }

    if (up.warntsleft > 0) {
        // The label shows zero for one tick, and the next hides the button.
        --up.warntsleft;
        ui.label("lbl_warn").setText(timeFormatNumber(up.warntsleft));
    } else if (up.warntsleft == 0) {
        up.warntsleft = -1;
        ui.node("btn_warn").setVisible(false);
    }

    if (up.defleft > 0) {
        --up.defleft;
        if (up.defleft > 0) ui.button("btn_defence").setTitle(timeFormatNumber(up.defleft));
    }
    if (up.defleft == 0) {
        up.defleft = -1;
        reavealDefence();
    }

    // hatetime counts only while there is hostility, as the second test is skipped at 0. A
    // hostility of 3 is gone after 1800 ticks. The ten minutes start afresh with each showing.
    if (up.hate > 0 && --up.hatetime <= 0) {
        up.hatetime = hostilityStep;
        --up.hate;
        reavealBoss();
    }
}

// One button, two jobs, and fire comes first: while the home burns, a click puts the fire out
// without a question and repairs nothing.
void ManorState::service() {
    if (upkeep_.fire == 1) {
        return requestAlert<PutOutFire>({}, [this](const PutOutFire&) {
            game_.user.throneRes.iron -= fireIron;
            toast(tr("铁矿-{1}", fireIron));
            upkeep_.fire = 0;
            // Painted after `fire` is cleared, or the button would stay dressed as burning.
            reavealLift();
            fireEffect(false);
            map_.refreshHeader();
        });
    }
    // Only for the question, so that it does not promise more than is missing: at 800 of 1000 it
    // names 200, not 350.
    const Amount points = std::min(upkeep_.maxHp - upkeep_.nowhp, repairPoints);
    alertYesNo({.title = tr("维修"),
                .message = tr("确定消耗{1}木材维修家园{2}城防值?", repairWood, points),
                .onYes = [this] {
                    requestAlert<RepairManor>({}, [this](const RepairManor& repair) {
                        game_.user.throneRes.wood -= repair.wood;
                        toast(tr("木材-{1}", repair.wood));
                        upkeep_.maxHp = maxHpOf(upkeep_.manorLv);
                        // Capped in the same way: 800 + 350 would be 1150, and 1000 is kept.
                        upkeep_.nowhp = std::min(upkeep_.maxHp, upkeep_.nowhp + repairPoints);
                        // Must be set before the painter runs, which turns the button grey and
                        // untouchable while this is above 0.
                        upkeep_.repairts = repairCooldown;
                        reavealLift();
                        fireEffect(false);
                        map_.refreshHeader();
                    });
                }});
}

// The same button asks one of two questions: to rebuild a wall when one is missing and no cooldown
// runs, or otherwise to clear the cooldown. The button is hidden at full walls, so the second case
// is met while the wait still runs.
void ManorState::mendWalls() {
    if (upkeep_.def < upkeep_.wallCap() && upkeep_.defleft <= 0) {
        // The price shown grows with the level: at level 4 it is 50000 of wood and as much iron.
        // What is deducted comes from the reply.
        const Amount each = 10000 * static_cast<Amount>(upkeep_.manorLv + 1);
        const Runs message = {rte(tr("修理城墙到完好无损需要"), 25, color::white),
                              pictureRun(woodIcon, 36),
                              rte(toText(each), 25, color::white),
                              rte(tr("和"), 25, color::white),
                              pictureRun(ironIcon, 36),
                              rte(toText(each), 25, color::white),
                              rte(tr("确定修理城墙吗?"), 25, color::white)};
        return alertYesNo({.title = tr("修复城墙"), .message = message, .onYes = [this] {
                               requestAlert<RepairWall>({}, [this](const RepairWall& repair) {
                                   game_.user.throneRes.iron -= repair.each;
                                   game_.user.throneRes.wood -= repair.each;
                                   toast(tr("铁矿-{1}", repair.each));
                                   toast(tr("木材-{1}", repair.each));
                                   map_.refreshHeader();
                                   // One wall per request, followed by a new wait; at the cap the
                                   // painter hides the button.
                                   ++upkeep_.def;
                                   upkeep_.defleft = wallCooldown;
                                   reavealDefence();
                               });
                           }});
    }
    alertYesNo({.title = tr("清除修理冷却"),
                .message = tr("确定消耗{1}钻石清除修理城墙家园的冷却时间?", wallCooldownDiamonds),
                .onYes = [this] {
                    requestAlert<ClearWallCooldown>({}, [this](const ClearWallCooldown&) {
                        game_.ledger.addUserUg(-wallCooldownDiamonds);
                        // 0 and not -1, so the next tick closes the counter by its usual path.
                        upkeep_.defleft = 0;
                        reavealDefence();
                    });
                }});
}

// The count of protection items decides only what the question names as the price. Which of the
// two was really spent is read from the reply.
void ManorState::protect() {
    const bool withItem = game_.items.getItemCount(item::homeProtection) > 0;
    Runs message = {rte(tr("确定消耗"), 25, color::white)};
    if (withItem) {
        message.push_back(pictureRun(protectionIcon, 36));
        message.push_back(rte("x1", 25, color::white));
    } else {
        message.push_back(pictureRun(diamondIcon, 36));
        message.push_back(rte(toText(protectDiamonds), 25, color::white));
    }
    message.push_back(rte(tr(",开启"), 25, color::white));
    message.push_back(rte(tr("8小时"), 25, color::gold));
    message.push_back(rte(tr("战斗守护吗?"), 25, color::white));
    alertYesNo({.title = tr("开启保护"), .message = message, .onYes = [this] {
                    requestAlert<OpenProtect>({}, [this](const OpenProtect& bought) {
                        map_.state().protect = 1;
                        // 0 diamonds means that the item was used, so one is taken from the store
                        // of items; otherwise the diamonds of the reply leave the ledger.
                        if (bought.diamonds == 0) {
                            toast(tr("家园保护-1"));
                            game_.items.reduceItem(item::homeProtection, 1);
                        } else {
                            toast(tr("钻石-{1}", bought.diamonds));
                            game_.ledger.addUserUg(-bought.diamonds);
                        }
                        upkeep_.protect = 1;
                        protectEffect(true);
                    });
                }});
}

void ManorState::openWarnings() {
    requestAlert<Warnings>(
        {},
        [this](const Warnings& warnings) {
            // The warnings may have passed since the button was shown, and an empty log is not
            // opened.
            if (warnings.entries.empty()) return;
            showDialog(route::ThroneBattleLog{markedAsWarnings(warnings.entries)});
        },
        unmentioned);
}

void ManorState::openBounties() {
    requestAlert<Bounties>({}, [this](const Bounties& read) {
        // The player's own id goes along as the filter, so the dialog lists only the bounties on
        // this player.
        showDialog(route::ThroneWanted{read.bounties, game_.user.uid});
    });
}

} // namespace ember::territory
