/*
 * Drives the world map's cell menus from the tap to the request, the dialog or the toast. A test
 * puts raw cell records into the reply to getWorldInfo, taps a cell by its steps from the home,
 * and then reads captions, alerts and sent commands. A reply or refusal is queued before the tap
 * that triggers its request, since menus for castles, flags and bosses ask the server while they
 * open. Values such as myPos, protect or clubid are set after openMap, which starts the client
 * first. The last test lets the sandbox's own marches produce the fights instead of canned
 * replies.
 */
#include <algorithm>

#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "contracts/throne_war.h"
#include "contracts/throne_world.h"
#include "kit/z_order.h"
#include "model/user.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

// Both ids also stand as plain digits inside some JSON replies below, so a change here has to be
// made there as well. They must differ from the player's own uid and clubid, or the cells would
// stop counting as an enemy's.
constexpr Amount rival = 5000002, otherClub = 999;

TEST_F(MapMenus, ACastleAnswersThroughItsAnchorAndWatchesAtTheTappedCell) {
    // The castle's anchor (type 5) is one step lower in x than the tapped cell.
    openMap(cellAt(63, 118, 5, "\"level\":2") + "," + cellAt(63, 119, 9, "\"level\":2"));
    // Queued before the tap, because opening the castle's menu already asks whether there is a
    // fight to watch.
    replyWith("getIsGuanZhan", "[1,[]]");
    // Steps (-1, 1) lead to cell (63, 119) and land 0 in x and 95.4 * 2 = 190.8 in y from the
    // middle of the view. That cell is a castle part (type 9); its anchor record is (63, 118), one
    // lower in y.
    tapCell(-1, 1);
    // The castle's data and the coordinates in the menu go by the anchor, while the question about
    // fights carries the cell that was really tapped.
    EXPECT_THAT(sent("getCastleInfo"), ElementsAre("[63,118]"));
    EXPECT_THAT(sent("getIsGuanZhan"), ElementsAre("[63,119]"));
    EXPECT_TRUE(shows("X:63   Y:118"));
    // A castle of nobody is no field to collect.
    EXPECT_TRUE(shows("侦查"));
    EXPECT_TRUE(shows("攻打"));
    EXPECT_TRUE(shows("特权"));
    EXPECT_FALSE(shows("采集"));

    forgetRequests();
    replyWith("getIdlePratner", "[1,[],{},0]");
    replyWith("isActiveDoor", "[1,0,0]");
    tap("攻打");
    // A march on a castle aims at the middle of its block, half a cell past the anchor both ways:
    // 63 + 0.5 and 118 + 0.5.
    EXPECT_THAT(sent("isActiveDoor"), ElementsAre("[63.5,118.5]"));
    EXPECT_TRUE(isOpen("ThroneMarch"));
}

// The part cell is the only record loaded. Without the anchor there is nothing to ask about, so
// the tap must send no command at all, not merely hide the buttons.
TEST_F(MapMenus, ACastleCellWhoseAnchorIsNotLoadedOpensNoMenu) {
    openMap(cellAt(65, 117, 9, "\"level\":2"));
    tapCell(1, -1);
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_FALSE(shows("特权"));
}

TEST_F(MapMenus, TheOwnHomeOffersItsStateAndScience) {
    openMap(cellAt(homeX, homeY, 6, owner(0)));
    // The record names uid 0, not the player, so the home is recognised by myPos matching the
    // tapped cell.
    mapState().myPos = {homeX, homeY};
    tapCell(0, 0);
    EXPECT_TRUE(shows("状态"));
    tap("科技");
    EXPECT_THAT(sent("getMyScience"), ElementsAre("{}"));
    EXPECT_TRUE(isOpen("ThroneTechnology"));
    // Closing the technology dialog leaves the cell menu standing, which is why the next button
    // can be tapped without touching the cell again.
    kit().dialogs.closeDialog("ThroneTechnology");
    tap("状态");
    EXPECT_THAT(sent("getMyManor"), ElementsAre("{}"));
    EXPECT_TRUE(isOpen("ThroneState"));
    EXPECT_FALSE(shows("科技")); // the state removes the menu
}

