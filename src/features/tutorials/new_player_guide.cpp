/*
 * Runs the first-play tutorial as three stages of steps on top of the step engine. buildConfig()
 * lays the steps out as data, with an entry or exit of their own where the usual one does not fit.
 * show() enters the present step, a tap on its target leaves it, and advance() moves to the next
 * step or, after the last of a stage, tells the server and waits for its answer. stage_ is also
 * the running state: outside 1 to maxStage, show() and clicks do nothing.
 */
#include "features/tutorials/new_player_guide.h"

#include "contracts/activities.h"
#include "contracts/bag.h"
#include "contracts/client.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "features/tutorials/anchors.h"
#include "features/tutorials/commands.h"
#include "kit/z_order.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Color errorRed{255, 0, 0};

bool hasWeapon(const ItemStore& items) {
    return std::ranges::any_of(items.userEquips(),
                               [](const auto& each) { return each.second->etype == etype::weapon; });
}

} // namespace

NewPlayerGuide::NewPlayerGuide(GameParts& game)
    : StepEngine(game, "newPlayerGuide", zorder::layerNewPlayerGuide, "res/ui/newPlayerGuide.json",
                 // A step whose target cannot be had ends the tutorial.
                 [this] { return errorExit(); }) {
    stage_ = game_.user.newPlayerGuideStage;
    buildConfig();
}

void NewPlayerGuide::buildConfig() {
    // The getter keeps only a view of the name, so the name must outlive the configuration, as the
    // string literals passed here do.
    const auto bottom = [this](std::string_view widget) {
        return [this, widget] { return anchors::bottomButton(game_, widget); };
    };
    const std::string wear = tr("挑选最好的装备穿上吧！战斗中还会不断掉落新的装备。");
    const std::string boss = tr("你已经变强了，去击败BOSS吧！");

    // The first step's own exit replaces defaultExit(), so the battle button stays lifted until
    // the second step leaves by the usual exit.
    const Stage firstFights = {
        {.button = bottom("btn_battle"),
         .text = tr("欢迎来到余烬守望！长夜将至，守望者，先去战场看看吧。点击下方的【战斗】按钮。"),
         .onExit = [this] { request<tutorials::SendWelcomeMail>({}, {}); }},
        {.button = bottom("btn_equip"),
         .text = tr("战斗、寻敌和拾取战利品都是自动的。无论你何时回来，金币、经验和装备都已为你备好。"),
         .offset = fromBottom(240),
         .onEntry = [this] { return waitForWeapon(); }},
        {.button = at(anchors::weaponSlot), .text = wear, .offset = below(100)},
        {.button = [this] { return game_.services.get<BagService>().getFirstEquipButton(); },
         .text = wear,
         .offset = below(30),
         .onEntry = raisedEntry(),
         .onExit = restoredExit()},
    };
    // Offsets count from the middle of the scene. With a height of 1000, fromBottom(260) is 260 -
    // 500 = -240 and puts the bubble at 260; belowTop(380) is 500 - 380 = 120 and puts it at 620.
    const Stage firstBoss = {
        {.button = bottom("btn_battle"), .text = boss, .offset = fromBottom(260)},
        {.button = at(anchors::switchMapButton), .text = boss, .offset = belowTop(380), .hand = Hand::Low},
        {.button = at(anchors::pkBossButton),
         .text = tr("击败这个BOSS就能开启下一张地图，那里有更多的经验、金币和更好的装备！"),
         .offset = above(150),
         .onEntry = raisedEntry(),
         .onExit = restoredExit()},
    };
    const Stage firstReward = {
        {.button = [this] { return game_.services.get<FightService>().getResultNode(); },
         .hand = Hand::None,
         .onEntry = [this] { return waitForResult(); },
         .onExit =
             [this] {
                 // This exit stands in for the usual one, so it has to lower the target itself. It
                 // also undoes what waitForResult() did: the wait label goes and the bubble comes
                 // back.
                 if (leaving_) lower(*leaving_);
                 hideWait();
                 bubble().setVisible(true);
             }},
        {.button = at(anchors::taskButton),
         .text = tr("BOSS不堪一击！你已经来到第2张地图，快去任务里领取奖励吧。"),
         .offset = below(50)},
        {.button = [this] { return game_.services.get<ActivitiesService>().getClaimButton(); },
         .text = tr("完成越多的任务，你就会越强大，直到成为最强的守望者。试试看吧！"),
         .offset = below(150),
         .onEntry = [this] { return waitForClaim(); },
         .onExit =
             [this] {
                 // Pairs with the raise() in waitForClaim().
                 restore();
                 defaultExit();
             }},
        {.button =
             [this] {
                 // The end button is hidden from construction on; point() shows it once this
                 // getter has handed it over.
                 endButton().setPicture("res/ui/button2/btn_25.png");
                 return weakOf<Node>(endButton());
             },
         .text = tr("有任何问题，都可以在聊天里向其他守望者请教。愿烽火照亮你的旅途，我们山巅再见！"),
         .onEntry = raisedEntry(),
         .onExit =
             [this] {
                 defaultExit();
                 game_.client.platform.platformCompleteTutorial();
                 kit.sounds.playGameMusic("bg2");
             }},
    };
    config_ = {firstFights, firstBoss, firstReward};
}

