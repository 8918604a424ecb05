/*
 * Opens the dialogs of things found on the world map from hand-made records and checks what they
 * show and where their buttons lead. Each test passes a route to show(), which settles the dialog
 * before the labels are read. Server answers are prepared before the tap that asks for them. The
 * last test calls the boss health rule directly, without a client.
 */
#include "contracts/game_parts.h"
#include "contracts/throne_world.h"
#include "features/territory/map/cell_nodes.h"
#include "kit/dialog_manager.h"
#include "model/config_data.h"
#include "model/user.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

namespace cell = world::cell;

class WorldObjects : public MapMenus {
protected:
    // The map is opened first because these dialogs are shown over it, and some tests read or move
    // it.
    void SetUp() override { openMap(); }
    void show(const Route auto& route) {
        kit().dialogs.showDialog(route);
        settle();
    }
};

TEST_F(WorldObjects, AGreatBossShowsItsHealthAndAnOrdinaryOneItsStrengthAndTheLevelItWaitsFor) {
    show(route::ThroneBoss{{.x = 70, .y = 120, .type = cell::boss, .level = 10, .bossid = 90, .temphp = 5000},
                           false});
    // The health left comes in ten-thousandths: 1265 * 5000 / 10000 = 632.5, shown as 632.
    EXPECT_EQ(text("lbl_value1"), "1265");
    EXPECT_EQ(text("lbl_value2"), "632");
    EXPECT_EQ(text("lbl_caption2"), "剩余总血量:");
    // The great boss is always offered.
    EXPECT_TRUE(shows("btn_attack"));
    tap("btn_close");

    // With level 5 beaten, level 6 comes next. A level 7 boss therefore hides the attack button
    // and names Lv.6 in its tip.
    mapState().myBossLv = 5;
    const Value& row = game().tables.cfgWBoss.checked(7);
    show(route::ThroneBoss{{.x = 70, .y = 120, .type = cell::boss, .level = 7, .bossid = 7}, false});
    EXPECT_EQ(text("lbl_level"), "Lv.7 " + row["name"].text());
    EXPECT_EQ(text("lbl_value1"), row["zhanli"].text());
    EXPECT_EQ(text("lbl_value2"), "+" + row["hate"].text());
    EXPECT_FALSE(shows("btn_attack"));
    EXPECT_EQ(text("rich_tip"), "你要先击败Lv.6的Boss才能挑战更高级的boss");
    EXPECT_TRUE(shows("img_drop4"));
    tap("btn_close");
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(WorldObjects, TheBossAttackClosesAtOnceAndMarchesFreeForATreasureBoss) {
    show(route::ThroneBoss{{.x = 65, .y = 117, .type = cell::boss, .level = 3, .bossid = 3}, true});
    // Both answers are queued before the tap, since the attack first asks about the boss and opens
    // the march only afterwards.
    replyWith("isBaoZangBoss", "[1]");
    replyWith("isActiveDoor", "[1,0,0]");
    tap("btn_attack");
    // Checked before settle(): the dialog closes on the tap itself and does not wait for the
    // server.
    EXPECT_FALSE(isOpen("ThroneBoss"));
    settle();
    EXPECT_THAT(sent("isBaoZangBoss"), ElementsAre("[65,117]"));
    ASSERT_TRUE(isOpen("ThroneMarch"));
    EXPECT_EQ(text("lbl_cost"), "0");
    tap("btn_close");

    // Any other answer is an ordinary boss, which still marches.
    show(route::ThroneBoss{{.x = 65, .y = 117, .type = cell::boss, .level = 3, .bossid = 3}, true});
    // A refusal is not an error for the player here: the march opens all the same, at the ordinary
    // cost of 10 instead of 0.
    refuse("isBaoZangBoss", "不是宝藏BOSS");
    tap("btn_attack");
    settle();
    ASSERT_TRUE(isOpen("ThroneMarch"));
    EXPECT_EQ(text("lbl_cost"), "10");
}

TEST_F(WorldObjects, ACastleAwardScalesItsCoinsByTheAverageLevel) {
    show(route::ThroneCastleAward{40});
    // The texts are collected once and searched, so the check does not depend on which widget
    // holds each of them.
    const Texts shown = texts();
    EXPECT_THAT(shown, Contains("3级城堡奖励"));
    EXPECT_THAT(shown, Contains("x160"));
    EXPECT_THAT(shown, Contains("x14400000"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(WorldObjects, CoordinatesWithinTheMapMoveItAndOthersAreRefused) {
    // One value below the range, one above it and one that is no number. Each is refused with the
    // same two toasts and leaves the dialog open.
    for (const auto& [x, y] :
         std::vector<std::pair<const char*, const char*>>{{"0", "5"}, {"201", "5"}, {"ab", "5"}}) {
        show(route::ThroneCoordinate{64, 118});
        EXPECT_EQ(text("edit_x"), "64");
        type("edit_x", x);
        type("edit_y", y);
        tap("btn_go");
        EXPECT_THAT(toasts(), ElementsAre("请输入正确的坐标)", "(X:1~200,Y:1~200)")) << x;
        EXPECT_TRUE(isOpen("ThroneCoordinate"));
        tap("btn_close");
        wait(3);
    }
    show(route::ThroneCoordinate{64, 118});
    // Both ends of the range are tried in one go, 200 and 1, so the bounds are inclusive.
    type("edit_x", "200");
    type("edit_y", "1");
    tap("btn_go");
    EXPECT_FALSE(isOpen("ThroneCoordinate"));
    wait(3);
    // The centre is a fractional position, hence the comparison with its nearest cell once the map
    // has had time to move.
    EXPECT_EQ(mapScreen().projection().centre.nearest(), (CellPos{200, 1}));
}

TEST_F(WorldObjects, WorldActivitiesCountDownOnlyWhileShownAndStopAtZero) {
    // Each pair is a running flag and the seconds left. A flag of 0 with no seconds reads as
    // ended, while 0 with seconds left, as in the last part, reads as not yet open.
    show(route::ThroneWorldActivity{{{1, 2}, {0, 0}, {0, 0}}});
    EXPECT_EQ(text("lbl_state#1"), "活动进行中");
    EXPECT_EQ(text("lbl_state#2"), "活动已结束");
    EXPECT_EQ(text("lbl_time#1"), "2秒");
    // The treasure maps, over, have no way in; the other two keep theirs.
    EXPECT_TRUE(shows("btn_go#2"));
    // The number after # counts the buttons on show: with one of three hidden there is a second
    // but no third.
    EXPECT_FALSE(shows("btn_go#3"));
    // Slightly more than a second, so that one whole tick has surely passed.
    wait(1.05);
    EXPECT_EQ(text("lbl_time#1"), "1秒");
    tap("btn_close");
    wait(5);
    // Shown again with a fresh record, the countdown starts from 2 and not from where the closed
    // dialog stood.
    kit().dialogs.showDialog(route::ThroneWorldActivity{{{1, 2}, {0, 0}, {0, 0}}});
    settle();
    EXPECT_EQ(text("lbl_time#1"), "2秒");
    wait(4);
    EXPECT_EQ(text("lbl_time#1"), "0秒");
    // Reaching 0 does not change the state by itself; the activity still reads as running.
    EXPECT_EQ(text("lbl_state#1"), "活动进行中");

    // The treasure maps, running, ask the server for their activity.
    tap("btn_close");
    show(route::ThroneWorldActivity{{{0, 10}, {1, 60}, {0, 5}}});
    EXPECT_EQ(text("lbl_state#1"), "活动未开启");
    EXPECT_EQ(text("lbl_caption#1"), "开启倒计时");
    refuse("Act4Info", "活动未开启");
    tap("btn_go#2");
    settle();
    EXPECT_THAT(sent("Act4Info"), ElementsAre("{}"));
    EXPECT_THAT(toasts(), Contains("活动未开启"));
}

TEST_F(WorldObjects, WorshipsAndCollectorsShowTheirRecordsAsTheyCame) {
    // The name holds braces and a %s on purpose: it must be shown letter by letter and never be
    // taken as a format.
    show(route::ThroneWorship{{{"12-29 09:41", "某{2}人%s"}}, 7, 5});
    EXPECT_EQ(text("lbl_count"), "此雕像已累计被膜拜7次");
    EXPECT_EQ(text("lbl_bonus"), "雕像为会长提供加成：攻击+5%.");
    EXPECT_EQ(text("lbl_text"), "12-29 09:41 某{2}人%s 前来膜拜。");
    tap("btn_close");

    show(route::ThroneResState{
        {{.ujob = 2, .sex = 1, .uname = "甲", .count = 300, .collectts = 65, .type = 15},
         {.ujob = 9, .sex = 1, .uname = "乙", .count = 1, .collectts = 1, .type = 99}}});
    EXPECT_EQ(text("lbl_title"), "查看采集状态");
    // 65 seconds are split into 1 minute and 5 seconds.
    EXPECT_EQ(text("lbl_time#1"), "1分钟5秒");
    EXPECT_EQ(picture("img_res"), "res/ui/icon/icon_11.png");
    // An unknown kind of point shows no icon.
    EXPECT_FALSE(shows("img_res#2"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST(BossHealth, StaysWholeAndWithinBoundsForAnyLevel) {
    EXPECT_EQ(territory::bossHitPoints(10, 5000), (std::pair<Amount, Amount>{1265, 632}));
    // More than 10000 ten-thousandths counts as full health, and a negative share counts as none.
    EXPECT_EQ(territory::bossHitPoints(10, 20000).second, 1265);
    EXPECT_EQ(territory::bossHitPoints(10, -3).second, 0);
    // A huge level must not overflow into a negative figure, and 9999 of 10000 must still stay
    // below the whole.
    const auto [most, left] = territory::bossHitPoints(1000000000, 9999);
    EXPECT_GT(most, 0);
    EXPECT_LT(left, most);
}

} // namespace
} // namespace ember
