/*
 * Plays scripted battle logs and raw server replies through the fight service and checks the
 * screen, the game speed, the requests and what gets booked. A fight starts with play, request or
 * the service itself, runs as the test waits, and ends through the result panel, a skip, a
 * replacement or an error. noteFinish collects what the finish handler receives in finishes, where
 * an empty entry means that there was no fight to report. killBosses sets the progress that opens
 * the speed and skip buttons, and the speed outlives a single fight.
 */
#include "battle/canned_logs.h"
#include "battle/fight_test.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/view.h"
#include "kit/z_order.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember::battle {
namespace {

using enum BattleType;

class FightScreen : public FightTest {
protected:
    void request(BattleType type) {
        // The four numbers after the type all differ, so the argument of a sent request tells
        // which one was used.
        game().services.get<FightService>().start(lifetime, {type, 3, 777, 5, 9}, {.onFinish = noteFinish()});
        settle();
    }
    void playToResult(const Script& script, BattleType type = Pvb) {
        play(script, type);
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return game().services.get<FightService>().hasShowResult(); }));
    }
    // umid is the next boss to beat, hence one more than the kills.
    void killBosses(int count) { game().user.umid = count + 1; }
    double speed() { return engine().stage.timeScale(); }
    // Counts as closed when the screen is hidden, the service is idle and time runs normally
    // again, so a speed left behind by a fight fails the check.
    bool isClosed() {
        return !shows("fight_screen") && !game().services.get<FightService>().isRunning() && speed() == 1;
    }

    /// A piece of some row of the table.
    std::string piece(int eid) {
        // Doubled braces are fmt's way to write plain ones. The ceid comes from the loaded table,
        // so the piece has an entry there.
        return fmt::format(R"({{"eid":{},"ceid":{},"star":3,"etype":1,"lv":1}})", eid,
                           game().tables.cfgEquip.begin()->first);
    }

    // Nine turns leave time to tap buttons while the fight still runs. The prize pays 50 coins.
    const Script longFight{.turns = std::vector(9, oneBlow), .prize = "0,50,[]"};
};

TEST_F(FightScreen, EveryTypeIsRequestedWithItsArgument) {
    // Commands are grouped by the argument they send, taken from the request below: map 3, target
    // 777, record 5 or activity 9.
    const std::pair<Texts, std::string> groups[] = {
        {{"pve", "pvb", "pvt"}, "[3]"},
        {{"pvWb"}, "{}"},
        {{"dailyAct"}, "[9]"},
        {{"pvp", "PetWars", "doCbPvp", "pvsteal", "doTower", "avengeKillBack", "robcar"}, "[777]"},
        {{"pvpReplay", "cbReplay", "petWarReplay", "robcarReplay", "getGvgReply", "getworldReplay",
          "getCvcReplay", "getBossReplay", "getBZBossReplay", "getGuanZhan", "getLogByID", "pvwbReplay",
          "WvwReplay", "pvpkingReplay", "kvkReplay", "HunReplay", "yvyReplay"},
         "[5]"}};
    letHeroFight(); // else "pve" is held back
    settle();
    for (const auto& [names, param] : groups) {
        for (const auto& command : names) {
            forgetRequests();
            replyWith(command, "[0]");
            requireBattleData(kit(), lifetime, {battleTypeOf(command).value(), 3, 777, 5, 9}, {});
            // Read before settle, while the reply is still pending: the other types cover the
            // screen with the alert, and "pve" waits without one.
            EXPECT_EQ(kit().alerts.isShowing(), command != "pve") << command;
            settle();
            EXPECT_THAT(sent(command), ElementsAre(param)) << command;
        }
    }
    for (const char* command : {"rework", "pvequick"}) {
        // These names have a battle type but cannot be requested. The call is wrapped in a lambda
        // because the matcher has to run it to catch the exception.
        EXPECT_THAT([&] { request(battleTypeOf(command).value()); },
                    testing::ThrowsMessage<Error>(std::string("错误的战斗类型: ") + command));
    }
}