std::string NewPlayerGuide::missionId() const {
    // Stage 2, step 3 gives "newPlayerGuide_2_3".
    return "newPlayerGuide_" + toText(stage_) + "_" + toText(step_);
}

// Entering and leaving

void NewPlayerGuide::show() {
    // While a target is current or a poll runs, a repeated call does nothing, so the step is
    // neither entered nor reported twice.
    if (hasFinish() || !hasStep() || isBusy()) return;
    game_.client.platform.talkingData.onMissBegin(missionId());
    enter();
}

void NewPlayerGuide::onLeave() {
    // leave() calls this before advance() changes the counters, so the id still names the step
    // being left.
    game_.client.platform.talkingData.onMissComplete(missionId());
}

void NewPlayerGuide::defaultExit() {
    StepEngine::defaultExit();
    lowerBattleButton();
}

void NewPlayerGuide::lowerBattleButton() {
    if (const auto battle = anchors::bottomButton(game_, "btn_battle").lock()) lower(*battle);
}

// From stage 1, step 4, the step becomes 5, which does not exist, so the position becomes stage 2,
// step 1. That step is entered only when the server has answered. After the last stage, stage_ is
// 4, and the answer leads to finish() instead.
void NewPlayerGuide::advance() {
    ++step_;
    if (hasStep()) return show();
    ++stage_;
    step_ = 1;
    request<tutorials::AddGuideStep>({},
                                     [this](const tutorials::AddGuideStep&) {
                                         if (hasFinish()) return finish();
                                         show();
                                     },
                                     {.loading = Loading::AtOnce,
                                      .onRefused =
                                          [this](const Reply& reply) {
                                              toast(reply.message());
                                              abandon();
                                          },
                                      .onUnanswered = [this] { abandon(); }});
}

void NewPlayerGuide::finish() {
    setLayerVisible(false);
}

// Failures

bool NewPlayerGuide::errorExit() {
    // The tutorial ends here first, whatever becomes of the request that follows.
    abandon();
    request<tutorials::ExitNewPlayerGuide>({},
                                           [this](const tutorials::ExitNewPlayerGuide&) {
                                               toast(tr("很抱歉，新手引导发生了一些错误。"), errorRed);
                                           },
                                           {.loading = Loading::AtOnce});
    // True tells enter() that there is no step left whose bubble needs placing.
    return true;
}

void NewPlayerGuide::abandon() {
    stopPoll();
    release();
    // release() lowers only the present target; the battle button may still be lifted from the
    // first step.
    lowerBattleButton();
    restore();
    setLayerVisible(false);
    // Makes hasFinish() true, so later clicks and calls of show() are ignored.
    stage_ = -1;
}

// The waits

bool NewPlayerGuide::waitForWeapon() {
    showText(step().text);
    const Weak<Node> equip = step().button();
    // Checked before the wait, so a missing button ends the tutorial at once and not after the
    // fight.
    if (equip.expired()) return missTarget();
    showWait(tr("请等待战斗完成..."));
    waitFor([this] { return hasWeapon(game_.items); },
            [this, equip] {
                hideWait();
                // The wait can be long, so the handle is locked again before use. No target is set
                // until then, which keeps the dimmer off.
                if (const auto target = equip.lock()) return point(*target, Hand::Plain);
                errorExit();
            });
    return false;
}

bool NewPlayerGuide::waitForResult() {
    bubble().setVisible(false);
    showWait(tr("请等待战斗完成..."));
    waitFor([this] { return game_.services.get<FightService>().hasShowResult(); },
            [this] {
                // The label now asks for a tap and stays until the step's exit hides it. The
                // result node is fetched only here, once the result has been shown.
                showWait(tr("点击屏幕继续..."));
                if (const auto result = step().button().lock()) return point(*result, Hand::None);
                errorExit();
            });
    return false;
}

bool NewPlayerGuide::waitForClaim() {
    raise();
    showText(step().text);
    // The poll asks the step's own getter, so the step waits without a target until the claim
    // button exists.
    waitFor([this] { return !step().button().expired(); },
            [this] {
                if (const auto claim = step().button().lock()) point(*claim, Hand::Plain);
            });
    return false;
}

} // namespace ember
