/*
 * Drives the map screen through taps and checks what it shows, sends and asks of its neighbours.
 * Each test goes through openAt() first, because the user's numbers have to be in place before the
 * screen opens. For a boss fight, the tap makes the stub fight service store the screen's
 * callbacks in the fixture's fight member, and fightBoss() then calls them by hand. Sweeps are
 * answered by canned replies instead, and the dialog that reports them is caught in report.
 */
#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "shell/shell_test.h"

namespace ember {
namespace {

using battle::BattleResult;

// The 300, 4500, 26, the 70 and the 2 of item 14 have to turn up in the report, while the zeros
// must not. The coins come as a text and still reach the prize as 4500.
constexpr const char* sweepReply =
    R"([1, {"log": [1, [], [], 300, "4500", [[2, 0, 70]], 26, 0, 0, 0, [{"itemid": 14, "count": 2}]]}])";

class MapScreenTest : public ShellTest {
protected:
    MapScreenTest() {
        start("mid");
        catchDialog(report);
    }

    // The hero stands one map below the boss map: openAt(3, 2) makes map 2 the current one and
    // leaves map 3 to be won.
    void openAt(int bossMap, int sweepsLeft) {
        game().user.umid = bossMap;
        game().user.mapid = bossMap - 1;
        game().user.pvb = sweepsLeft;
        open("oldMapUI");
    }
    // std::nullopt stands for a fight that ended in an error, which the screen must tell apart
    // from a loss.
    void fightBoss(const std::optional<battle::ResultData>& outcome) {
        tap("btn_boss");
        fight.onStart();
        fight.onFinish(outcome);
    }
    std::string nameOf(int map) { return client().tables.getMapName(map); }

