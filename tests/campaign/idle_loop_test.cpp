/*
 * Tests the loop that lets the hero fight by himself: ask for a fight, play it, book its gains,
 * rest, ask again. `fight` builds the server's record and `answer` or `play` feeds it in; the
 * tests then watch the screen, the bag and the time until the next "pve" request. That time,
 * measured on the engine's clock by `awaitRequest`, is the main evidence of what the loop decided,
 * since each kind of ending has its own rest. Other tests interrupt the loop by a sale, another
 * screen, a return to the app or hours away, and check that a fight is still booked once.
 */
#include "features/campaign/idle_loop.h"

#include "campaign_test.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/campaign/idle_figures.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "sandbox/chat/server.h"

namespace ember {
namespace {

/// A won fight without steps that brings 7 stones. `figures` are further fields of its record.
std::string fight(int battleTime, const std::string& figures = R"("stat":"")",
                  const std::string& drops = "[]") {
    // The same role stands on both sides. Some tests edit the finished text by searching for
    // ",7,0,0,0," or for the last "[]", which is the list of items, so a change of the order here
    // must be followed there.
    const std::string role = R"({"name":"甲","job":0,"lv":1,"hp":9,"mp":0,"picindex":10001})";
    return R"([1,{"type":"pve","battletime":)" + toText(battleTime) + "," + figures + R"(,"log":[1,[[)" +
           role + "],[" + role + "]],[],10,20," + drops + ",7,0,0,0,[]]}]";
}

/// A reply of two million numbers, past what the client takes in.
std::string longList() {
    // The list is closed properly and would parse, so it is the size alone that makes it fail.
    std::string list = "[1,[";
    for (int number = 0; number < 2'200'000; ++number) list += "1,";
    return list + "1]]";
}

class IdleLoopTest : public CampaignTest {
protected:
    void SetUp() override { watch("mid"); }

    /// Lets the next request go out, with this answer.
    void answer(const std::string& payload) {
        // The reply has to be in place before the loop may ask. Requests are forgotten first, or
        // `awaitRequest` would take an earlier "pve" for the new one and return at once.
        // Afterwards the notice and the messages are cleared away, so that they do not cover what
        // a test looks at.
        replyWith("pve", payload);
        forgetRequests();
        letHeroFight();
        awaitRequest();
        settle();
        kit().dialogs.closeDialog("NoticeEvent");
        kit().messages.purgeMessages();
    }

    // Returns once the fight is over and the search for the next enemy shows, that is, in the
    // rest. A failed assertion ends just this helper and not the test that called it.
    void play(const std::string& payload) {
        answer(payload);
        ASSERT_TRUE(waitUntil([&] { return shows("Panel_searchEnemy"); }));
    }

    /// Gives the seconds that it took.
    double awaitRequest() {
        const double from = engine().clock.getSystemTime();
        // 70 seconds outlast the longest rest, which is 60. Callers must have forgotten earlier
        // requests, or the time comes out as nothing.
        EXPECT_TRUE(waitUntil([&] { return !sent("pve").empty(); }, 70));
        return engine().clock.getSystemTime() - from;
    }