TEST_F(MapMenus, AScoutOfAnEnemyCostsFoodFromTheFifthOn) {
    openMap(cellAt(homeX + 1, homeY - 1, 6, owner(rival) + "," + club(otherClub)));
    // The counter holds the scouts already made, so 5 means that the sixth is due, the first one
    // with a price. With 4 made, the fifth is still free.
    mapState().scout = 5;
    const Amount food = game().user.throneRes.food;
    tapCell(1, -1);
    replyWith("doScoutNew", "[1,{\"uid\":5000002},100]");
    tap("侦查");
    EXPECT_THAT(alert(), ElementsAre("侦查", "确定消耗100粮食侦查X:65 Y:117"));
    answerYes();
    settle();
    // The request goes out only after the confirmation, and the counter and the food change with
    // its reply.
    EXPECT_THAT(sent("doScoutNew"), ElementsAre("[65,117]"));
    EXPECT_THAT(toasts(), Contains("粮食-100"));
    EXPECT_EQ(mapState().scout, 6);
    EXPECT_EQ(game().user.throneRes.food, food - 100);
    EXPECT_TRUE(isOpen("ThroneReport"));
    // The menu outlives the scout and its report: the second 侦查 below is tapped without opening
    // the cell again.
    tap("btn_close");

    // The first five are free and ask nothing.
    mapState().scout = 4;
    forgetRequests();
    replyWith("doScoutNew", "[1,{},0]");
    tap("侦查");
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_THAT(sent("doScoutNew"), ElementsAre("[65,117]"));
}

TEST_F(MapMenus, AProtectedHomeAsksBeforeAnAttackAndCancellingSendsNothing) {
    // Two cells for two kinds of march: an enemy's field, whose occupation is an attack, and a
    // field without an owner, which is collected.
    openMap(cellAt(homeX + 1, homeY - 1, 1, owner(rival) + "," + club(otherClub) + ",\"store\":100") + "," +
            cellAt(homeX - 1, homeY + 1, 2, "\"level\":1"));
    mapState().protect = 1;
    tapCell(1, -1);
    tap("占领");
    EXPECT_THAT(alert(), ElementsAre("提示", "出征攻击将取消保护状态，是否继续?"));
    tap("btn_cancel");
    // openMap has cleared the earlier requests, so an empty list proves that neither the question
    // nor the cancel reached the server.
    EXPECT_THAT(commands(), IsEmpty());

    // Collecting a free field keeps the protection and asks nothing.
    tapCell(-1, 1);
    replyWith("isActiveDoor", "[1,0,0]");
    tap("采集");
    // Starting a march takes several requests, so the test gives them time before it looks at what
    // was sent.
    wait(0.3);
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_THAT(sent("getAllItem"), ElementsAre("{}"));
    EXPECT_THAT(sent("getIdlePratner"), ElementsAre("{}"));
    // A field is a single cell, so the march aims at its whole coordinates, without the half step
    // of a castle.
    EXPECT_THAT(sent("isActiveDoor"), ElementsAre("[63,119]"));
}

TEST_F(MapMenus, AFailedStartToastsItsMessageAndOpensNoMarch) {
    openMap(cellAt(homeX - 1, homeY + 1, 2));
    tapCell(-1, 1);
    // The refusal hits the request for the target, which comes before the march dialog; its text
    // is toasted and the dialog stays closed.
    refuse("isActiveDoor", "传送门未开启");
    tap("采集");
    wait(0.3);
    EXPECT_THAT(toasts(), Contains("传送门未开启"));
    EXPECT_FALSE(isOpen("ThroneMarch"));
}

TEST_F(MapMenus, ABossIsOfferedForAttackUpToOneLevelAboveTheHighestBeaten) {
    openMap(cellAt(homeX + 1, homeY - 1, 4, "\"bossid\":3,\"level\":3"));
    // The highest beaten level is 2 and the boss on the cell has level 3, so it sits exactly on
    // the limit of 2 + 1.
    replyWith("getMyBossId", "[1,2]");
    tapCell(1, -1);
    EXPECT_THAT(sent("getMyBossId"), ElementsAre("{}"));
    EXPECT_EQ(mapState().myBossLv, 2);
    EXPECT_TRUE(isOpen("ThroneBoss"));
    tap("btn_close");

    // The boss dialog launches through the territory's service.
    forgetRequests();
    replyWith("isActiveDoor", "[1,0,0]");
    game().services.get<TerritoryService>().launchMarch(
        {.x = homeX + 1, .y = homeY - 1, .type = world::cell::boss, .bossid = 3, .baozang = 1}, "Boss");
    settle();
    EXPECT_THAT(sent("getIdlePratner"), ElementsAre("{}"));
    EXPECT_THAT(sent("isActiveDoor"), ElementsAre("[65,117]"));
    EXPECT_TRUE(isOpen("ThroneMarch"));
}

