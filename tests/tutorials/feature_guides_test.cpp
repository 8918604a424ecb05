#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/world.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A player past the first-play tutorial, with the shop open and its guide still to come.
class FeatureGuides : public ClientTest {
protected:
    void SetUp() override {
        start("mid");
        player().guideIndex = player().guideIndex2 = 1;
        player().ucoin = 100000;
        game().services.get<ShellService>().doExitGame();
        wait(1);
        start("mid");
    }

    int pointers() {
        const auto shown = widgets();
        return static_cast<int>(
            std::ranges::count(shown, std::string("guide_pointer"), &drive::Widget::name));
    }

    TutorialService& guides() { return game().services.get<TutorialService>(); }
};

TEST_F(FeatureGuides, TheShopGuideLeadsToTheWeaponAndIsEnteredOnceHoweverOftenItIsShown) {
    EXPECT_FALSE(shows("Image_8")) << "hidden until a boss win shows it";
    guides().showActivityGuide();
    guides().showActivityGuide();
    EXPECT_EQ(pointers(), 1);
    EXPECT_TRUE(game().user.isGuiding);
    EXPECT_TRUE(shows("主城的商店里出售稀有装备，快去看看吧！"));
    tap("btn_main");
    guides().showActivityGuide();
    EXPECT_EQ(pointers(), 1);
    tap("img_shop");
    ASSERT_TRUE(waitUntil([this] { return screen() == "shopUI" && shows("guide_pointer"); }, 5));
    guides().showActivityGuide();
    EXPECT_EQ(pointers(), 1) << "a step that waited is not entered again";
    const auto pieces = game().items.userEquips().size();
    tap("btn_buy");
    wait(1);
    EXPECT_EQ(game().items.userEquips().size(), pieces + 1);
    EXPECT_THAT(sent("updateGuideIndex"), ElementsAre("{}"));
    EXPECT_EQ(game().user.guideIndex, 2) << "the player information that follows brings the next guide";

    EXPECT_EQ(picture("Button_end"), "res/ui/button2/btn_25.png");
    tap("Button_end");
    EXPECT_FALSE(shows("Image_8"));
    EXPECT_FALSE(game().user.isGuiding);
    guides().showActivityGuide();
    EXPECT_TRUE(shows("你已经攒了很多用不上的装备，把它们熔炼掉吧！"))
        << "past the furnace's gate, its guide is next";
}

TEST_F(FeatureGuides, NoGuideShowsWhileTheyAreSwitchedOffOrTheFirstTutorialRuns) {
    player().guideIndex2 = 2;
    game().services.get<ShellService>().doExitGame();
    wait(1);
    start("mid");
    game().services.get<ShellService>().activityGuide();
    EXPECT_FALSE(shows("Image_8"));
}

TEST_F(FeatureGuides, TheSmeltingGuideWaitsForItsTargetToShowAndLeadsIntoTheBag) {
    player().guideIndex = 2;
    game().services.get<ShellService>().doExitGame();
    wait(1);
    start("mid");
    guides().showActivityGuide();
    EXPECT_TRUE(shows("你已经攒了很多用不上的装备，把它们熔炼掉吧！"));
    EXPECT_FALSE(shows("pnl_dim")) << "its target is on a screen that does not show";
    tap("btn_battle");
    wait(1);
    EXPECT_TRUE(shows("pnl_dim"));
    tap("Button_battleSetting");
    EXPECT_EQ(screen(), "bagUI");
    EXPECT_TRUE(game().user.isGuiding);
    EXPECT_EQ(pointers(), 1);
}

/// A player who has passed the shop's guide, one boss short of the furnace, with a weapon on and coins enough
/// to pass an artifact's attribute to it.
class FurnaceGuide : public ClientTest, public testing::WithParamInterface<Size> {
protected:
    FurnaceGuide() : ClientTest({.size = GetParam()}) {}

    void SetUp() override {
        start("mid");
        sandbox::Player& me = player();
        me.guideIndex = 2;
        me.guideIndex2 = 1;
        me.umid = me.nowmid = 16;
        me.ucoin = 10'000'000;
        game().services.get<ShellService>().doExitGame();
        wait(1);
        start("mid");
    }

    /// The control that the guide's hand points at now.
    drive::Widget lifted() {
        const auto pointer = find("guide_pointer");
        if (!pointer) throw std::runtime_error("the guide points at nothing");
        const auto shown = widgets();
        const auto target = std::ranges::find(shown, pointer->node->parent(),
                                              [](const drive::Widget& each) { return each.node.get(); });
        if (target == shown.end()) throw std::runtime_error("the guide points at something hidden");
        return *target;
    }

