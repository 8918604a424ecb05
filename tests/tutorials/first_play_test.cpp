/*
 * Walks a newcomer through the first-play tutorial by tapping widgets, and checks where the hand
 * points, which commands go out and which stage the sandbox player's record keeps. The fixture
 * logs in, and its helpers play the first stage, log out and in again, or check that the screen is
 * free. The record's guide number ties the tests together: addGuidestep moves it on, and the next
 * login picks the tutorial up from it. Other tests disturb that path with delayed replies,
 * refusals and logouts in mid-stage.
 */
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

/// A new player, led by the first-play tutorial.
class FirstPlay : public ClientTest {
protected:
    void SetUp() override {
        start("newcomer");
        letHeroFight();
    }

    /// Whether the tutorial's hand points at that widget now.
    bool pointsAt(const std::string& target) {
        const auto pointer = find("guide_pointer");
        if (!pointer) return false;
        const auto box = widget(target).box;
        // The tip is the corner of the pointer's box with the smallest x and the largest y, and
        // the target's edges count as inside. A pointer box at (100, 200) sized 50 by 60 has its
        // tip at (100, 260).
        const Vec2 tip{pointer->box.x, pointer->box.y + pointer->box.height};
        return tip.x >= box.x && tip.x <= box.x + box.width && tip.y >= box.y && tip.y <= box.y + box.height;
    }

    /// The tutorial's reports since they were last asked for: "onMissionBegin newPlayerGuide_1_1".
    Texts tutorialReports() {
        Texts told;
        for (const AnalyticsReport& report : analytics()) {
            const std::string& method = report.method;
            if (method.starts_with("onMission")) told.push_back(method + " " + report.arguments.at(0).text());
            if (method == "PlatformCompleteTutorial") told.push_back(method);
        }
        return told;
    }

    // The hand's return is the sign that a weapon has dropped, so call this only while the hand is
    // hidden, or it passes at once. A failed ASSERT leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void awaitWeapon() {
        ASSERT_TRUE(waitUntil([this] { return shows("guide_pointer"); }, 300)) << "no weapon dropped";
    }

    void playFirstStage() {
        tap("btn_battle");
        ASSERT_NO_FATAL_FAILURE(awaitWeapon());
        tap("btn_equip");
        tap("equip_1");
        tap("btn_sell");
        wait(1);
    }

    // Changes made to player() beforehand survive the new login, which is how a test picks the
    // stage to resume.
    void logOutAndIn() {
        game().services.get<ShellService>().doExitGame();
        wait(1);
        start("newcomer");
        letHeroFight();
    }

    /// The tutorial has let go: nothing is dimmed, and the layer is back beneath the dialogs.
    void expectLetGo() {
        EXPECT_FALSE(shows("Image_8"));
        EXPECT_FALSE(shows("pnl_dim"));
        EXPECT_FALSE(shows("guide_pointer"));
        EXPECT_EQ(game().services.get<ShellService>().getBottomButton("btn_battle").lock()->globalOrder(), 0);
        EXPECT_EQ(kit().stage.scene().find("newPlayerGuide")->zOrder(), 9);
        EXPECT_NO_THROW(Driver::tap("btn_main"));
    }
};