TEST_F(FightScreen, ABossIsFoughtAgainstTheSandbox) {
    game().services.get<FightService>().start(lifetime, {Pvb, game().user.umid}, {.onFinish = noteFinish()});
    settle();
    EXPECT_EQ(text("Label_map"), "地图:" + game().tables.getMapName(game().user.umid));
    // Waits up to 400 times 0.7 for the result, and looks for problems after each wait so that a
    // complaint stops the test near its cause.
    for (int look = 0; look < 400 && !game().services.get<FightService>().hasShowResult(); ++look) {
        wait(0.7);
        ASSERT_THAT(problems(), IsEmpty());
    }
    tap("battle_result");
    EXPECT_TRUE(isClosed());
    // The prize was booked locally and must match what the server credited.
    EXPECT_EQ(game().user.ucoin, player().ucoin);
}

TEST_F(FightScreen, ARequestThatBringsNoFightLeavesItClosed) {
    // The outer 1 says that the request went through, the inner 0 that the fight was refused. A
    // refusal without a readable message falls back on the general text, and a body that is not
    // JSON counts as a failed request.
    const std::pair<const char*, const char*> cases[] = {{R"([1,[0,"次数不足"]])", "次数不足"},
                                                         {"[1,[0]]", "发生了战斗错误"},
                                                         // A refusal whose message is not text.
                                                         {"[1,[0,{}]]", "发生了战斗错误"},
                                                         {"<html>", "请求战斗数据错误，请稍后再试。。。"}};
    for (const auto& [body, message] : cases) {
        wire().reply("pvp", body);
        request(Pvp);
        EXPECT_THAT(toasts(), Contains(message)) << body;
    }
    EXPECT_THAT(finishes, IsEmpty());
    EXPECT_FALSE(kit().alerts.isShowing());

    // A refused replay differs from the cases above: its message is not shown, and the finish
    // handler is called, with an empty result.
    refuse("getLogByID", "没有记录");
    request(PvStealReplay);
    EXPECT_THAT(toasts(), Not(Contains("没有记录")));
    ASSERT_EQ(finishes.size(), 1);
    EXPECT_FALSE(finishes[0]);
    EXPECT_TRUE(isClosed());
}

TEST_F(FightScreen, TheTypeChoosesBadgeAndCaptions) {
    struct Case {
        BattleType type;
        int mapId, badge;
        std::string left, right;
    };
    const std::string map = "地图:" + game().tables.getMapName(2);
    // Fights against bosses show the map on the left. Between players both captions name a role,
    // here 13002 and 13004, neither of which is listed first on its side.
    const Case cases[] = {{Pvb, 2, 13, map, "Lv.42 R10501"},
                          {Pvt, 2015, 19, "地图:精英副本15层[困难]", "Lv.42 R10501"},
                          {Pet, 2, 58, map, "第1轮(共1轮)"},
                          {Pet, 102, 58, "地图:驯兽原野·小径", "第1轮(共1轮)"},
                          {Pvp, 2, 12, "Lv.42 R13002", "Lv.42 R13004"},
                          {RobCar, 2, 80, "Lv.42 R13002", "Lv.42 R13004"},
                          {TreasureReplay, 2, 168, "Lv.42 R13002", "Lv.42 R13004"}};
    for (const Case& each : cases) {
        play({.players = {record(13001), record(13002), record(14001)},
              .enemies = {record(10501), record(13004)}},
             each.type, each.mapId);
        EXPECT_EQ(picture("Image_battleType"), fmt::format("res/ui/images2/img_{}.png", each.badge));
        EXPECT_EQ(std::pair(text("Label_map"), text("Label_bossName")), std::pair(each.left, each.right));
        EXPECT_THAT(problems(), IsEmpty());
    }

    play(cannedTrial(), Pet);
    // The caption must move on when the second round begins, not stay as it was at the start.
    ASSERT_TRUE(waitUntil([&] { return text("Label_bossName") == "第2轮(共2轮)"; }, 60));
    EXPECT_THAT(toasts(), Contains("第2轮"));
}

