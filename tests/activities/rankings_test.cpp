/*
 * Follows the worship ranking (activity 11), the partner ranking (7) and the treasure maps (4),
 * with the rules for marking and sorting tested on their own first. The rankings are drawn from
 * scripted replies, while the treasure maps run against the sandbox from the dialog over the world
 * map to a march. For a march the order matters: launch it, choose a unit, send it, let time pass,
 * settle the marches, and then read the result from the server's state.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/widgets/list_view.h"
#include "features/activities/rankings/routes.h"
#include "features/territory/map/world_map.h"
#include "model/colors.h"
#include "model/item_store.h"
#include "model/partners.h"
#include "model/user.h"
#include "model/world_cell.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/treasure_maps.h"
#include "sandbox/rules/world_map.h"
#include "support/client_test.h"

namespace ember {
namespace {

class RankingsTest : public ClientTest {
protected:
    RankingsTest() { start("late"); }

    // Scripts the ActNInfo reply before asking for the activity, so 11 is answered through
    // Act11Info. The game's own lifetime is the caller, which keeps the opening from being tied to
    // a screen.
    void openActivity(int number, const std::string& reply) {
        replyWith("Act" + std::to_string(number) + "Info", reply);
        game().services.get<ActivitiesService>().openActivity(game().lifetime, number, {});
        settle();
    }
    territory::WorldMap& worldMap() { return kit().screens.get<territory::WorldMap>(); }
    // The cell under the middle of the view. The projection gives back fractions, so the values
    // are rounded: 11.98 is cell 12, where a plain cast would cut it to 11.
    CellPos centre() {
        const auto at = worldMap().projection().back(worldMap().viewCentre());
        return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    }
};

TEST(RankingRules, MarkTheFirstOfEachJobAndSortTheMapsToDigFirst) {
    std::vector<PartnerRank> ranking;
    // The first 2, the first 1 and the first 3 are marked and their repeats are not. The 7 is the
    // first of its kind too, but stays unmarked because it is no job.
    for (const int job : {2, 1, 2, 3, 1, 7}) ranking.push_back({.ujob = job});
    EXPECT_THAT(rankings::bestOfJobs(ranking), ElementsAre(true, true, false, true, false, false));

    // Maps still to dig come first with the highest bid ahead, here 4 and 2. The dug ones follow
    // in rising order, 1 and 3.
    std::vector<TreasureMap> maps{
        {.bid = 1, .isover = true}, {.bid = 2}, {.bid = 3, .isover = true}, {.bid = 4}};
    std::vector<int> order;
    for (const TreasureMap& map : rankings::sortedMaps(maps)) order.push_back(map.bid);
    EXPECT_THAT(order, ElementsAre(4, 2, 1, 3));
}

TEST_F(RankingsTest, TheWorshipShowsThePlacesGivenAndIsMadeOnceADay) {
    // The -5 is the time left, and below zero the ranking is final. The second score is text and
    // must read like a number. There are three lists of rewards for two players, and the last of
    // them is empty.
    openActivity(11,
                 R"([1,[{"equip":{"eid":1,"ceid":11003,"star":2,"uplv":3},"score":900,"ulv":40,"uname":"甲"},
        {"equip":{"eid":2,"ceid":11003,"star":1},"score":"800","ulv":30,"uname":"乙"}],-5,0,
        [[{"itemid":1,"count":500},{"itemid":3,"count":9}],[{"itemid":3,"count":4}],[]]])");
    ASSERT_TRUE(isOpen("Activity11"));
    EXPECT_EQ(text("lbl_time"), "活动已结束(最终排名)");
    EXPECT_EQ(color("lbl_time"), color::red);
    EXPECT_EQ(text("lbl_score#2"), "装备评分:800");
    EXPECT_TRUE(shows("pnl_player#2"));
    EXPECT_FALSE(shows("pnl_player#3")) << "only two players are ranked";
    EXPECT_EQ(text("lbl_reward_1#2"), "强化石*4");
    EXPECT_FALSE(shows("lbl_reward_2#2")) << "the second place has one reward";
    EXPECT_EQ(text("btn_pray#3"), "膜拜");

    const Amount coins = game().user.ucoin;
    // The third place has no player but keeps its button. The worship counts for the day and not
    // for the place, so afterwards the first button reads as done and a tap on it is stopped in
    // the client without a second request.
    tap("btn_pray#3");
    EXPECT_THAT(sent("Act11pray"), ElementsAre("{}"));
    EXPECT_EQ(game().user.ucoin, coins + 80000);
    EXPECT_EQ(text("btn_pray#1"), "已膜拜");
    tap("btn_pray#1");
    EXPECT_THAT(toasts(), Contains("今日您已经膜拜"));
    EXPECT_THAT(sent("Act11pray"), testing::SizeIs(1));

    // The sandbox's own ranking knows of the worship.
    open("Activity11");
    EXPECT_EQ(text("btn_pray#2"), "已膜拜");
    EXPECT_TRUE(text("lbl_time").starts_with("活动结束倒计时:"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(RankingsTest, ThePartnersShowTheFinalPowerOnceOverAndTheHuntIsGated) {
    // With 0 as the time left the ranking is over, so the first power shown is pzhanli 99 and not
    // zhanli 10. The second partner shares job 2 with the first and gets no mark as the best.
    openActivity(
        7,
        R"([1,[{"name":"甲","zhanli":10,"pzhanli":99,"ujob":2},{"name":"乙","zhanli":5,"pzhanli":50,"ujob":2},
        {"name":"丙","zhanli":4,"pzhanli":40,"ujob":9}],0])");
    EXPECT_EQ(text("lbl_power#1"), "99");
    EXPECT_TRUE(shows("img_best"));
    EXPECT_FALSE(shows("img_best#2"));
    EXPECT_FALSE(shows("img_job#3")) << "no picture for what is no job";

    game().roster.curPartner = nullptr;
    tap("btn_hunt");
    EXPECT_THAT(toasts(), Contains("请退出该界面,重新进入"));
    // The partner is still missing at this second tap, yet the toast is about the level: the level
    // is checked before the partner.
    game().user.ulv = 14;
    tap("btn_hunt");
    EXPECT_THAT(toasts(), Contains("人物等级15级开启勋章"));
    EXPECT_THAT(sent("getpetHtime"), IsEmpty());
}

TEST_F(RankingsTest, ATreasureMapLeadsToItsClueOrItsTreasureWhichAMarchDigs) {
    // The world activities of the map lead here while the treasure maps run.
    open("ThroneWorldActivity");
    tap("btn_go#2");
    settle();
    ASSERT_TRUE(isOpen("Activity4"));
    kit().dialogs.closeDialog("ThroneWorldActivity");
    EXPECT_EQ(text("lbl_title#1"), "藏宝图4");
    EXPECT_EQ(text("lbl_title#4"), "藏宝图1") << "the dug map comes last";
    EXPECT_EQ(text("btn_go#1"), "前往挖宝");
    EXPECT_EQ(text("lbl_y#2"), "Y: ???");

    // maps refers to the server's live list, so the digging shows up in it later. The two entries
    // are copies that keep their places as they were before. Index 1 is map 2, which the dialog
    // lists third, and index 3 is map 4, listed first.
    auto& maps = sandbox::treasureMapsOf(server().realm, player());
    const sandbox::TreasureMap clueless = maps.at(1), treasure = maps.at(3);
    tap("btn_go#3");
    wait(1);
    EXPECT_EQ(screen(), "ThroneMap");
    EXPECT_FALSE(isOpen("Activity4"));
    EXPECT_EQ(centre(), (CellPos{clueless.clueX.x, clueless.clueX.y})) << "neither known: the X clue's place";

    open("Activity4");
    tap("btn_go#1");
    wait(1);
    EXPECT_THAT(sent("findBaoZang"), ElementsAre("[4]"));
    EXPECT_EQ(centre(), (CellPos{treasure.spot.x, treasure.spot.y}));
    const auto* spot = sandbox::world::cellAt(server().realm, treasure.spot.x, treasure.spot.y);
    // Stops the test here, as the next check reads through the pointer.
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->type, sandbox::world::type::treasure);

    game().services.get<TerritoryService>().launchMarch(
        {.x = treasure.spot.x, .y = treasure.spot.y, .type = world::cell::treasure, .uid = game().user.uid},
        "baozang");
    settle();
    ASSERT_TRUE(isOpen("ThroneMarch"));
    // The cast to a reference throws if the widget is not a list, which fails the test at this
    // line instead of later at a null pointer.
    auto& units = dynamic_cast<ListView&>(*engine().stage.scene().find("list_units"));
    touch(units.row(0).find("pnl_state2")->worldBox().center());
    settle();
    tap("btn_march");
    settle();
    EXPECT_THAT(sent("goToBaoZang"), testing::SizeIs(1));
    // Ten minutes are enough for the march to arrive. The checks below read the server's state
    // without a request in between, so the marches are settled by hand first.
    passTime(600);
    sandbox::settleMarches(server().realm);
    EXPECT_EQ(maps.at(3).isover, 1);
    EXPECT_EQ(sandbox::world::cellAt(server().realm, treasure.spot.x, treasure.spot.y), nullptr);
    EXPECT_EQ(sandbox::stateOf<sandbox::WarLog>(player()).entries.back()["reavealType"], "baozang");
    // The reply keeps the server's order, so map 4 is at index 3, although the dialog puts dug
    // maps last.
    EXPECT_EQ(ask("Act4Info")[1][3]["isover"].integer(), 1);
}

TEST_F(RankingsTest, AStagNearTheCluesPlaceGivesItsCoordinateToABossMarchForNoOrders) {
    open("Activity4");
    // A copy of map 3 from before the march, which has its Y still hidden. It keeps the stag's
    // cell and the treasure's place for the checks after the march.
    const sandbox::TreasureMap halfFound = sandbox::treasureMapsOf(server().realm, player()).at(2);
    ASSERT_FALSE(halfFound.knowsY);
    const sandbox::Cell stag = halfFound.stagY;
    kit().dialogs.closeDialog("Activity4");
    EXPECT_EQ(ask("isBaoZangBoss", {stag.x, stag.y}).result(), 1);

    tap("btn_throne");
    wait(1);
    // Read before the march and compared with both the client's count and the sandbox's
    // afterwards, since either could have been charged alone.
    const Amount orders = game().user.thronePower;
    WorldCell boss{.x = stag.x, .y = stag.y, .type = world::cell::boss, .level = 1, .bossid = 1};
    boss.baozang = 1;
    game().services.get<TerritoryService>().launchMarch(boss, "Boss");
    settle();
    ASSERT_TRUE(isOpen("ThroneMarch"));
    auto& units = dynamic_cast<ListView&>(*engine().stage.scene().find("list_units"));
    touch(units.row(0).find("pnl_state2")->worldBox().center());
    settle();
    tap("btn_march");
    settle();
    EXPECT_EQ(game().user.thronePower, orders);
    EXPECT_EQ(sandbox::ordersOf(server().realm, player()).power, orders);
    passTime(600);
    sandbox::settleMarches(server().realm);
    EXPECT_TRUE(sandbox::treasureMapsOf(server().realm, player()).at(2).knowsY);
    const auto& entry = sandbox::stateOf<sandbox::WarLog>(player()).entries.back();
    EXPECT_EQ(entry["reavealType"], "zuobiaoy");
    // The log entry names the map by its bid, 3 for index 2, and carries the Y just found in
    // eventid. With the coordinate known, the same cell no longer counts as the map's stag, so the
    // query that gave 1 now gives 0.
    EXPECT_EQ(entry["pid"], 3);
    EXPECT_EQ(entry["eventid"], halfFound.spot.y);
    EXPECT_EQ(ask("isBaoZangBoss", {stag.x, stag.y}).result(), 0);
}

} // namespace
} // namespace ember