    route::InfoDialogBattleOffline report;
};

TEST_F(MapScreenTest, ListsTheMapsDownwardsAndATapChoosesOneThatIsReached) {
    openAt(3, 2);
    Texts levels = texts();
    std::erase_if(levels, [](const std::string& each) { return !each.starts_with("怪物等级"); });
    EXPECT_THAT(levels, ElementsAre("怪物等级 Lv.4 ", "怪物等级 Lv.3 ", "怪物等级 Lv.2 ", "怪物等级 Lv.1 "));
    EXPECT_EQ(picture("img_map#1"), "res/ui/images2/img_101.png");
    EXPECT_EQ(text("lbl_power"), "BOSS战力:" + client().tables.cfgBoss[3]["zhanli"].text());
    EXPECT_EQ(text("lbl_left"), "2");

    // Map 4 lies beyond boss map 3, so this touch must do nothing. The calls checked next hold
    // only what the tap on map 2 caused.
    touch(widget(nameOf(4)).box.center());
    tap(nameOf(2));
    EXPECT_THAT(calls(), ElementsAre("battleUI"));
    open("oldMapUI");
    // Map 2 was already current, so tapping it refreshed no statistics. Map 1 is a change, and the
    // refresh comes before the battle screen.
    tap(nameOf(1));
    EXPECT_THAT(calls(), ElementsAre("refreshStatistics", "battleUI"));
    EXPECT_EQ(game().user.mapid, 1);
}

TEST_F(MapScreenTest, ASweepBooksAndReportsItsPrize) {
    openAt(3, 2);
    refuse("pvbQuick", "扫荡失败");
    tap("btn_sweep#1");
    EXPECT_THAT(toasts(), ElementsAre("扫荡失败"));
    EXPECT_EQ(text("lbl_left"), "2");

    replyWith("pvbQuick", sweepReply);
    tap("btn_sweep#2");
    // The sweep buttons begin below the boss map, highest map first: with boss map 3, the first
    // sends 2 and the second sends 1.
    EXPECT_THAT(sent("pvbQuick"), ElementsAre("[2]", "[1]"));
    EXPECT_THAT(calls(), ElementsAre("prize of 4500 coins"));
    EXPECT_EQ(text("lbl_left"), "1");
    EXPECT_EQ(report.title, "扫荡BOSS");
    EXPECT_THAT(RichText(engine().stage, report.runs).text(),
                testing::AllOf(HasSubstr("*300\n"), HasSubstr("*4500\n"), HasSubstr("*26\n"),
                               HasSubstr("*2\n"), HasSubstr("*70\n"), Not(HasSubstr("*0"))));
}

TEST_F(MapScreenTest, WithoutASweepLeftOneIsBought) {
    openAt(2, 0);
    game().user.pvbbuy = 2;
    game().user.vip = 4;
    client().tables.cfgVip.put(4, *Value::parse(R"({"buypvb": "6"})"));
    tap("btn_sweep");
    // Two were bought already, so this is the third, which falls on the price step of 100. The VIP
    // row allows 6, which leaves 6 - 2 = 4.
    EXPECT_THAT(alert(), ElementsAre("购买扫荡次数",
                                     "今天第3次购买扫荡BOSS次数将花费100钻石，确定？"
                                     "(您是VIP4，今天还可以购买4次，每天早上6点重置次数)"));

    replyWith("buyPvb", R"([1, {"ulv": 30, "ug": 900, "pvb": 1, "pvbbuy": 3}])");
    replyWith("pvbQuick", sweepReply);
    tap("确定");
    // One tap both buys and sweeps: the purchase raises the count to 1 and the sweep that was
    // waiting takes it back to 0.
    EXPECT_THAT(commands(), ElementsAre("buyPvb", "pvbQuick"));
    EXPECT_EQ(game().user.ug, 900);
    EXPECT_EQ(text("lbl_left"), "0");
}

TEST_F(MapScreenTest, ATicketPaysForThePendingSweep) {
    openAt(2, 0);
    game().items.addItem(item::sweepTicket, 2);
    replyWith("useItem", "[1]");
    replyWith("pvbQuick", sweepReply);
    tap("btn_sweep");
    tap("使用扫荡券");

    EXPECT_THAT(sent("useItem"), ElementsAre("[11]"));
    EXPECT_THAT(sent("pvbQuick"), ElementsAre("[1]"));
    EXPECT_THAT(toasts(), ElementsAre("使用成功"));
    EXPECT_EQ(game().items.getItemCount(item::sweepTicket), 1);
    // The ticket adds one sweep and the pending one uses it at once, so the count ends where it
    // began.
    EXPECT_EQ(text("lbl_left"), "0");
}

TEST_F(MapScreenTest, AWinPartsTheCloudsOverTheNextMap) {
    openAt(3, 1);
    const double cloudAtRest = widget("img_cloud2").box.x;
    fightBoss({{.result = BattleResult::Win, .newMapId = 4}});
    EXPECT_THAT(calls(), ElementsAre("boss of map 3", "gift mark"));
    EXPECT_EQ(game().user.mapid, 4);
    EXPECT_EQ(text("lbl_left"), "0");

    wait(1.25);
    EXPECT_NEAR(widget("img_cloud2").box.x - cloudAtRest, 145, 15);
    wait(1);
    tap("btn_boss");
    EXPECT_THAT(calls(), ElementsAre("boss of map 4"));
}

TEST_F(MapScreenTest, TheLastWinStaysOnTheLastMap) {
    openAt(100, 0);
    // Map 100 is the end. umid may pass it, but mapid is held at 100 and the boss button goes
    // away.
    fightBoss({{.result = BattleResult::Win, .newMapId = 101}});
    wait(2.1);
    EXPECT_EQ(game().user.umid, 101);
    EXPECT_EQ(game().user.mapid, 100);
    EXPECT_FALSE(shows("btn_boss"));
}

TEST_F(MapScreenTest, ALossStartsTheGuideAndAFightErrorChangesNothing) {
    openAt(3, 0);
    fightBoss(std::nullopt);
    EXPECT_THAT(sent("viewGuide"), IsEmpty());

    // A loss must ignore newMapId: umid stays at 3 although the result names map 4.
    fightBoss({{.result = BattleResult::Lost, .newMapId = 4}});
    EXPECT_THAT(sent("viewGuide"), ElementsAre("[\"boss\"]"));
    EXPECT_EQ(game().user.umid, 3);
    EXPECT_EQ(text("lbl_left"), "0");
}

} // namespace
} // namespace ember