TEST_F(FightScreen, SpeedAndSkipOpenWithTheBossesKilled) {
    // Speed opens at 20 kills and skipping at 50. The row with 50 stands before 49 and 20, so the
    // skip button must also be hidden again and not merely stay hidden.
    for (const auto& [bosses, hasSpeed, hasSkip] :
         {std::tuple{19, false, false}, {50, true, true}, {49, true, false}, {20, true, false}}) {
        killBosses(bosses);
        play(longFight, PvpReplay);
        EXPECT_EQ(std::pair(shows("Button_speed"), shows("Button_finish")), std::pair(hasSpeed, hasSkip))
            << bosses;
    }
    // The fight is already running, so the gate is read at the tap. Below 35 kills the button goes
    // from 1 to 2 and back, with a hint about triple speed.
    killBosses(34);
    tap("Button_speed");
    EXPECT_EQ(speed(), 2);
    tap("Button_speed");
    EXPECT_EQ(speed(), 1);
    EXPECT_THAT(toasts(), ElementsAre("击杀第35个BOSS", "开启3倍加速功能"));

    killBosses(35);
    tap("Button_speed");
    tap("Button_speed");
    // A new fight takes over the speed chosen in the one before.
    play(longFight, PvpReplay);
    EXPECT_EQ(speed(), 3);
    EXPECT_EQ(picture("Button_speed"), "res/ui/button2/btn_08.png");

    // Reaching level 15 grants double speed and passing 40 grants triple. A jump over both, 10 to
    // 45, gives the higher one, and 15 to 16 crosses neither. Resetting to 1 gives all the rows
    // the same start.
    for (const auto& [from, to, granted] : {std::tuple{14, 15, 2}, {15, 16, 1}, {39, 41, 3}, {10, 45, 3}}) {
        game().services.get<FightService>().setSpeed(1);
        game().services.get<FightService>().onLvChange(from, to);
        EXPECT_EQ(speed(), granted) << from;
    }
}

TEST_F(FightScreen, SkippingCostsFiveDiamonds) {
    killBosses(50);
    play(longFight);
    // A refused payment must leave the fight running, as the second attempt needs the button
    // again.
    refuse("pay5", "钻石不足");
    tap("Button_finish");
    EXPECT_THAT(alert(), ElementsAre("提示", "是否花费5钻石立即查看战斗结果？"));
    tap("btn_yes");
    EXPECT_THAT(toasts(), ElementsAre("钻石不足"));
    EXPECT_FALSE(shows("battle_result"));

    const Amount diamonds = game().user.ug;
    tap("Button_finish");
    tap("btn_yes");
    EXPECT_THAT(sent("pay5"), ElementsAre("{}", "{}"));
    EXPECT_THAT(toasts(), Contains("钻石-5"));
    // Skipping brings up the result at once and takes the fighting roles off the screen.
    EXPECT_TRUE(shows("Image_win") && !shows("role_10"));
    tap("battle_result");
    EXPECT_EQ(game().user.ug, diamonds - 5);
}

TEST_F(FightScreen, NothingIsPaidOnceTheFightHasEnded) {
    killBosses(50);
    play(Script{{oneBlow}});
    // The question is opened during the fight and answered after its end: one blow is over well
    // within the wait of 3. The late yes must then cost nothing.
    tap("Button_finish");
    wait(3);
    tap("btn_yes");
    EXPECT_THAT(sent("pay5"), IsEmpty());
}

TEST_F(FightScreen, AReplayIsSkippedFreeAndBringsNoPrize) {
    killBosses(50);
    play(longFight, PvpReplay);
    // No question appears and no payment is made, because the result shows right after the tap.
    tap("Button_finish");
    EXPECT_TRUE(shows("Image_win") && !shows("Panel_prize"));
    forgetRequests();
    tap("battle_result");
    // A replay has nothing to book, so closing it sends no request, yet the finish is still
    // reported.
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_EQ(finishes.size(), 1);
}

TEST_F(FightScreen, ALatePaymentDoesNotSkipTheNextFight) {
    killBosses(50);
    play(longFight);
    // The payment takes 1 to answer, while the fight it was meant for is replaced at once. By 1.5
    // the answer has arrived during the second fight, which must neither end nor show the cost.
    wire().delay("pay5", 1);
    tap("Button_finish");
    tap("btn_yes");
    play(longFight);
    wait(1.5);
    EXPECT_FALSE(shows("battle_result"));
    EXPECT_THAT(toasts(), Not(Contains("钻石-5")));
}

