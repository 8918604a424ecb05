/*
 * Leads the player through two guides, buying a weapon in the shop and then smelting and
 * inheritance. buildConfig lays them out as tables of steps with a target, a text, a gate and
 * actions on entry and exit. show enters the present step when its gate allows, and advance moves
 * to the next step or stage. The user's isGuiding flag is shared with the rest of the game, so it
 * has to be switched off when a stage or the guide itself ends.
 */
#include "features/tutorials/activity_guide.h"

#include "contracts/activities.h"
#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/upgrades.h"
#include "engine/widgets/button.h"
#include "features/tutorials/anchors.h"
#include "features/tutorials/commands.h"
#include "kit/z_order.h"
#include "model/commands.h"
#include "model/gates.h"
#include "model/ledger.h"
#include "model/shop.h"
#include "model/user.h"

namespace ember {

ActivityGuide::ActivityGuide(GameParts& game, std::function<bool()> firstPlayRuns)
    : StepEngine(game, "newActivityGuide", zorder::layerNewActivityGuide, "res/ui/newActivityGuide.json",
                 // A step whose target cannot be had is skipped.
                 [this] {
                     leave();
                     advance();
                     return true;
                 }),
      firstPlayRuns_(std::move(firstPlayRuns)) {
    // The guide resumes at the stage the user's index names; at 0 or below, show does nothing and
    // hasFinish is true.
    stage_ = game_.user.guideIndex;
    buildConfig();
    setLayerVisible(false);
}

ActivityGuide::~ActivityGuide() {
    // The user outlives this guide, so a guide destroyed in the middle of a step must not leave
    // the game in guide mode.
    game_.user.isGuiding = false;
}

// Targets and gates are stored as functions and asked when a step needs them, since the buttons
// belong to screens and dialogs that come and go.
void ActivityGuide::buildConfig() {
    const auto shopOpen = [this] { return gate::shop.isOpen(game_.user); };
    const auto furnaceOpen = [this] { return gate::ronglian.isOpen(game_.user); };
    // Used as an entry together with an exit that calls restore, either lowered or a longer one. A
    // step that raises without restoring would break the pair.
    const auto raised = [this] {
        setGuiding(true);
        raise();
        return defaultEntry(step());
    };
    // Guide mode is set on the way out as well, so that it holds from one step to the next until
    // advance passes the last one.
    const auto lowered = [this] {
        restore();
        setGuiding(true);
        defaultExit();
    };
    const std::string shopLine = tr("主城的商店里出售稀有装备，快去看看吧！");
    const std::string smeltLine = tr("你已经攒了很多用不上的装备，把它们熔炼掉吧！");
    const std::string inheritLine = tr("这件神器是其他职业的，但它的神器属性可以传承给你的武器。");

    const Stage shop = {
        {.button = [this] { return anchors::bottomButton(game_, "btn_main"); },
         .text = shopLine,
         .check = shopOpen,
         .onExit =
             [this] {
                 refreshTasks();
                 hideEndButton();
                 defaultExit();
             }},
        {.button = [this] { return game_.services.get<HomeService>().getShopButton(); },
         .text = shopLine,
         .check = shopOpen,
         .onExit =
             [this] {
                 game_.services.get<HomeService>().resetButton();
                 defaultExit();
             }},
        {.button = [this] { return game_.services.get<ActivitiesService>().getFirstGoodButton(); },
         .text = tr("商店里有一把正适合你的武器，快买下它吧！"),
         .offset = below(200),
         .hand = Hand::Turned,
         .check = shopOpen,
         .onEntry = [this] { return openShop(); },
         .onExit =
             [this] {
                 // Progress is reported when the purchase step ends, one step before the stage
                 // does. The guide still goes on to its last step, because stage_ and step_ are
                 // moved by advance and not by the reply.
                 reportProgress();
                 refreshTasks();
                 hideEndButton();
                 defaultExit();
             }},
        {.button =
             [this] {
                 // The last step points at the guide's own end button, so looking up the target
                 // also dresses it. The exit has to hide it again.
                 endButton().setTitle("");
                 endButton().setPicture("res/ui/button2/btn_25.png");
                 return weakOf<Node>(endButton());
             },
         .text = tr("好武器能大大加快打怪的速度，快去角色界面穿上它吧！"),
         .check = shopOpen,
         .onExit =
             [this] {
                 refreshTasks();
                 hideEndButton();
                 defaultExit();
             }},
    };
    // The furnace gate stands on each step, because show asks it anew every time, not just at the
    // start of the stage.
    const Stage furnace = {
        {.button = at(anchors::battleSettingButton),
         .text = smeltLine,
         .check = furnaceOpen,
         .onEntry = raised,
         .onExit = lowered},
        {.button = at(anchors::furnaceButton),
         .text = smeltLine,
         .offset = above(200),
         .hand = Hand::Turned,
         .check = furnaceOpen},
        {.button = at(anchors::smeltButton),
         .text = tr("熔炼能获得熔炼值，还有机会得到更高品质的装备。"),
         .offset = above(320),
         .check = furnaceOpen,
         .onEntry = [this] { return openFurnace(); },
         .onExit = lowered},
        {.button = at(anchors::furnaceBagButton),
         .text = tr("恭喜，你熔炼出了一件神器！"),
         .offset = above(320),
         .check = furnaceOpen,
         .onEntry = [this] { return waitForSmelt(); },
         .onExit =
             [this] {
                 // Undoes the raise of waitForSmelt. Progress is reported here, at the fourth of
                 // ten steps; the inheritance that follows is guided but not reported again.
                 restore();
                 setGuiding(true);
                 reportProgress();
                 refreshTasks();
                 hideEndButton();
                 defaultExit();
             }},
        {.button = [this] { return game_.services.get<BagService>().getGuidingEquip(); },
         .text = inheritLine,
         .offset = below(120),
         .check = furnaceOpen},
        {.button = at(anchors::inheritButton),
         .text = inheritLine,
         .offset = below(230),
         .check = furnaceOpen,
         .onEntry = raised,
         .onExit = lowered},
        {.button = [this] { return inheritance::getSlotButton(game_.kit.dialogs); },
         .text = inheritLine,
         .offset = below(270),
         .check = furnaceOpen,
         .onEntry = raised,
         .onExit = lowered},
        {.button = [this] { return game_.services.get<BagService>().getBestOne(); },
         .text = inheritLine,
         .offset = above(250),
         .check = furnaceOpen,
         .onEntry = raised,
         .onExit =
             [this] {
                 // The bag's list is reset as the step that took its target from getBestOne is
                 // left.
                 game_.services.get<BagService>().resetList();
                 restore();
                 setGuiding(true);
                 defaultExit();
             }},
        {.button = at(anchors::pickerOkButton),
         .text = inheritLine,
         .offset = above(250),
         .check = furnaceOpen,
         .onEntry = raised,
         .onExit = lowered},
        {.button = [this] { return inheritance::getDoInheritButton(game_.kit.dialogs); },
         .text = tr("恭喜，你的武器获得了强大的神器属性！"),
         .offset = above(250),
         .check = furnaceOpen,
         .onEntry = raised,
         .onExit =
             [this] {
                 // Guide mode is not set again here as in lowered: this is the last step, and
                 // advance ends the mode.
                 refreshTasks();
                 restore();
                 defaultExit();
             }},
    };
    // The order is the order of the stages, shop as 1 and furnace as 2. hasFinish compares with
    // maxStage, which must grow with this list.
    config_ = {shop, furnace};
}

// Showing and leaving

void ActivityGuide::show() {
    // At every boss win that opens a map: a step that is shown, or waits, is entered only once.
    if (stage_ <= 0 || !hasStep() || isBusy()) return;
    // Asked at each call and not once in the constructor, as the first-play tutorial may end and
    // the index may be reloaded while this guide lives.
    if (firstPlayRuns_() || game_.user.guideIndex < 0) return;
    // A closed gate leaves stage_ and step_ as they are, so a later call tries the same step
    // again.
    if (step().check && !step().check()) return;
    setGuiding(true);
    setLayerVisible(true);
    enter();
}

void ActivityGuide::advance() {
    // Within a stage the next step is shown at once. Leaving step 4 of the shop makes step_ 5,
    // which does not exist, so the guide turns to stage 2, step 1, hides its layer and waits for
    // another call to show.
    ++step_;
    if (hasStep()) return show();
    ++stage_;
    step_ = 1;
    restore();
    setLayerVisible(false);
    setGuiding(false);
}

void ActivityGuide::setGuiding(bool on) {
    game_.user.isGuiding = on;
}

void ActivityGuide::refreshTasks() {
    game_.services.get<CampaignService>().refreshtask();
}

void ActivityGuide::hideEndButton() {
    endButton().setVisible(false);
}

void ActivityGuide::reportProgress() {
    // The player information is loaded from the reply's handler, so that it is asked for only
    // after the server has taken the new index.
    const auto reload = [this](const tutorials::UpdateGuideIndex&) { game_.ledger.loadUinfo(); };
    request<tutorials::UpdateGuideIndex>({}, reload);
}

// The entries that open or wait

bool ActivityGuide::openShop() {
    // The shop opens only when its offers arrive, so the target cannot be pointed at yet. The text
    // is shown meanwhile, and the hand is placed once the first good's button exists.
    requestAlert<ShopOffers>({}, [this](const ShopOffers& offers) { switchTo(route::ShopUI{offers.stock}); });
    showText(step().text);
    waitFor([this] { return !step().button().expired(); },
            [this] {
                // The button is held weakly and may go again, so it is locked before use and the
                // hand is left out if that fails.
                if (const auto buy = step().button().lock()) point(*buy, Hand::Turned);
            });
    return false;
}

bool ActivityGuide::openFurnace() {
    raise();
    showText(step().text);
    setGuiding(true);
    switchTo(route::EquipRonglian{});
    // Looked up after the switch, as the smelt button belongs to the furnace. There is no wait
    // here as in openShop: a missing button goes straight to missTarget.
    const auto smelt = step().button().lock();
    if (!smelt) return missTarget();
    point(*smelt, Hand::Plain);
    return false;
}

bool ActivityGuide::waitForSmelt() {
    raise();
    showText(step().text);
    setGuiding(true);
    // The wait is for the smelting to be done, not for the button to appear: the hand must not
    // point to the bag before there is a piece to find in it.
    waitFor([this] { return game_.services.get<FurnaceService>().isGuidedSmeltDone(); },
            [this] {
                if (const auto bag = step().button().lock()) point(*bag, Hand::Plain);
            });
    return false;
}

} // namespace ember
