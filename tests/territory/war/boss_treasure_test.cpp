/*
 * Checks the reports of boss fights and treasure events that open from the war log. Each test puts
 * a single entry into the log, taps it and reads the report; dig() does so for treasure events.
 * Buttons in a report then start a replay, which hides the report until the fight ends, or send a
 * choice whose result shows in the stores, the bag and the report. Several tests open one report
 * after another to prove that nothing is carried over.
 */
#include "contracts/throne_war.h"
#include "engine/widgets/rich_text.h"
#include "model/item_store.h"
#include "sandbox/rules/war_reports.h"
#include "territory/war/war_fixture.h"

namespace ember {
namespace {

using Json = sandbox::Json;

class BossTreasure : public WarTest {
protected:
    Ui boss() { return dialog("ThroneReportBoss"); }
    Ui treasure() { return dialog("ThroneTreasureReport"); }
    /// The treasure report of one event, from the log.
    void dig(Json entry) {
        // The key is spelled as the log entries spell it. The entry is taken by value, so the
        // caller's copy stays as it was.
        entry["reavealType"] = "baozang";
        tapOnlyEntry(std::move(entry));
        ASSERT_TRUE(isOpen("ThroneTreasureReport"));
    }
};

TEST_F(BossTreasure, ABossFightShowsItsOutcomeHostilityRewardAndSurvivors) {
    // The survivors come as one text: a heading, then name|flag pairs parted by commas. Flag 0
    // reads as hurt and 1 as survived. The second reward has no count and is shown as x1.
    tapOnlyEntry({{"reavealType", "BossAttack"},
                  {"result", 0},
                  {"bossid", 3},
                  {"hate", -2},
                  {"x", 12},
                  {"y", 40},
                  {"itemid", 19},
                  {"count", 3},
                  {"itemid2", 8},
                  {"alive1", "存活名单铁卫|0,游侠|1"}});
    EXPECT_EQ(boss().label("lbl_outcome").text(), "失败");
    EXPECT_EQ(color("lbl_outcome"), (Color{255, 0, 0}));
    EXPECT_EQ(boss().label("lbl_boss").text(), "Boss幸存,敌意-2");
    EXPECT_EQ(text("lbl_title"), "进攻报告(X:12 Y:40)");
    EXPECT_EQ(boss().label("lbl_units").text(), "进攻兵力:");
    EXPECT_EQ(boss().image("img_reward1").picture(), "res/ui/icon/icon_13.png");
    EXPECT_EQ(boss().label("lbl_reward1").text(), "x3");
    EXPECT_EQ(boss().image("img_reward2").picture(), "res/ui/icon/icon_20.png");
    EXPECT_EQ(boss().label("lbl_reward2").text(), "x1");
    EXPECT_THAT(column("ThroneReportBoss", "list_units", "lbl_state"), ElementsAre("受伤", "幸存"));
    EXPECT_EQ(color("受伤"), (Color{255, 0, 0}));
    // The first tap closes the report and the second the log beneath it.
    tap("btn_close");
    tap("btn_close");

    // The hited field turns the report into one of a defence. With no itemid and an itemid2 of 0
    // there is no reward, so the whole panel is hidden.
    tapOnlyEntry({{"reavealType", "BossAttack"}, {"result", 1}, {"hate", 5}, {"hited", 1}, {"itemid2", 0}});
    EXPECT_EQ(boss().label("lbl_boss").text(), "Boss死亡,敌意+5");
    EXPECT_EQ(text("lbl_title"), "防御报告");
    EXPECT_EQ(boss().label("lbl_boss_caption").text(), "防御Boss:");
    EXPECT_EQ(boss().label("lbl_units").text(), "防御兵力:");
    EXPECT_FALSE(boss().node("pnl_reward").isVisible());
    EXPECT_EQ(list("ThroneReportBoss", "list_units").rowCount(), 0u) << "nothing of the earlier report";
    tap("btn_close");
    tap("btn_close");

    // An itemid that is present but 0 still gives a reward, shown with the icon of item 1, while
    // an itemid2 of 0 means no second reward.
    tapOnlyEntry({{"reavealType", "BossAttack"}, {"result", 1}, {"itemid", 0}, {"count", 7}, {"itemid2", 0}});
    EXPECT_EQ(boss().image("img_reward1").picture(), "res/ui/icon/icon_01.png") << "below 1 counts as 1";
    EXPECT_FALSE(boss().node("img_reward2").isVisible());
}

TEST_F(BossTreasure, ABossReplayPlaysOverTheHiddenReport) {
    tapOnlyEntry({{"reavealType", "BossAttack"}, {"bossid", 2}, {"logid", 808}});
    // Earlier requests are dropped so that the next check sees only what the replay button sends.
    forgetRequests();
    tap("btn_replay");
    EXPECT_THAT(sent("getBossReplay"), ElementsAre("[808]"));
    // The fight starts only after the reply has come, so the test waits for it before looking at
    // the hidden report.
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().isRunning(); }));
    EXPECT_FALSE(root("ThroneReportBoss").isVisible());
    finishFight();
    EXPECT_TRUE(root("ThroneReportBoss").isVisible());
}