TEST_F(FightScreen, TheResultChoosesThePictures) {
    struct Case {
        int result;
        BattleType type;
        Texts shown;
    };
    // CbPvp shows its prize even after a defeat, unlike Pvb. A draw hides the enemy, role_20,
    // while the other outcomes keep it.
    const Case cases[] = {{0, Pvb, {"Image_lose", "Image_lose_try", "role_20"}},
                          {1, Pvb, {"Image_win", "Label_prize", "Panel_prize", "role_20"}},
                          {0, CbPvp, {"Image_lose", "Label_prize", "Panel_prize", "role_20"}},
                          {2, Pvb, {"Image_draw", "Image_lose_try"}},
                          {3, Pvb, {"Image_finish", "role_20"}}};
    for (const Case& each : cases) {
        playToResult({.result = each.result, .prize = "1,2,[]"}, each.type);
        // Names are filtered in place and compared in order, so the lists in the cases must follow
        // this order.
        Texts shown = {"Image_win",      "Image_lose",  "Image_draw",  "Image_finish",
                       "Image_lose_try", "Label_prize", "Panel_prize", "role_20"};
        std::erase_if(shown, [&](const std::string& name) { return !shows(name); });
        EXPECT_EQ(shown, each.shown);
        EXPECT_THAT(problems(), IsEmpty());
    }
}

TEST_F(FightScreen, ThePrizeIsShownAndBookedOnce) {
    const User before = game().user;
    const Amount stones = game().items.getItemCount(3), tickets = game().items.getItemCount(11);
    // The piece won while guiding is on must come out marked as guiding, which is checked near the
    // end.
    game().user.isGuiding = true;
    playToResult(
        {.prize = "13,615,[[0],[1," + piece(9001) + R"(],[2,0,90]],4,5,0,0,[{"itemid":11,"count":2}])"});
    Texts cells;
    for (int i = 1; i <= 5; ++i) cells.push_back(text("Label_prize" + toText(i)));
    EXPECT_THAT(cells, ElementsAre("615", "13", "4", "Lv.5", "售得90金"));
    EXPECT_EQ(picture("Image_prize4"), "res/ui/images/img_39.png");

    wire().delay("getUinfo", 1);
    const Vec2 middle{320, 200};
    // Two touches arrive before anything settles, and the answer to getUinfo is held back, so the
    // second one meets a result that is still closing. The prize must be booked and the request
    // sent just once.
    for (int i = 0; i < 2; ++i) {
        engine().touches.begin(middle);
        engine().touches.end(middle);
    }
    settle();
    const User& user = game().user;
    // Coins rise by 615 and not 705: the 90 from the sold drop is shown but not added on top.
    EXPECT_EQ(std::tuple(user.uexp - before.uexp, user.ucoin - before.ucoin, user.ug - before.ug),
              std::tuple(13, 615, 5));
    EXPECT_EQ(game().items.getItemCount(3), stones + 4);
    EXPECT_EQ(game().items.getItemCount(11), tickets + 2);
    ASSERT_TRUE(game().items.find(9001));
    EXPECT_TRUE(game().items.find(9001)->isguiding);
    EXPECT_THAT(sent("getUinfo"), testing::SizeIs(1));
    ASSERT_EQ(finishes.size(), 1);
    EXPECT_EQ(finishes[0]->newMapId, 23);
    EXPECT_TRUE(isClosed());
}

TEST_F(FightScreen, AFightThatIsReplacedIsBookedButNotReported) {
    const Amount coins = game().user.ucoin;
    play(longFight);
    // The second fight is refused, yet starting it already ends the first. The 50 coins of that
    // one are booked at this point, and neither fight reaches the finish handler.
    play(replyOf(R"([0,"次数不足"])"));
    EXPECT_EQ(game().user.ucoin, coins + 50);
    EXPECT_THAT(finishes, IsEmpty());
    EXPECT_TRUE(isClosed());
}

TEST_F(FightScreen, AFinishHandlerMayStartTheNextFight) {
    const Amount coins = game().user.ucoin;
    wire().delay("getUinfo", 1);
    // The handler starts a new fight from inside the ending of the old one. The rest of that
    // ending must not close the new screen or book the 50 coins twice.
    game().services.get<FightService>().start2(lifetime, Pvb, 1,
                                               answerOf(replyOf(Script{.prize = "0,50"}.payload())),
                                               {.onFinish = [this](const auto&) { play(longFight); }});
    wait(1.1);
    tap("battle_result");
    EXPECT_TRUE(shows("role_10") && !shows("battle_result"));
    EXPECT_EQ(game().user.ucoin, coins + 50);
}