TEST_F(MapMenus, AFieldInAHeldTerritoryShowsItsRaisedStock) {
    openMap(cellAt(homeX + 1, homeY - 1, 1, owner(rival) + ",\"store\":100,\"cascid\":3,\"castle\":7"));
    // The field names castle 7 and holder 3, and this entry gives castle 7 its level 2 and the
    // same holder. The stock of 100 is then shown as 160, as stockShown(100, 3, 2) has it in the
    // rules tests.
    mapState().allCastle[7] = {2, 3, "城"};
    tapCell(1, -1);
    EXPECT_TRUE(shows("160"));
    // An errand that leads elsewhere closes it.
    game().services.get<TerritoryService>().closeCellMenu();
    settle();
    EXPECT_FALSE(shows("160"));
}

TEST_F(MapMenus, AnOccupiedFieldIsRecalled) {
    openMap(cellAt(homeX + 1, homeY - 1, 3, owner(0)));
    // The argument of openMap is built before its body starts the client, so me() cannot be relied
    // on there. The cell therefore comes in with uid 0 and gets the player's uid by a reload.
    reloadWith(cellAt(homeX + 1, homeY - 1, 3, owner(me())));
    tapCell(1, -1);
    replyWith("reCall", "[1]");
    tap("召回");
    EXPECT_THAT(sent("reCall"), ElementsAre("[65,117,0]"));
    EXPECT_THAT(toasts(), Contains("召回成功"));
    EXPECT_FALSE(shows("召回"));
}

TEST_F(MapMenus, AnEnemyFlagWantsAGuildAndAFlagOfNobodyIsGuarded) {
    openMap(cellAt(homeX + 1, homeY - 1, 10, club(otherClub)));
    // Set after openMap, since the client has to be started before its user can be changed.
    game().user.clubid = 0;
    replyWith("getPaiTaiInfo", "[1,{\"getcid\":999,\"cid\":999},{\"cid\":0}]");
    replyWith("getIsGuanZhan", "[1,[]]");
    tapCell(1, -1);
    EXPECT_TRUE(shows("侦查"));
    tap("占领");
    // The button is offered to a player without a guild too; the guild is only asked for when it
    // is tapped.
    EXPECT_THAT(toasts(), Contains("只有先加入公会才能攻打"));

    // The cell record still says club 999, but the menu follows this reply. With 0 in both places
    // the flag is nobody's, and for a player without a guild that is no enemy, so 驻守 takes the
    // place of 占领.
    replyWith("getPaiTaiInfo", "[1,{\"getcid\":0,\"cid\":0},{\"cid\":0}]");
    // An empty object in place of a list also counts as no fights, so 观战 stays away.
    replyWith("getIsGuanZhan", "[1,{}]");
    tapCell(1, -1);
    EXPECT_FALSE(shows("观战"));
    forgetRequests();
    replyWith("isActiveDoor", "[1,0,0]");
    tap("驻守");
    EXPECT_THAT(sent("getIdlePratner"), ElementsAre("{}"));
}

TEST_F(MapMenus, WatchingPlaysTheFightsOfAnObjectFromTheLastAndTellsWhenAllWereSeen) {
    openMap(cellAt(homeX + 1, homeY - 1, 10, club(otherClub)));
    replyWith("getPaiTaiInfo", "[1,{\"getcid\":999,\"cid\":999},{\"cid\":0}]");
    replyWith("getIsGuanZhan", "[1,[9]]");
    tapCell(1, -1);
    refuse("getGuanZhan", "战斗已结束");
    tap("观战");
    EXPECT_THAT(sent("getGuanZhan"), ElementsAre("[9]"));

    replyWith("getPaiTaiInfo", "[1,{\"getcid\":999,\"cid\":999},{\"cid\":0}]");
    replyWith("getIsGuanZhan", "[1,[9]]");
    tapCell(1, -1);
    tap("观战");
    // Fight 9 counts as seen although its replay was refused. The list is again [9], so nothing is
    // left to play and the player is told so.
    EXPECT_THAT(toasts(), Contains("已查看全部战斗"));
}

TEST_F(MapMenus, AnotherGuildsGatewayIsActivatedForDiamonds) {
    openMap(cellAt(homeX + 1, homeY - 1, 12, club(otherClub) + ",\"level\":0"));
    const Amount diamonds = game().user.ug;
    tapCell(1, -1);
    tap("激活");
    EXPECT_EQ(alert().at(0), "激活传送门");
    replyWith("activeDoor", "[1]");
    answerYes();
    settle();
    EXPECT_THAT(sent("activeDoor"), ElementsAre("[65,117]"));
    // The reply holds no amount, so the 500 is taken by the client itself.
    EXPECT_EQ(game().user.ug, diamonds - 500);
    // The loaded record is raised to level 1 on the spot, without a new getWorldInfo; the next tap
    // therefore finds an active gateway and offers no 激活.
    EXPECT_EQ(mapScreen().cells().recordAt({homeX + 1, homeY - 1})->level, 1);
    tapCell(1, -1);
    EXPECT_TRUE(shows("说明"));
    EXPECT_FALSE(shows("激活"));
    forgiveDiamondIcon();
}