// The three stages have 4, 3 and 4 steps. The end of each stage sends one addGuidestep, so the
// kept stage goes from 1 to 2, 3 and 4, while exitNewPlayerGuide stays unsent because the tutorial
// was not broken off.
TEST_F(FirstPlay, ANewPlayerIsLedThroughElevenStepsByTapsOnTheTargetsAlone) {
    EXPECT_TRUE(pointsAt("btn_battle"));
    EXPECT_ANY_THROW(Driver::tap("btn_main")) << "the dimmer covers all but the target";
    tap("btn_battle");
    EXPECT_EQ(screen(), "battleUI");
    EXPECT_THAT(sent("sendWelcomeMail"), ElementsAre("{}"));

    EXPECT_TRUE(shows("请等待战斗完成..."));
    EXPECT_FALSE(shows("guide_pointer"));
    Driver::tap("btn_equip");
    settle();
    EXPECT_EQ(screen(), "equipUI") << "while it waits, the tutorial leaves the game to the player";
    EXPECT_FALSE(shows("guide_pointer"));
    tap("btn_battle");
    ASSERT_TRUE(waitUntil([this] { return shows("guide_pointer"); }, 300)) << "no weapon dropped";
    EXPECT_TRUE(pointsAt("btn_equip"));
    tap("btn_equip");
    EXPECT_TRUE(pointsAt("equip_1"));
    tap("equip_1");
    EXPECT_TRUE(isOpen("BagSelect"));
    tap("btn_sell");
    wait(1);
    EXPECT_EQ(game().items.worn(hero, etype::weapon) != nullptr, true);
    EXPECT_THAT(sent("addGuidestep"), ElementsAre("{}"));
    EXPECT_EQ(player().guide, 2);

    EXPECT_TRUE(pointsAt("btn_battle"));
    tap("btn_battle");
    EXPECT_TRUE(pointsAt("Button_battleSwitchMap"));
    tap("Button_battleSwitchMap");
    EXPECT_TRUE(pointsAt("btn_boss"));
    tap("btn_boss");
    settle();
    // The second stage is kept as soon as the boss fight starts, not when it is won. The wait for
    // the result already belongs to step 3_1.
    EXPECT_EQ(player().guide, 3);
    EXPECT_TRUE(shows("请等待战斗完成..."));
    EXPECT_FALSE(shows("Image_8"));
    ASSERT_TRUE(waitUntil([this] { return shows("点击屏幕继续..."); }, 300));
    EXPECT_FALSE(shows("guide_pointer"));
    tap("battle_result");
    wait(1);
    EXPECT_EQ(game().user.bossesKilled(), 1);

    EXPECT_TRUE(pointsAt("Button_growth"));
    tap("Button_growth");
    ASSERT_TRUE(waitUntil([this] { return shows("guide_pointer"); }, 5));
    EXPECT_TRUE(pointsAt("btn_getmr"));
    const Amount coins = game().user.ucoin;
    tap("btn_getmr");
    wait(1);
    EXPECT_GT(game().user.ucoin, coins);

    EXPECT_TRUE(pointsAt("Button_end"));
    EXPECT_EQ(picture("Button_end"), "res/ui/button2/btn_25.png");
    // The farewell starts the game's music, whatever plays before it.
    engine().audio.stopMusic();
    tap("Button_end");
    settle();
    EXPECT_EQ(player().guide, 4);
    EXPECT_THAT(sent("addGuidestep"), ElementsAre("{}", "{}", "{}"));
    EXPECT_FALSE(shows("Image_8"));
    EXPECT_FALSE(shows("pnl_dim"));
    EXPECT_THAT(sent("exitNewPlayerGuide"), IsEmpty());

    // Each step began and was completed, in order; then the platform heard the end and the music changed.
    Texts expected;
    // Eleven steps with two reports each, and the platform's closing one, make 23 entries. The
    // match is exact, so a repeated, missing or misplaced report fails.
    for (const char* step : {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "3_1", "3_2", "3_3", "3_4"}) {
        expected.push_back(std::string("onMissionBegin newPlayerGuide_") + step);
        expected.push_back(std::string("onMissionComplete newPlayerGuide_") + step);
    }
    expected.push_back("PlatformCompleteTutorial");
    EXPECT_THAT(tutorialReports(), testing::ElementsAreArray(expected));
    EXPECT_EQ(engine().audio.music(), "res/sound/bg2.mp3");
}

/// On the smallest phone, the bubble that waits for the first weapon leaves the first victory's rewards in
/// sight.
class FirstPlayOnASmallPhone : public ClientTest {
protected:
    FirstPlayOnASmallPhone() : ClientTest({.size = {640, 960}}) {}
};

TEST_F(FirstPlayOnASmallPhone, TheFirstVictorysRewardsStandClearOfTheBubble) {
    start("newcomer");
    letHeroFight();
    tap("btn_battle");
    ASSERT_TRUE(waitUntil([this] { return shows("Image_prize1"); }, 300)) << "no fight was won";
    // Measured once the rewards show, because an overlap matters only while both are on the
    // screen.
    const Rect bubble = widget("Image_8").box;
    for (const char* part : {"Image_prize1", "Label_prize1", "Image_result"}) {
        EXPECT_TRUE(widget(part).box.intersection(bubble).empty()) << part;
    }
}