TEST_F(FightScreen, AWatchedFightRunsAtDoubleSpeedWithoutAResult) {
    play(Script{{oneBlow}}, WorldWatch);
    EXPECT_EQ(speed(), 2);
    EXPECT_TRUE(shows("Button_finish") && !shows("Button_chat") && !shows("Button_speed"));
    // Nobody taps anything: a watched fight closes by itself and reports a result that is not
    // empty.
    wait(1.1);
    EXPECT_TRUE(isClosed());
    ASSERT_EQ(finishes.size(), 1);
    EXPECT_TRUE(finishes[0]);

    play(longFight);
    // The time scale was back at 1 in between, but the double speed is remembered for the next
    // ordinary fight.
    EXPECT_EQ(speed(), 2);
    EXPECT_TRUE(shows("Button_chat"));
}

TEST_F(FightScreen, ACoveredDialogComesBackHoweverTheFightEnds) {
    open("SoundInfo");
    Node& dialog = kit().dialogs.built("SoundInfo")->root();
    game().services.get<FightService>().start2(
        lifetime, WorldWatch, 1, answerOf(replyOf(longFight.payload())),
        {[&] { game().services.get<FightService>().coverDialog(dialog); }, noteFinish()});
    // Held by a shared pointer, so that its order can still be read after the screen has closed.
    const Ptr<Node> layer = widget("fighting").node;
    EXPECT_GT(layer->zOrder(), zorder::dialog);
    EXPECT_FALSE(dialog.isVisible());
    tap("Button_finish");
    // Leaving a watched fight early reports nothing, but the layer must still drop back and the
    // dialog reappear.
    EXPECT_THAT(finishes, IsEmpty());
    EXPECT_EQ(layer->zOrder(), zorder::layerFighting);
    EXPECT_TRUE(dialog.isVisible() && isClosed());
}

TEST_F(FightScreen, AMalformedLogEndsInTheAlertAndOneReport) {
    // Each script breaks one thing, and its complaint must reach both the alert and the log. In
    // the first, good blows surround the one aimed at the absent role 25, so the error strikes in
    // the middle of a fight.
    const std::pair<Script, const char*> cases[] = {
        {{.turns = {oneBlow, {"1,10,12,25,1,5"}, oneBlow}}, "no role 25"},
        {{.turns = {{"2,10,2,29,1,5"}}}, "dobuff, attacker == nil"},
        {{.turns = {{"1001,10,999,2"}}}, "999"},
        {{.turns = {{"1,10,98765,20,1,5"}}}, "98765"},
        {{.turns = {{"1,10,12,20"}}}, "cut off"},
        {{.enemies = {record(10004)}}, "错误的角色picindex: R10004/10004"},
        {{.enemies = {record(10001, R"("horse":3)")}}, "role_10001_q"},
        {{.enemies = Texts(11, record(10001))}, "11 roles"},
        {{.enemies = {R"({"name":"影子","hp":0,"picindex":10001})"}}, "without HP"},
        {{.type = "pve"}, "can't find the img of battleType: pve"}};
    for (const auto& [script, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Results and requests pile up across the rounds, so both are emptied before the counts
        // below.
        finishes.clear();
        forgetRequests();
        play(script, battleTypeOf(script.type).value());
        wait(5);
        kit().alerts.closeAlert(); // it comes back, as the screen has no other way out
        EXPECT_THAT(alert(), ElementsAre("很抱歉，战斗错误", HasSubstr(complaint)));
        EXPECT_THAT(problems(), Contains(HasSubstr(complaint)));
        EXPECT_THAT(finishes, IsEmpty());
        tap("btn_close");
        // Closing with the button is what ends the broken fight: until then the handler has not
        // been called, and afterwards it gets an empty result and one report goes out.
        ASSERT_EQ(finishes.size(), 1);
        EXPECT_FALSE(finishes[0]);
        EXPECT_TRUE(isClosed());
        EXPECT_THAT(commands(), ElementsAre("logreport"));
        EXPECT_THAT(sent("logreport"), ElementsAre(HasSubstr("battleData")));
    }
}

TEST_F(FightScreen, LeavingTheGameEndsTheFightAndItsSpeed) {
    play(longFight);
    // Set above normal speed so that the return to 1 can be seen. Leaving the game is no finish,
    // so the handler stays silent.
    game().services.get<FightService>().setSpeed(3);
    game().services.get<ShellService>().doExitGame();
    wait(1);
    EXPECT_EQ(speed(), 1);
    EXPECT_THAT(finishes, IsEmpty());
    EXPECT_FALSE(shows("fight_screen"));
}

} // namespace
} // namespace ember::battle