TEST_F(MapMenus, StatuesAreWorshippedOnceAndPulledDownByTheHoldingLeader) {
    openMap(cellAt(homeX + 1, homeY - 1, 7, club(0) + ",\"buildcid\":0"));
    // Worship already done does not hide the button; tapping it answers with a toast.
    mapState().pray = 1;
    tapCell(1, -1);
    tap("膜拜");
    EXPECT_THAT(toasts(), Contains("您已经膜拜过雕像"));
    replyWith("getLogPray", "[1,[],0,5]");
    tap("膜拜记录");
    EXPECT_THAT(sent("getLogPray"), ElementsAre("[65,117]"));
    EXPECT_TRUE(isOpen("ThroneWorship"));
    tap("btn_close");

    game().user.postid = 1000;
    // Pulling down needs three things together: the leader's post 1000, the own club as holder
    // (cid) and another club as builder (buildcid). The reload brings in myClub(), which is read
    // from the started client.
    reloadWith(cellAt(homeX + 1, homeY - 1, 7, club(myClub()) + ",\"buildcid\":999"));
    tapCell(1, -1);
    tap("拆除");
    EXPECT_THAT(alert(), ElementsAre("拆除雕像", "确定拆除其他公会的该雕像吗?"));
    replyWith("removeStatue", "[1]");
    answerYes();
    settle();
    EXPECT_THAT(sent("removeStatue"), ElementsAre("[65,117]"));
    EXPECT_FALSE(shows("拆除"));
}

} // namespace
} // namespace ember

namespace ember {
namespace {

// Two real fights are made on one flag, and a single tap on 观战 must play both, the later first.
TEST_F(MapMenus, WatchingFollowsTheFightsOfAFlagOneAfterTheOtherAboveTheDialogs) {
    openMap(cellAt(homeX + 1, homeY - 1, 10, club(999)));
    sandbox::Realm& realm = server().realm;
    // The flag is put into the realm as well as into the map's reply: the client's map reads the
    // reply, the marches run on the realm.
    sandbox::world::setCell(realm,
                            {.x = homeX + 1, .y = homeY - 1, .type = sandbox::world::type::flag, .cid = 999});
    // A round launches one attack and then passes time for it. settleMarches stands first, so the
    // march of the round before is dealt with before the next one leaves.
    for (int fights = 0; fights < 2; ++fights) {
        sandbox::settleMarches(realm);
        sandbox::launchMarch(realm, {.uid = me(),
                                     .action = sandbox::action::attackClub,
                                     .from = {homeX, homeY},
                                     .to = {homeX + 1, homeY - 1},
                                     .type2 = 10,
                                     .tocid = 999});
        passTime(60);
    }
    tapCell(1, -1);
    ASSERT_TRUE(shows("观战"));
    tap("观战");
    settle();
    const Texts first = sent("getGuanZhan");
    // An assert, since first[0] is read further down and an empty list would make that invalid.
    ASSERT_EQ(first.size(), 1U);
    EXPECT_TRUE(std::ranges::any_of(kit().stage.scene().children(), [](const Ptr<Node>& layer) {
        return layer->isVisible() && layer->zOrder() == zorder::dialog + 1;
    })) << "the fight covers the dialogs";
    bool toldAllSeen = false;
    // Waits in steps of one second and stops at the toast; 240 steps bound the loop if the toast
    // does not come.
    for (int second = 0; second < 240 && !toldAllSeen; ++second) {
        wait(1);
        toldAllSeen = std::ranges::count(toasts(), "已查看全部战斗") > 0;
    }
    // The earlier fight follows the later one by itself.
    const Texts both = sent("getGuanZhan");
    // Nothing cleared the requests since the tap, so the list holds the first fight again,
    // followed by the one that was fetched without a tap.
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[0], first[0]);
    // A request reads like "[9]": substr(1) drops the bracket and stoi stops at the closing one,
    // leaving 9. The earlier fight has the smaller id.
    EXPECT_LT(std::stoi(both[1].substr(1)), std::stoi(first[0].substr(1)));
    EXPECT_TRUE(toldAllSeen);
}

} // namespace
} // namespace ember
