/*
 * Plays the campaign's dialogs as a player would: the tests tap widgets of a client that runs
 * against the sandbox server, then read back texts, toasts and the requests sent. `watch` signs an
 * account in, goes to the battle screen and forgets the requests made so far, so that `sent` and
 * `commands` tell only what the test itself caused. Canned replies and refusals are set before the
 * tap that needs them. Where the sandbox answers by itself, `expectInStepWithServer` compares what
 * the client booked with the server's own player. Two tests leave the screens alone for the most
 * part and check the price rules or the beaten-boss flow behind them.
 */
#include "campaign_test.h"
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/campaign/battle_offline.h"
#include "features/campaign/battle_report.h"
#include "features/campaign/boss_fall.h"
#include "features/campaign/offer.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

Value json(std::string_view text) {
    return Value::parse(text).value();
}

// The arrow and the map marker react differently to a closed map: the arrow leaves the player on
// map 1 without more ado, while tapping map 2 opens the dialog of the boss that bars the way.
TEST_F(CampaignTest, TheRightArrowMovesToTheSecondMapOnlyOnceItIsOpen) {
    watch("new");
    tap("Button_rightmap");
    EXPECT_EQ(user().mapid, 1);
    tap("map_2");
    EXPECT_TRUE(isOpen("ChallengeBOSS"));
    tap("btn_close");
    // Set directly and not by `setProgress`, which would move `mapid` to 2 as well and leave the
    // arrow nothing to prove.
    user().umid = 2;
    tap("Button_rightmap");
    EXPECT_EQ(user().mapid, 2);
    EXPECT_FALSE(shows("pointer")) << "the first-play tutorial, not finished, points the way itself";
}

TEST_F(CampaignTest, TheButtonsKeepTheirGatesAndLeadOn) {
    watch("new");
    tap("Button_quickBattle");
    tap("Button_battleChat");
    EXPECT_THAT(toasts(), ElementsAre("击杀第14个BOSS开启快速战斗", "击杀第40个BOSS开启精英副本"));
    // Two refused taps cause one request between them, so a closed gate does not go on to load
    // what lies behind it.
    EXPECT_THAT(commands(), ElementsAre("getSysPvtOpen"));
    // One past the 40 that the toast named, so the button that refused a moment ago now leads on
    // to another screen.
    setProgress(41);
    tap("Button_battleChat");
    EXPECT_EQ(screen(), "SkyTower");
    // Going to the tower left the battle screen, which has to be opened again before its other
    // buttons can be tapped.
    open("battleUI");
    tap("Button_growth");
    EXPECT_TRUE(isOpen("TaskGrow"));
    kit().dialogs.closeDialog("TaskGrow");
    tap("Button_battleSetting");
    EXPECT_EQ(screen(), "bagUI");
}

TEST_F(CampaignTest, TheTaskGlowFollowsTheDailyTasksAndOutlastsARefusal) {
    watch("mid");
    replyWith("getGiftInfoNew", R"([1,[{"stat":1}],0,0,0,0,[],0,{}])");
    game().services.get<CampaignService>().refreshtask();
    settle();
    EXPECT_FALSE(shows("taskani"));
    // Against the first reply, just the list at index 6 and the name have changed. Its `stat`
    // comes as the string "2", where the entry at index 1 has a number, so both forms have to be
    // read.
    replyWith("getGiftInfoNew", R"([1,[{"stat":1}],0,0,0,0,[{"stat":"2"}],0,{"name":"主线"}])");
    game().services.get<CampaignService>().refreshtask();
    settle();
    EXPECT_EQ(text("Label_BOSSTask"), "主线");
    refuse("getGiftInfoNew", "不行");
    game().services.get<CampaignService>().refreshtask();
    settle();
    // The refusal takes the task's name away but leaves the glow as the last good reply set it.
    EXPECT_FALSE(shows("主线"));
    EXPECT_TRUE(shows("taskani"));
}