TEST_F(BossTreasure, EveryEventTellsItsStoryAndResult) {
    // The sandbox supplies the sample events; the trace names the one that fails.
    for (const Json& event : sandbox::treasureSamples(player(), {70, 120})) {
        SCOPED_TRACE(event.dump());
        dig(event);
        // A search from position 0 that finds position 0 means that the title begins with this
        // text.
        EXPECT_EQ(text("lbl_title").rfind("触发事件:", 0), 0u);
        EXPECT_FALSE(treasure().rich("rich_story").runs().empty());
        // Events 9 and 3 offer the player something and use the panel with the button. The others
        // only state a result in the label.
        const bool offer = event["eventid"] == 9 || event["eventid"] == 3;
        EXPECT_EQ(treasure().node("pnl_result").isVisible(), offer);
        EXPECT_EQ(treasure().node("lbl_result").isVisible(), !offer);
        EXPECT_EQ(treasure().node("btn_replay").isVisible(), event["eventid"] == 6);
        tap("btn_close");
    }
    EXPECT_THAT(problems(), IsEmpty());

    // The replay button of the fight is gone from the next report.
    dig({{"eventid", 6}, {"iswin", 0}, {"uname", "狂斧"}});
    EXPECT_EQ(treasure().label("lbl_result").text(), "触发事件，地下竞技场。战斗失败，狂斧死亡");
    EXPECT_TRUE(treasure().node("btn_replay").isVisible()) << "won or lost";
    tap("btn_close");
    dig({{"eventid", 5}, {"count", 300}});
    EXPECT_FALSE(treasure().node("btn_replay").isVisible());
    EXPECT_EQ(treasure().label("lbl_result").text(), "获得粮食x300");
}

TEST_F(BossTreasure, TheOldMansAidCostsFoodAndClosesTheReport) {
    // A choice already made shows its result as plain text and takes the button away.
    dig({{"eventid", 9}, {"choose", 1}});
    EXPECT_EQ(treasure().label("lbl_result").text(), "送予老人10w粮食，获得1000声望");
    EXPECT_FALSE(treasure().node("btn_action").isVisible());
    tap("btn_close");

    // The food is set on both sides, because the sandbox decides by its own stores and the client
    // shows its own count.
    sandbox::stateOf<sandbox::Stores>(player()).food = 250'000;
    game().user.throneRes.food = 250'000;
    dig({{"eventid", 9}, {"logid", "41"}, {"order", 41}});
    EXPECT_EQ(treasure().button("btn_action").title(), "援助");
    // The refusal answers the first tap only. The report stays open after it, and the second tap
    // reaches the sandbox, which takes 100000 of the 250000.
    refuse("changeBaoZangItem", "粮食不足");
    tap("btn_action");
    settle();
    EXPECT_THAT(toasts(), Contains("粮食不足"));
    EXPECT_TRUE(isOpen("ThroneTreasureReport"));
    forgetRequests();
    tap("btn_action");
    settle();
    // The entry holds logid as text and must be answered with text; sending the number 41 would
    // fail this check.
    EXPECT_THAT(sent("changeBaoZangItem"), ElementsAre("[\"41\"]")) << "the id goes back as it came";
    EXPECT_THAT(toasts(), Contains("送予老人10万粮食，获得1000声望"));
    EXPECT_EQ(game().user.throneRes.food, 150'000);
    EXPECT_EQ(text("lbl_wheat"), "150000");
    EXPECT_FALSE(isOpen("ThroneTreasureReport"));
    EXPECT_EQ(sandbox::stateOf<sandbox::Stores>(player()).food, 150'000);
}

TEST_F(BossTreasure, TheDwarvesPieceIsClaimedOnceIntoTheBag) {
    // A lost fight names the piece that would have been won but offers no button.
    dig({{"eventid", 3}, {"iswin", 0}, {"count", 11005}});
    EXPECT_NE(treasure().label("lbl_result").text().find("本应从矮人处获得装备"), std::string::npos);
    EXPECT_FALSE(treasure().node("btn_action").isVisible());
    tap("btn_close");

    // An already claimed piece keeps its button, but disabled and with the claimed title.
    dig({{"eventid", 3}, {"iswin", 1}, {"choose", 1}, {"count", 11005}});
    EXPECT_EQ(treasure().button("btn_action").title(), "已领取");
    EXPECT_FALSE(treasure().button("btn_action").isEnabled());
    tap("btn_close");

    dig({{"eventid", 3}, {"iswin", 1}, {"count", 11005}});
    // The runs are held by reference to the widget, so they are read before the claim changes the
    // report.
    const Runs& offer = treasure().rich("rich_result").runs();
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(offer[0].text, "获得装备  ");
    EXPECT_FALSE(offer[1].text.empty());
    const std::size_t pieces = game().items.userEquips().size();
    tap("btn_action");
    settle();
    // Exactly one piece is added, and the open report turns to the claimed state without being
    // reopened.
    EXPECT_EQ(game().items.userEquips().size(), pieces + 1);
    EXPECT_EQ(treasure().button("btn_action").title(), "已领取");
    EXPECT_FALSE(treasure().button("btn_action").isEnabled());
}

TEST_F(BossTreasure, TheArenaFightReplaysLikeTheOthers) {
    dig({{"eventid", 6}, {"iswin", 1}, {"logid", 909}});
    forgetRequests();
    tap("btn_replay");
    // The arena has its own replay command, apart from the one of the boss reports, but hides and
    // restores its report in the same way.
    EXPECT_THAT(sent("getBZBossReplay"), ElementsAre("[909]"));
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().isRunning(); }));
    EXPECT_FALSE(root("ThroneTreasureReport").isVisible());
    finishFight();
    EXPECT_TRUE(root("ThroneTreasureReport").isVisible());
}

} // namespace
} // namespace ember