    /// A real touch on the middle of the lifted control, which lies on the screen with the bubble, while the
    /// rest of the screen is out of reach.
    void tapLifted() {
        const drive::Widget target = lifted();
        EXPECT_TRUE(isOnScreen(target.box)) << target.name;
        EXPECT_EQ(target.inView, target.box) << target.name << " is cut";
        EXPECT_TRUE(isOnScreen(widget("Image_8").box)) << "the bubble of " << target.name;
        if (shows("btn_main") && target.name != "btn_main") {
            EXPECT_ANY_THROW(Driver::tap("btn_main")) << "the dimmer covers all but " << target.name;
        }
        EXPECT_THAT(problems(), IsEmpty()) << target.name;
        const Rect box = target.box;
        touch({box.x + box.width / 2, box.y + box.height / 2});
        settle();
    }

    bool isOnScreen(const Rect& box) {
        const Size window = GetParam();
        return box.x >= 0 && box.y >= 0 && box.x + box.width <= window.width &&
               box.y + box.height <= window.height;
    }

    /// The guide has no more to say, and lets go of the screen.
    void expectLetGo() {
        EXPECT_FALSE(shows("Image_8"));
        EXPECT_FALSE(shows("pnl_dim"));
        EXPECT_FALSE(shows("guide_pointer"));
        EXPECT_FALSE(game().user.isGuiding);
        EXPECT_EQ(kit().stage.scene().find("newActivityGuide")->zOrder(), 8);
    }

    /// The boss of the map that opens the furnace, beaten, and its result closed.
    void winTheBoss() {
        tap("btn_battle");
        tap("Button_battleSwitchMap");
        tap("btn_boss");
        ASSERT_TRUE(waitUntil([this] { return shows("battle_result"); }, 300));
        tap("battle_result");
        wait(1);
    }
    /// The guided smelt of the boss's drop, through the guide's taps, to the guide's next step.
    void winTheBossAndSmeltItsDrop() {
        ASSERT_NO_FATAL_FAILURE(winTheBoss());
        for (const char* step : {"Button_battleSetting", "btn_ronglian", "btn_ronglian"}) {
            ASSERT_EQ(lifted().name, step);
            tapLifted();
        }
        ASSERT_TRUE(waitUntil([this] { return shows("guide_pointer"); }, 5));
    }

    TutorialService& guides() { return game().services.get<TutorialService>(); }

    Equip guidedPiece() {
        for (const auto& [eid, piece] : game().items.userEquips())
            if (piece->isguiding) return piece;
        return nullptr;
    }
};