TEST_F(CampaignTest, TheReportTellsSalesApartAndOpensItsDetail) {
    watch("mid");
    // The flags go by quality, from white upwards. White is flagged, so its 4 sold pieces count as
    // sold by the settings; the 2 blue and 1 orange make the 3 sold for want of room. The fifth
    // number is 1 as well, yet orange is not counted with the settings.
    user().sellstar2 = "1,0,0,0,1";
    // The figures come as text and as numbers alike. 3725 seconds are 1 hour, 2 minutes and 5
    // seconds, and 50 fights with 47 won leave 3 losses.
    const auto report = OfflineReport::from(json(R"({"offlinetime":"3725","battletime":50,"win":47,"mapid":3,
        "oldlv":4,"newlv":6,"addexp":800,"addcoin":90,"dropequip":[5,-1,3,0,1],"sellequip":[4,0,2,0,1]})"));
    kit().dialogs.showDialog(route::BattleReport{report});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1小时2分钟5秒", "根据战斗设置自动", "卖出装备4件",
                                                "由于背包满自动", "卖出装备3件"}));
    // 5 + 3 + 1: the -1 counts as no piece and is not taken off the sum.
    EXPECT_EQ(text("lbl_equip"), "9");
    tap("btn_detail");
    EXPECT_EQ(text("lbl_losses"), "3");
    EXPECT_EQ(text("rich_exp"), "800(人物等级升至6)");
    // Qualities with nothing dropped, here those with -1 and 0, get no line of their own.
    EXPECT_EQ(text("rich_equip"), "白色装备*5[自动卖出*4]\n蓝色装备*3[自动卖出*2]\n橙色装备*1[自动卖出*1]\n");
    tap("btn_ok");

    // The report itself is left at its defaults, so there is neither a level gained nor a sale to
    // show, and the time is a fixed text. `showNotice` makes itself felt after the dialog is
    // closed, as the request for "servernews".
    kit().dialogs.showDialog(route::BattleReport{.isQuick = true, .showNotice = true});
    EXPECT_EQ(text("lbl_time"), "2小时内");
    EXPECT_FALSE(shows("row_level") || shows("pnl_sales"));
    tap("btn_ok");
    EXPECT_THAT(commands(), Contains("servernews"));
}

TEST_F(CampaignTest, TheOlderReportsBookWhatTheyTell) {
    watch("mid");
    // Taken before the report is shown, because showing it is also what books it. The checks below
    // compare with these amounts.
    const Amount coins = user().ucoin, books = game().items.getItemCount(item::skillBook);
    game().items.setItemCount(21, 2);
    // Two entries are alike and are told together as "*2". The booking shows in three places: 90
    // coins more, 3 skill books more, and item 21 down from 2 to 1.
    showBattleOffline(game(), false, {.mapid = 1, .addcoin = 90}, {{31, item::skillBook, 3}, {32}, {32}}, "");
    EXPECT_THAT(text("rich_report"), testing::AllOf(HasSubstr("获得金币：90"), HasSubstr("*2 没有"),
                                                    HasSubstr("一件装备都没打到")));
    EXPECT_EQ(user().ucoin, coins + 90);
    EXPECT_EQ(game().items.getItemCount(21), 1);
    EXPECT_EQ(game().items.getItemCount(item::skillBook), books + 3);
    tap("btn_close");

    // In the list of drops, an entry that begins with 1 carries a piece to keep, here the one with
    // `eid` 7, and an entry that begins with 2 a sale: quality 1, which is green, for 30 gold. The
    // 8 at the end is the diamonds. Gains of zero get no line, hence no word of stones.
    kit().dialogs.showDialog(
        route::BossFall::from(json(R"([1,0,0,5,6,[[1,{"eid":7,"ceid":11001,"etype":1}],[2,1,30,0]],0,8])")));
    EXPECT_THAT(text("rich_gains"), testing::AllOf(HasSubstr("钻石+8"), HasSubstr("卖出绿色装备 获得金钱30"),
                                                   Not(HasSubstr("强化石"))));
    EXPECT_TRUE(game().items.find(7));
    tap("pnl_back");
    EXPECT_FALSE(isOpen("BossFall"));
}