TEST_F(FirstPlay, NoStepIsSkippedByASecondTapWhileTheStageIsBeingKept) {
    ASSERT_NO_FATAL_FAILURE(playFirstStage());
    EXPECT_TRUE(pointsAt("btn_battle"));
    tap("btn_battle");
    tap("Button_battleSwitchMap");
    // The late reply leaves a gap between the tap on the boss and the start of step 3_1, in which
    // the tutorial may neither point nor dim.
    wire().delay("addGuidestep", 2);
    tap("btn_boss");
    EXPECT_FALSE(shows("guide_pointer"));
    EXPECT_FALSE(shows("pnl_dim")) << "no target, so nothing swallows the touches";
    ASSERT_TRUE(waitUntil([this] { return shows("点击屏幕继续..."); }, 300));
    EXPECT_TRUE(shows("guide_pointer") || shows("pnl_dim"));
    tap("battle_result");
    wait(1);
    EXPECT_TRUE(pointsAt("Button_growth")) << "the result's tap left step 3.1 and no more";

    // With this reply held back, the claim button cannot be pointed at yet, so the second tap on
    // Button_growth falls between two steps.
    wire().delay("getGiftInfoNew", 1);
    tap("Button_growth");
    tap("Button_growth");
    ASSERT_TRUE(waitUntil([this] { return shows("guide_pointer"); }, 5));
    EXPECT_TRUE(pointsAt("btn_getmr")) << "the second tap did not skip the claim";
}

TEST_F(FirstPlay, ARefusedStageOrExitLetsGoOfTheScreen) {
    struct Case {
        const char* refused;
        /// Without a weapon in the picker, step 1.4 has no target and the tutorial gives up.
        bool emptyPicker;
        const char* toast;
        int storedStage;
    };
    // In the first row giving up is itself refused, so stage 1 stays. In the second the exit is
    // accepted and stage 4 is kept, the same value as after a finished tutorial. In the third the
    // weapon is put on, but the next stage is refused and 1 stays again.
    const Case cases[] = {{"exitNewPlayerGuide", true, "不行", 1},
                          {"", true, "很抱歉，新手引导发生了一些错误。", 4},
                          {"addGuidestep", false, "不行", 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.toast);
        // The row before may have left stage 4, from which no tutorial would start.
        player().guide = 1;
        logOutAndIn();
        tap("btn_battle");
        ASSERT_NO_FATAL_FAILURE(awaitWeapon());
        tap("btn_equip");
        if (each.emptyPicker) {
            // The loop runs over a copy of the map, since removing a piece from the bag would
            // otherwise change the container under the iterator.
            for (const auto& [eid, piece] : std::map(game().items.userEquips()))
                if (piece->etype == etype::weapon) game().items.removeEquipFromBag(eid);
        }
        if (*each.refused) refuse(each.refused, "不行");
        tap("equip_1");
        if (!each.emptyPicker) tap("btn_sell");
        wait(1);
        // An untouched picker may still be open here, and expectLetGo needs btn_main within reach.
        kit().dialogs.closeDialog("BagSelect");
        expectLetGo();
        EXPECT_THAT(toasts(), Contains(each.toast));
        EXPECT_EQ(player().guide, each.storedStage);
    }
}

TEST_F(FirstPlay, LeavingResumesTheKeptStageFromItsFirstStepButNeverTheLast) {
    tap("btn_battle");
    logOutAndIn();
    EXPECT_TRUE(pointsAt("btn_battle"));
    EXPECT_THAT(texts(), Contains(HasSubstr("欢迎来到余烬守望")));

    ASSERT_NO_FATAL_FAILURE(playFirstStage());
    // This tap completes only step 2_1, so the record still says 2 and the login starts again with
    // the call to fight the boss.
    tap("btn_battle");
    logOutAndIn();
    EXPECT_TRUE(pointsAt("btn_battle"));
    EXPECT_THAT(texts(), Contains("你已经变强了，去击败BOSS吧！"));
    tap("btn_battle");
    tap("Button_battleSwitchMap");
    tap("btn_boss");
    settle();
    EXPECT_EQ(player().guide, 3);

    // The record says 3, yet no tutorial runs: a player who leaves during the last stage is not
    // led through the rest of it.
    logOutAndIn();
    EXPECT_FALSE(shows("Image_8"));
    EXPECT_FALSE(shows("pnl_dim"));
    EXPECT_FALSE(game().services.get<TutorialService>().isNewPlayerGuideRunning());
}

} // namespace
} // namespace ember