TEST_P(FurnaceGuide,
       TheBossThatOpensTheFurnaceLeadsThroughTheSmeltToAnInheritedArtifactByTapsOnTheTargetsAlone) {
    ASSERT_NO_FATAL_FAILURE(winTheBoss());
    const Equip dropped = guidedPiece();
    ASSERT_NE(dropped, nullptr) << "the boss's drop is the piece to smelt";
    EXPECT_EQ(player().pieces.at(dropped->eid).isguiding, 1);

    // Into the bag, and from it into the furnace.
    EXPECT_TRUE(shows("你已经攒了很多用不上的装备，把它们熔炼掉吧！"));
    EXPECT_EQ(lifted().name, "Button_battleSetting");
    EXPECT_TRUE(game().user.isGuiding);
    tapLifted();
    EXPECT_EQ(screen(), "bagUI");
    EXPECT_EQ(lifted().name, "btn_ronglian");
    tapLifted();
    EXPECT_EQ(screen(), "EquipRonglian");

    // The smelt, in guide mode: the dropped piece alone, with no question asked.
    EXPECT_TRUE(shows("熔炼能获得熔炼值，还有机会得到更高品质的装备。"));
    EXPECT_EQ(lifted().name, "btn_ronglian");
    forgetRequests();
    tapLifted();
    EXPECT_TRUE(shows("恭喜，你熔炼出了一件神器！"));
    EXPECT_FALSE(shows("guide_pointer")) << "the bag button waits for the smelt";
    EXPECT_FALSE(shows("pnl_dim"));
    guides().showActivityGuide();
    EXPECT_FALSE(shows("guide_pointer")) << "a step that waits is not entered again";
    wait(2);
    EXPECT_THAT(sent("delEquipnew"), ElementsAre("[\"" + toText(dropped->eid) + "\",true]"));
    ASSERT_TRUE(waitUntil([this] { return shows("guide_pointer"); }, 3));
    EXPECT_EQ(lifted().name, "btn_bag");
    const Equip artifact = guidedPiece();
    ASSERT_NE(artifact, nullptr);
    EXPECT_TRUE(artifact->isAdvEquip());
    EXPECT_NE(artifact->ejob, game().user.ujob)
        << "an artifact of another job, whose attribute is what it offers";
    tapLifted();
    EXPECT_EQ(screen(), "bagUI");
    EXPECT_THAT(sent("updateGuideIndex"), ElementsAre("{}"));
    EXPECT_THAT(sent("getUinfo"), ElementsAre("{}"));
    EXPECT_EQ(game().user.guideIndex, 3);
    EXPECT_EQ(player().pieces.at(artifact->eid).isguiding, 0)
        << "past the guides, no piece is guided at the next entry";

    // The artifact's card, its inheritance, the hero's weapon to receive it.
    const std::string inheritLine = "这件神器是其他职业的，但它的神器属性可以传承给你的武器。";
    EXPECT_TRUE(shows(inheritLine));
    EXPECT_EQ(lifted().name, "bag_item");
    tapLifted();
    EXPECT_TRUE(isOpen("EquipDetail"));
    EXPECT_EQ(lifted().name, "btn_sq_pass");
    tapLifted();
    EXPECT_TRUE(isOpen("EquipChuancheng"));
    EXPECT_EQ(lifted().name, "item_img_main");
    tapLifted();
    EXPECT_TRUE(isOpen("BagSelect"));
    EXPECT_EQ(lifted().name, "bag_item_select");
    guides().showActivityGuide();
    EXPECT_EQ(lifted().name, "bag_item_select") << "nor one whose target is current";
    tapLifted();
    EXPECT_TRUE(isTicked("chk_box"));
    EXPECT_EQ(lifted().name, "btn_ok");
    tapLifted();
    EXPECT_TRUE(isOpen("EquipChuancheng"));
    EXPECT_TRUE(shows("恭喜，你的武器获得了强大的神器属性！"));
    EXPECT_EQ(lifted().name, "btn_do");
    const Equip weapon = game().items.worn(hero, etype::weapon);
    forgetRequests();
    tapLifted();
    wait(1);
    EXPECT_THAT(sent("transAdvp"),
                ElementsAre("[" + toText(artifact->eid) + "," + toText(weapon->eid) + "]"));
    EXPECT_TRUE(game().items.worn(hero, etype::weapon)->isAdvEquip());
    expectLetGo();
    guides().showActivityGuide();
    EXPECT_FALSE(shows("Image_8")) << "both guides are done";
}

TEST_P(FurnaceGuide, APickerWithNothingToReceiveTheAttributeIsPassedOver) {
    ASSERT_NO_FATAL_FAILURE(winTheBossAndSmeltItsDrop());
    for (const char* step : {"btn_bag", "bag_item", "btn_sq_pass"}) {
        ASSERT_EQ(lifted().name, step);
        tapLifted();
    }
    // Every other weapon is an artifact already, so the picker lists none.
    for (const auto& [eid, piece] : game().items.userEquips())
        if (piece->etype == etype::weapon) piece->advp = 13;
    ASSERT_EQ(lifted().name, "item_img_main");
    tapLifted();
    EXPECT_TRUE(isOpen("BagSelect"));
    EXPECT_EQ(lifted().name, "btn_ok") << "the best row is passed over";
    tapLifted();
    EXPECT_EQ(lifted().name, "btn_do");
    tapLifted();
    EXPECT_THAT(toasts(), Contains("请选择要传承到哪件装备"));
    EXPECT_FALSE(isOpen("EquipChuancheng"));
    expectLetGo();
}

TEST_P(FurnaceGuide, WithoutAGuidedPieceInTheBagItsStepIsPassedOver) {
    ASSERT_NO_FATAL_FAILURE(winTheBossAndSmeltItsDrop());
    ASSERT_EQ(lifted().name, "btn_bag");
    // The artifact has left the bag, or lost its mark, before the bag opens.
    guidedPiece()->isguiding = 0;
    tapLifted();
    EXPECT_EQ(screen(), "bagUI");
    // With no cell to point at, the card, the inheritance and the picker are never reached: each step after
    // it finds no target either, and the guide lets go instead of pointing at nothing.
    expectLetGo();
    EXPECT_NO_THROW(Driver::tap("btn_main"));
    EXPECT_THAT(sent("exitNewPlayerGuide"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, FurnaceGuide,
                         testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) {
                             return toText(size.param.width) + "x" + toText(size.param.height);
                         });

} // namespace
} // namespace ember