TEST_F(CampaignTest, AutoSellSendsOnlyChangesAndStoresOnlyWhatIsAccepted) {
    watch("mid");
    user().sellstar2 = "0,1,0,0,7";
    user().selljob = 0;
    // Opens the dialog afresh for each round, so its rows start from what the user has stored and
    // not from the taps of the round before.
    const auto edit = [&](const Texts& taps) {
        open("BattleSet");
        for (const auto& each : taps) tap(each);
    };
    // The cancelled change must leave no trace: the save that follows it finds nothing changed and
    // sends nothing, which is why two requests are expected below and not three.
    edit({"row_job1", "btn_cancel"});
    edit({"btn_save"});
    refuse("setAutoSell", "不行");
    // Switching row 2 off sends "0,0,0,0,7". As the server refuses, the stored "0,1,0,0,7" stays
    // and no toast claims success.
    edit({"row_equip2", "btn_save"});
    EXPECT_THAT(toasts(), IsEmpty());
    edit({"row_equip1", "row_job1", "row_hp_mp_value", "btn_save"});
    // The second request still has row 2 on, which proves that the refused change was dropped. The
    // trailing 7 belongs to no row tapped here and is passed through untouched. The last two
    // numbers are the job row and the row for the values, which goes from 1 to 0.
    EXPECT_THAT(sent("setAutoSell"), ElementsAre(R"(["0,0,0,0,7",0,1])", R"(["1,1,0,0,7",1,0])"));
    EXPECT_THAT(toasts(), ElementsAre("设置成功,下场战斗生效!"));
    EXPECT_EQ(user().sellstar2, "1,1,0,0,7");
    EXPECT_EQ(user().showHpMpValue, 0);
}

TEST_F(CampaignTest, ABeatenBossOpensTheNextMapAndItsFeature) {
    watch("late");
    // The 14th boss is the one whose defeat opens the quick battle, so winning here has to raise
    // that button's guide icon too. Client and server need the same progress, since the sandbox
    // itself decides this fight.
    setProgress(14);
    open("battleUI");
    tap("Button_battleSwitchMap");
    tap("btn_boss");
    EXPECT_THAT(sent("pvb"), ElementsAre("[14]"));
    ASSERT_TRUE(waitUntil([&] { return shows("battle_result"); }, 60));
    wait(2);
    tap("battle_result");
    wait(1);
    EXPECT_EQ(user().umid, 15);
    EXPECT_EQ(user().mapid, 15);
    EXPECT_TRUE(shows("map_16"));
    EXPECT_TRUE(game().services.get<CampaignService>().checkGuideIcon("quickbattle"));
    expectInStepWithServer();
    // The quick battle asks for its forecast as it opens. The forecast does not matter here;
    // opening the dialog is enough to clear the guide icon.
    refuse("get100Info", "");
    tap("Button_quickBattle");
    EXPECT_FALSE(game().services.get<CampaignService>().checkGuideIcon("quickbattle"));
}

TEST_F(CampaignTest, PagesThroughTheBeatenBosses) {
    watch("mid");
    setProgress(18);
    open("ChallengeBOSS");
    EXPECT_TRUE(shows("btn_boss"));
    setProgress(19);
    open("ChallengeBOSS");
    EXPECT_EQ(text("btn_right_boss"), "挑战");
    EXPECT_FALSE(shows("btn_right"));
    // Bosses stand in pairs with the even one on the left, so 19 shares its page with 18. Nine
    // taps lead back to the page with boss 1 on the right and nobody on the left; the tenth finds
    // no page and gives the first toast. Tapping the empty left place gives the second.
    for (int page = 0; page < 10; ++page) tap("btn_left");
    tap("btn_left_boss");
    EXPECT_THAT(toasts(), ElementsAre("左边没有BOSS了", "没有BOSS可以扫荡"));
    tap("btn_right");
    tap("btn_left_boss");
    EXPECT_THAT(text("lbl_intro"), testing::StartsWith("扫荡 Lv.2 "));
    tap("btn_close");

    // Past the last map: `setProgress` holds `mapid` at 100 while `umid` goes to 101. No boss is
    // left to challenge, so the right place too offers a sweep.
    setProgress(101);
    // Belonging to a club makes the dialog ask for the club's help, whose third and fourth fields
    // become "2/6".
    user().clubid = 5;
    replyWith("getClubHelpInfo", "[1,[],2,6,0]");
    open("ChallengeBOSS");
    EXPECT_EQ(text("lbl_clubF"), "2/6");
    EXPECT_EQ(text("btn_right_boss"), "扫荡");
    tap("btn_right");
    EXPECT_THAT(toasts(), Contains("右边没有BOSS了"));
}