    Amount stones() { return game().items.getItemCount(item::stones); }
};

TEST(IdleRules, RestsOutTheBattleTimeWithinBounds) {
    // The rest is what the battle time exceeds the time played, plus one second: 25 - 20 + 1 = 6.
    // It is at least 3, as for 10 and 20, and at most 60, even for a number that fits no integer
    // type.
    EXPECT_EQ(restAfterFight(25, 20), 6);
    EXPECT_EQ(restAfterFight(10, 20), 3);
    EXPECT_EQ(restAfterFight(1e300, 20), 60);
}

TEST(IdleRules, CountsTheWinsToAFullRateForAnyRate) {
    // Rates need not be whole or within 0 to 100: 99.5 still lacks one win, and a rate far below
    // zero counts like 0.
    const std::pair<double, int> cases[] = {{100, 0}, {99, 1},  {98, 2}, {95, 4},   {90, 6},
                                            {80, 8},  {50, 14}, {0, 19}, {99.5, 1}, {-1e18, 19}};
    for (const auto& [rate, wins] : cases) EXPECT_EQ(winsToFullRate(rate), wins) << rate;
}

TEST_F(IdleLoopTest, ShowsAndBooksAFightThenRestsOutItsTime) {
    const Amount before = stones();
    play(fight(20, R"("stat":"")", "[[2,1,55,0]]"));
    EXPECT_THAT(sent("pve"), ElementsAre("[" + toText(user().mapid) + "]"));
    EXPECT_EQ(stones(), before + 7);
    // One refresh of the player's figures follows a fight; later tests use this request to tell
    // that a fight has ended.
    EXPECT_EQ(sent("getUinfo").size(), 1u);
    EXPECT_EQ(picture("Image_result"), "res/ui/icon/icon_44.png");
    EXPECT_EQ(text("Label_prize4"), "售得55金");
    // Either second will do, as the countdown may have moved on before the text is read.
    EXPECT_THAT(text("Label_waitMessage"), testing::MatchesRegex("正在搜寻敌人 1[89]"));
    EXPECT_EQ(text("Label_winRate"), "胜率: (计算中) EXP:(计算中)");
    forgetRequests();
    // The fight has no steps and plays for about two seconds, so 20 - 2 + 1 leaves 19.
    EXPECT_NEAR(awaitRequest(), 19, 1.1);
}

TEST_F(IdleLoopTest, LongCaptionsOfSoldDropsStayApart) {
    play(fight(20, R"("stat":"")", "[[2,1,2670,0],[2,1,3360,0]]"));
    EXPECT_EQ(text("Label_prize5"), "售得3360金");
    // Positions are not compared here; captions that ran into each other would have to turn up
    // among the problems.
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(IdleLoopTest, EveryFailedRequestEndsInARest) {
    struct Failure {
        std::string body, message;
        double rest;
    };
    const std::string failed = "战斗出错，休息一下继续...";
    // A refusal inside a good reply is told in the server's words and costs 10 seconds, as does a
    // reply that cannot be read. A refusal of the whole reply, or none arriving, costs 30.
    const Failure failures[] = {{R"([1,[0,"太快了"]])", "太快了", 10},
                                {"<html>", failed, 10},
                                {R"([0,"维护"])", failed, 30},
                                {R"([3,"新版本",""])", failed, 30},
                                {"", "网络错误, 休息一下再试", 30},
                                // far longer than any fight, as the network refuses it
                                {longList(), "网络错误, 休息一下再试", 30}};
    // All the answers are queued beforehand, in order, because the loop goes on asking by itself
    // and each round below uses up one.
    for (const auto& each : failures) each.body.empty() ? wire().drop("pve") : wire().reply("pve", each.body);
    letHeroFight();
    for (const auto& [body, message, rest] : failures) {
        forgetRequests();
        settle();
        EXPECT_THAT(text("Label_waitMessage"), testing::StartsWith(message + " "));
        // The text is cut to 40 characters so that a failure does not print the list of millions.
        EXPECT_NEAR(awaitRequest(), rest + 0.4, 0.7) << body.substr(0, 40);
    }
}

TEST_F(IdleLoopTest, AFightThatCannotStartWaitsForItsAlert) {
    answer(R"([1,{"type":"pve","log":[]}])");
    forgetRequests();
    // Longer than the 30 seconds of the longest rest after an error, so silence here means that
    // the loop waits for the alert and not for the time.
    wait(40);
    EXPECT_THAT(sent("pve"), IsEmpty());
    EXPECT_THAT(problems(), Not(IsEmpty()));
    kit().stage.popScene();
    ASSERT_THAT(alert(), Contains("很抱歉，战斗错误"));
    tap("确定");
    EXPECT_NEAR(awaitRequest(), 4, 0.7);
}

TEST_F(IdleLoopTest, APrizeThatTheTablesLackIsBookedAndShownWithoutItsPicture) {
    const Amount before = stones();
    std::string unknownItem = fight(1);
    // The last "[]" of the record is its list of items; the empty lists before it have to stay as
    // they are.
    unknownItem.replace(unknownItem.rfind("[]"), 2, R"([{"itemid":987654,"count":1}])");
    answer(unknownItem);
    ASSERT_TRUE(waitUntil([&] { return stones() == before + 7; }));
    EXPECT_THAT(problems(), Contains("error: cfg_item has no row 987654"));
    game().items.setItemCount(987654, 0);
    forgetRequests();
    EXPECT_LT(awaitRequest(), 10) << "the loop rests as after any fight, not as after an error";
}

TEST_F(IdleLoopTest, ADropThatASaleByQualityTookWhileItsFightPlayedStaysOutOfTheBag) {
    const auto drop = [](EquipId eid, int quality) {
        return R"([1,{"eid":)" + toText(eid) + R"(,"ceid":62006,"etype":6,"star":)" + toText(quality) + "}]";
    };
    const auto stored = [this](EquipId eid) { return game().items.find(eid) != nullptr; };
    const Amount before = stones();
    // Both drops arrive with the record, but are stored when the fight ends. That leaves a span in
    // which a sale can take a piece that the bag does not hold yet.
    answer(fight(20, R"("stat":"")", "[" + drop(9001, star::blue) + "," + drop(9002, star::green) + "]"));
    open("bagUI");
    tap("btn_sellmul");
    replyWith("sellEquipByStar", "[1,50,0,1]");
    tap("btn_star_2");
    // The stones are booked with the drops, so an unchanged count proves that the sale fell into
    // that span.
    ASSERT_EQ(stones(), before) << "the sale came after the fight's end";
    replyWith("pve", fight(1, R"("stat":"")", "[" + drop(9003, star::blue) + "]"));
    // The sale may strike out just what had dropped by then. A blue piece from the next fight has
    // to stay, or one sale would go on swallowing drops.
    ASSERT_TRUE(waitUntil([&] { return stored(9003); }, 70)) << "a drop given after the sale is kept";
    EXPECT_FALSE(stored(9001));
    EXPECT_TRUE(stored(9002));
    // Two fights of 7 stones each: the piece that was sold does not cost its fight the other
    // gains.
    EXPECT_EQ(stones(), before + 14);
}

TEST_F(IdleLoopTest, BooksEachFightOnceWheneverTheAppReturns) {
    // Before the fight starts, while it plays, between its end and its finish, and in the rest.
    for (const double moment : {0.1, 0.8, 1.8, 2.25, 2.35, 4.0}) {
        const Amount before = stones();
        // A battle time of 50 would mean a long rest. The next request within 2.2 seconds
        // therefore shows that the return to the app cut it short.
        answer(fight(moment < 0.5 ? 1 : 50));
        wait(moment);
        forgetRequests();
        game().services.get<CampaignService>().onDeviceActive();
        // The next request is refused so that it brings no stones, which leaves the 7 below to the
        // interrupted fight alone.
        refuse("pve", "稍候");
        EXPECT_LT(awaitRequest(), moment < 0.5 ? 7 : 2.2) << moment;
        // Leaves time for a finish that is still pending, which could book the same fight a second
        // time.
        wait(3);
        EXPECT_EQ(stones(), before + 7) << moment;
    }
}

TEST_F(IdleLoopTest, FightsBehindAnotherScreenDrawNothingAndLeaveNothingBehind) {
    const std::function<std::size_t(const Node&)> count = [&](const Node& node) {
        std::size_t all = 1;
        for (const auto& child : node.children()) all += count(*child);
        return all;
    };
    // A line of the computer players would put a row on the screen's chat ticker meanwhile.
    server().chat->room.chatters.clear();
    // Shared ownership keeps the battle screen at hand while another one is in front, so that its
    // nodes can still be counted.
    const Ptr<Node> battle = share(*widget("Panel_searchEnemy").node->parent());
    play(fight(1));
    wait(3);
    const std::size_t nodes = count(*battle);

    open("bagUI");
    game().services.get<ShellService>().setBottomBarVisible(false); // its sparks move by themselves
    forgetRequests();
    awaitRequest();
    // Draws what opening the bag left to do; from here on each frame that asks for drawing is the
    // hidden fight's doing.
    engine().draw();
    for (int frame = 0; frame < 300; ++frame) {
        wait(frameTime);
        ASSERT_FALSE(kit().stage.needsDrawing()) << frame;
    }
    // Without this the quiet frames would prove nothing: a fight really was on behind the bag.
    ASSERT_TRUE(battle->find("fight_field"));
    ASSERT_TRUE(waitUntil([&] { return !sent("getUinfo").empty(); }, 200));
    for (int each = 0; each < 5; ++each) answer(fight(1));
    wait(3);
    // Counted after five further fights, so that even one node left behind by each would show.
    EXPECT_EQ(count(*battle), nodes);
}

TEST_F(IdleLoopTest, AStillDialogIsDrawnAgainOnlyWhereTheBarsIconMovesWhileTheHeroFights) {
    std::string bare = fight(3);
    bare.replace(bare.find(",7,0,0,0,"), 9, ",0,0,0,0,"); // nothing for the bag to show
    // More than a minute can use up, so no fight with stones from the sandbox gets in between.
    for (int each = 0; each < 20; ++each) replyWith("pve", bare);
    letHeroFight();
    open("bagUI");
    open("SoundInfo");
    const Rect button = widget("btn_battle").box;
    const Rect icon{button.x - 8, button.y - 8, button.width + 16, button.height + 16}; // its sparks stray
    engine().draw();
    int drawn = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        wait(frameTime);
        if (!kit().stage.needsDrawing()) continue;
        const auto stale = kit().stage.staleAreas();
        // No list of areas would mean that more than single places has to be drawn, which a still
        // dialog must not cause.
        ASSERT_TRUE(stale.has_value()) << frame;
        // A rectangle that equals its own intersection with the icon lies wholly within it.
        for (const Rect& each : *stale) ASSERT_EQ(each.intersection(icon), each) << frame;
        engine().draw();
        ++drawn;
    }
    EXPECT_NEAR(drawn, 600, 10); // the icon's ten pictures a second, and nothing of the fights
    // The fights did go on meanwhile, or the small number of drawings would say nothing about
    // them.
    EXPECT_GE(sent("pve").size(), 2);
}

TEST_F(IdleLoopTest, StaysInStepWithTheServerAndReportsTheTimeAway) {
    letHeroFight();
    // Three refreshes stand for three finished fights. Settling afterwards lets the last reply be
    // booked before the two sides are compared.
    ASSERT_TRUE(waitUntil([&] { return sent("getUinfo").size() >= 3; }, 200));
    settle();
    expectInStepWithServer();

    passTime(3 * 3600);
    ASSERT_TRUE(waitUntil([&] { return isOpen("BattleReport"); }, 70));
    EXPECT_EQ(text("lbl_title"), "离线战斗报告");
    EXPECT_THAT(text("lbl_time"), testing::StartsWith("3小时"));
    forgetRequests();
    EXPECT_NEAR(awaitRequest(), 5.5, 0.6);
    ASSERT_TRUE(waitUntil([&] { return !sent("getUinfo").empty(); }, 70));
    settle();
    expectInStepWithServer();
}

TEST_F(IdleLoopTest, ShowsTheFiguresTheirTrendAndTheHints) {
    // Room for 66 more pieces. At the 12 an hour that the second fight reports, the bag is full
    // after 5.5 hours, the 5 hours and 30 minutes of the hint.
    player().bag = user().bag = game().items.bagNum() + 66;
    user().mapid = 3;
    open("battleUI");
    play(fight(1, R"("stat":"")"));
    // The first figure is the win rate, the second the fights per hour: 3600 / 120 gives 30
    // seconds a fight. The third is the coins and the fourth the experience, whose 0 makes the
    // next level endlessly far.
    play(fight(1, R"("stat":[100,120,500,0,20],"exp100":900,"bag":12)"));
    EXPECT_EQ(text("Label_winRate"), "胜率: 100% Exp:900(x100%)/h");
    EXPECT_EQ(text("lbl_warmpve"), "自动战斗5小时30分后背包满，在此之前回来换装备吧！");
    tap("Button_battleData");
    EXPECT_EQ(text("lbl_battle_avg_time"), "30秒/场");
    EXPECT_THAT(text("lbl_lvup"), testing::EndsWith(",升级时间遥遥无期"));

    play(fight(1, R"("stat":[99.5,0,600,0,20],"exp100":900,"bag":12)"));
    EXPECT_EQ(text("lbl_warmpve"), "100%胜率还需在线胜利1场，100%胜率离线战斗效果最佳");
    // No fights per hour leave nothing to divide by, so dashes stand in place of a time.
    EXPECT_EQ(text("lbl_battle_avg_time"), "---");
    // The colours compare with the fight before: the rate fell from 100 to 99.5 and is red, the
    // coins rose from 500 to 600 and are green, the experience stayed at 0 and is white.
    EXPECT_EQ(color("lbl_battle_win_rate"), Color(255, 0, 0));
    EXPECT_EQ(color("lbl_battle_coin"), Color(0, 255, 0));
    EXPECT_EQ(color("lbl_battle_exp"), color::white);
    tap("pnl_statistics");
    EXPECT_FALSE(shows("pnl_statistics"));
}

TEST_F(IdleLoopTest, TellsWhenTheBossIsWithinReach) {
    setProgress(user().umid);
    user().partnerid = 0;
    const Amount boss = game().tables.cfgBoss[user().umid]["zhanli"].whole();
    // One point below the boss's power and exactly at it: being equal is enough for the hint.
    for (const Amount power : {boss - 1, boss}) {
        user().zhanli = power;
        // The power was set in the client alone. A fresh answer from the server would bring its
        // own figure and undo it.
        refuse("getUinfo", "");
        play(fight(1, R"("stat":[100,120,500,10,20])"));
        settle();
        EXPECT_EQ(shows("Image_pkboss"), power == boss);
    }
    EXPECT_EQ(text("lbl_warmpve"), "您的战力已经可能战胜地图BOSS了，赶紧去挑战试试吧！");
}

TEST_F(IdleLoopTest, AMapChosenDuringAFightCountsFromTheNext) {
    // `answer` and not `play`, as the map has to be tapped while the fight is still on.
    answer(fight(1, R"("stat":[100,120,500,10,20])"));
    tap("map_20");
    EXPECT_THAT(toasts(), ElementsAre("地图切换在下一场战斗生效"));
    EXPECT_THAT(text("Label_mapName"), Not(HasSubstr("Lv.20 ")));
    forgetRequests();
    awaitRequest();
    EXPECT_THAT(sent("pve"), ElementsAre("[20]"));
    EXPECT_EQ(text("Label_mapName"), "地图:Lv.20 " + game().tables.getMapName(20));
    // The figures belonged to the old map, so they are dropped and worked out anew for map 20.
    EXPECT_EQ(text("Label_winRate"), "胜率: (计算中) EXP:(计算中)");
}

} // namespace
} // namespace ember