TEST_F(CampaignTest, SweepsForFreeThenForDiamondsThenForATicket) {
    watch("late");
    // Set on both sides, because the client shows the allowance and the server grants it.
    user().vip = player().vip = 2;
    holdItem(item::sweepTicket, 1);
    const Amount diamonds = user().ug;
    kit().dialogs.showDialog(route::SweepBoss{1});
    tap("btn_ok");
    EXPECT_THAT(toasts(), ElementsAre("获得金币x1520,强化石x18"));
    EXPECT_EQ(text("lbl_terms"), "剩余免费2次");
    for (int each = 0; each < 2; ++each) tap("btn_ok");
    EXPECT_EQ(text("lbl_price"), "20");
    // At VIP 2 there are three free sweeps and then two for 20 diamonds each, so 40 are gone after
    // five. The ticket pays for the sixth, which makes six equal requests.
    for (int each = 0; each < 2; ++each) tap("btn_ok");
    EXPECT_EQ(user().ug, diamonds - 40);
    tap("btn_ticket");
    EXPECT_EQ(text("lbl_tickets"), "0");
    EXPECT_EQ(sent("pvbQuick"), Texts(6, "[1]"));
    expectInStepWithServer();
    EXPECT_EQ(text("lbl_terms"), "需要VIP3");
    tap("充值");
    EXPECT_TRUE(isOpen("Charge"));
}

TEST_F(CampaignTest, ABossThatTheTablesLackLeavesItsFiguresOut) {
    watch("late");
    for (const int boss : {0, 99999}) {
        SCOPED_TRACE(boss);
        // Empties the list of problems, so that the check below sees what this boss alone has
        // caused.
        problems();
        kit().dialogs.showDialog(route::SweepBoss{boss});
        EXPECT_EQ(text("lbl_coin"), "");
        EXPECT_THAT(problems(), Contains(HasSubstr("cfg_boss has no row " + toText(boss))));
        kit().dialogs.closeDialog(route::SweepBoss::name);
    }
}

TEST_F(CampaignTest, PricesRiseWithUseUntilTheAllowanceEnds) {
    start("late");
    const ConfigData& tables = game().tables;
    // The pairs sit at the edges of the price steps: the first battle is free, uses 1 to 2 cost
    // 10, 3 to 5 cost 30 and 6 to 9 cost 80. Moving a step by one use makes one of them fail.
    for (const auto& [used, price] : {std::pair(0, 0), {1, 10}, {2, 10}, {3, 30}, {5, 30}, {6, 80}, {9, 80}})
        EXPECT_EQ(quickBattleOffer(tables, {.vip = 15, .pvequick = used}).price, price) << used;
    for (const auto& [bought, price] : {std::pair(0, 50), {2, 150}, {3, 200}, {4, 300}})
        EXPECT_EQ(eliteSweepOffer(tables, {.vip = 15}, 0, bought).price, price) << bought;
    EXPECT_EQ(quickBattleOffer(tables, {.vip = 15, .pvequick = 99}).kind, Offer::Kind::UsedUp);
    EXPECT_EQ(eliteSweepOffer(tables, {.vip = 2}, 0, 1).vipNeeded, 5);
    // A level that the table lacks allows nothing more, and is a problem.
    problems();
    // One level below and one above those in the table. Neither may fall back to some other row's
    // allowance.
    for (const Amount vip : {Amount{-999'999'999}, Amount{99}})
        EXPECT_EQ(quickBattleOffer(tables, {.vip = vip, .pvequick = 99}).kind, Offer::Kind::UsedUp) << vip;
    EXPECT_THAT(problems(),
                ElementsAre(HasSubstr("cfg_vip has no row -999999999"), HasSubstr("cfg_vip has no row 99")));
}

TEST_F(CampaignTest, AQuickBattleIsForecastAndReported) {
    watch("mid");
    // `maxexp` is the last total that still belongs to a level. One point more than that of level
    // 31, less what the player has, leads from level 30 to 32.
    const Amount twoLevels = game().tables.cfgUserlv[user().ulv + 1]["maxexp"].whole() + 1 - user().uexp;
    replyWith("get100Info", R"([1,{"winrate":50,"coin":300,"equip":10,"exp":)" + toText(twoLevels) + "}]");
    replyWith("getAverLv", "[1,40,2,1.5]");
    tap("Button_quickBattle");
    // The 10 pieces are multiplied by the 1.5 of the "getAverLv" reply, which gives 15. The win
    // rate is merely written beside the amounts, and the level forecast counts the whole
    // experience without it.
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({"当前胜率:50%", "金币: 300*50%", "装备: 15*50%", "人物等级: 30→32"}));
    tap("免费");
    EXPECT_EQ(text("lbl_title"), "快速战斗报告");
    expectInStepWithServer();
}

TEST_F(CampaignTest, ARefusedQuickBattleSaysWhy) {
    watch("mid");
    // The second number of the refusal tells the reason. With 1 the battles are used up: at VIP 3
    // the server's own words are shown, while at VIP 15 a fixed text replaces them. With 2 the
    // diamonds do not suffice.
    const std::tuple<int, std::string, Texts> cases[] = {
        {3, R"([0,1,"没了"])", {"快速战斗次数不足", "没了"}},
        {15, R"([0,1,"没了"])", {"快速战斗次数上限", "次数已用完"}},
        {3, "[0,2]", {"钻石不足", "快速战斗所需钻石不足，赶紧去充值吧! "}}};
    for (const auto& [vip, refusal, told] : cases) {
        user().vip = vip;
        refuse("get100Info", "");
        replyWith("pvequick", refusal);
        open("QuickBattle");
        tap("btn_ok");
        EXPECT_EQ(alert(), told);
        kit().alerts.closeAlert();
    }
}

TEST_F(CampaignTest, TheEliteSweepReportsPageByPage) {
    watch("late");
    const route::QuickBattle elite{
        route::QuickBattle::Mode::Elite,
        PvtInfo::from(json(R"({"maxtid1":1013,"maxtid2":2005,"maxtid3":3001,"pvtquick":1})"))};
    kit().dialogs.showDialog(elite);
    EXPECT_EQ(text("lbl_intro"), "您已通关: 困难难度 第4层,本次扫荡可以获得:");
    EXPECT_EQ(text("lbl_red"), "0~16");
    tap("免费");
    expectInStepWithServer();
    tap("懒得看了");

    holdItem(item::eliteSweepTicket, 1);
    replyWith(
        "pvtQuickZK",
        R"([1,{"log":[{"tid":2001,"exp":5,"s1":2,"equip":[[2,0,9,1]],"item":[{"itemid":987654,"count":1}]}]},0])");
    kit().dialogs.showDialog(elite);
    tap("btn_ticket");
    // The report is written bit by bit, so its full text stands there only after a while.
    wait(2);
    // Item 987654 has no row in the tables and is left out of the text, while the rest of the same
    // fight is still told.
    EXPECT_EQ(text("rich_report"),
              "正在扫荡中,请稍了个后...\n击败 困难难度 " + game().tables.cfgTower[2001]["name"].text() +
                  "\n获得 经验+5 强化石+2 \n卖出白色装备 ,获得金钱9 ,获得精华1 \n \nso easy~\n");
    expectInStepWithServer();
}

} // namespace
} // namespace ember
