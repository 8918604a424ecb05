/*
 * Tests the dialog that sends mercenaries and the hero out from the map, and the rules for
 * distance, time and cost behind it. A test opens the dialog with a kind of march, a target cell
 * and the idle units, ticks rows, presses the march button and compares the labels, the command
 * sent and the player's state afterwards. The kind decides which command goes out, what it costs,
 * how many units may go and whether the player's protection ends. The last test calls the rules
 * directly, without a dialog.
 */
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "contracts/throne_world.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "features/territory/march/march_rules.h"
#include "kit/dialog_manager.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

namespace cell = world::cell;

// Gives a mercenary whose name follows from the id, so a label can be traced back to its record.
// The two optional figures change the collecting time and bring up the healing warning.
ThronePartnerRecord mercenaryRecord(Amount id, double collectspeed = 0, int heal = 0) {
    return {.partnerid = id,
            .mainp = 1,
            .name = "佣兵" + std::to_string(id),
            .quality = 3,
            .zhanli = 1000,
            .loyalty = 80,
            .temphp = 10000,
            .heal = heal,
            .collectspeed = collectspeed};
}

// A hero who is away is marked by `ismove`; the dialog then has no row for him, which tests use to
// fix the number of rows.
IdleArmy army(std::vector<ThronePartnerRecord> mercenaries, bool heroHome = true, double bonus = 0) {
    return {std::move(mercenaries), {.temphp = 10000, .isalive = 1, .ismove = heroHome ? 0 : 1}, bonus};
}

class MarchDialogTest : public MapMenus {
protected:
    void SetUp() override { openMap(); }

    void show(route::ThroneMarch march) {
        kit().dialogs.showDialog(march);
        settle();
        ASSERT_TRUE(isOpen("ThroneMarch"));
    }
    // The march keeps the coordinates as given, halves included, while the cell gets whole ones: a
    // castle's centre at 60.5 becomes cell 60. A start left at (0, 0) means that the march is
    // measured from the home.
    void showAt(double x, double y, std::string kind, WorldCell target, IdleArmy idle, CellPos start = {}) {
        target.x = static_cast<int>(x);
        target.y = static_cast<int>(y);
        show({x, y, std::move(idle), std::move(kind), target, start.x, start.y});
    }
    /// Taps the choice of the row, counted from 1, brought into view first.
    void tapRow(int row) {
        auto& list = dynamic_cast<ListView&>(*engine().stage.scene().find("list_units"));
        Node& shown = list.row(static_cast<std::size_t>(row - 1));
        list.reveal(shown);
        // The list has to come to rest first, since the touch below goes to where the row's box is
        // at that moment.
        settle();
        touch(shown.find("pnl_state2")->worldBox().center());
        settle();
    }
    bool isChosen(int row) {
        // The list is looked up anew on each call, as another showing may have built other rows. A
        // cast to a reference throws on a wrong widget type, so a changed layout fails loudly.
        auto& list = dynamic_cast<ListView&>(*engine().stage.scene().find("list_units"));
        return dynamic_cast<CheckBox&>(*list.row(static_cast<std::size_t>(row - 1)).find("chk_box"))
            .isSelected();
    }
};

struct HeadCase {
    const char* what;
    const char* kind;
    double x, y;
    WorldCell cell;
    CellPos start;
    double bonus;
    const char* first;
    const char* second;
    const char* time;
    const char* cost;
};

TEST_F(MarchDialogTest, ShowsTheTargetTheDistanceTheTimeAndTheCostFirst) {
    // The name comes from the game's table, so the test stays right when the table's text changes.
    const std::string bossName = game().tables.cfgWBoss.checked(3)["name"].text();
    // An ordinary march takes a minute per cell: twelve cells are 720 seconds, and a bonus of
    // 2000, which is 0.2, saves 720 - 720 / 1.2 = 120. The boss lies 2 + 2 cells from the gateway
    // at ten seconds each, hence 40. Its treasure mark makes the march free.
    const HeadCase cases[] = {
        {"a home twelve cells off, a fifth faster",
         "attackM",
         71,
         123,
         {.type = cell::home},
         {},
         2000,
         "X:71 Y:123",
         "1200m",
         "12分钟0秒(-120秒)",
         "20"},
        {"a treasure boss, from a gateway",
         "Boss",
         62,
         112,
         {.type = cell::boss, .bossid = 3, .baozang = 1},
         {60, 110},
         0,
         nullptr,
         "400m",
         "40秒(-0秒)",
         "0"},
        {"a castle's centre",
         "attackClub",
         60.5,
         118.5,
         {.type = cell::castlePart},
         {},
         0,
         "X:60 Y:118",
         "400m",
         "4分钟0秒(-0秒)",
         "0"},
        {"a super point",
         "collectSuper",
         64,
         120,
         {.type = cell::superWood},
         {},
         0,
         "无限制",
         "      无上限",
         "20秒(-0秒)",
         "0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        showAt(each.x, each.y, each.kind, each.cell, army({mercenaryRecord(7)}, true, each.bonus),
               each.start);
        const std::string first = each.first ? each.first : "X:62 Y:112 " + bossName;
        EXPECT_EQ(text("lbl_value1"), first);
        EXPECT_EQ(text("lbl_value2"), each.second);
        EXPECT_EQ(text("lbl_time"), each.time);
        EXPECT_EQ(text("lbl_cost"), each.cost);
        EXPECT_EQ(shows("lbl_note"), std::string(each.kind) == "collectSuper");
        tap("btn_close");
    }
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(MarchDialogTest, EstimatesTheCollectByTheChosenMercenaryAndTheHeldCastle) {
    // Castle 4 has level 2 and belongs to the player's own guild, which is what makes its bonus
    // count.
    mapState().allCastle[4] = {2, myClub(), "城"};
    holdItem(81, 2);
    showAt(66, 118, "collect", {.type = cell::food, .level = 1, .castle = 4},
           army({mercenaryRecord(7, 20), mercenaryRecord(8)}));
    // 18000 at 36000 an hour, raised by 0.2 + 0.2 × 2 in the shown yield only.
    EXPECT_EQ(text("lbl_value1"), "30分钟");
    EXPECT_EQ(text("lbl_value2"), "       18000(+10800)");
    EXPECT_EQ(text("lbl_cost"), "1(拥有2)");
    tapRow(1);
    // The mercenary's 20 percent shortens the time: 30 / 1.2 = 25 minutes.
    EXPECT_EQ(text("lbl_value1"), "25分钟");
    EXPECT_TRUE(isChosen(1));
    // One unit only: another row does nothing while one is chosen.
    tapRow(2);
    EXPECT_FALSE(isChosen(2));
    tapRow(1);
    EXPECT_EQ(text("lbl_value1"), "30分钟");
    // The hero's row follows the two mercenaries. He brings no collecting speed, so the time stays
    // at 30.
    tapRow(3);
    EXPECT_TRUE(isChosen(3));
    EXPECT_EQ(text("lbl_value1"), "30分钟");
}

TEST_F(MarchDialogTest, CollectsAfterAskingWhenAnotherGuildIsOnItsWay) {
    holdItem(82, 1);
    game().user.thronePower = 50;
    showAt(66, 118, "collect", {.type = cell::wood, .level = 1}, army({mercenaryRecord(7)}));
    // A first element of 2 makes the dialog ask before it sends; the collect command must wait for
    // the answer.
    replyWith("iscollect", "[2,\"\"]");
    replyWith("doCollect", "[1]");
    tap("btn_march");
    EXPECT_THAT(toasts(), Contains("请选择佣兵或人物出发"));
    EXPECT_THAT(sent("iscollect"), IsEmpty());
    tapRow(1);
    tap("btn_march");
    settle();
    EXPECT_THAT(sent("iscollect"), ElementsAre("[66,118]"));
    EXPECT_THAT(sent("doCollect"), IsEmpty());
    EXPECT_EQ(alert().at(0), "提示");
    answerYes();
    settle();
    // The cell, the mercenary's id and the id of the tool that is used up.
    EXPECT_THAT(sent("doCollect"), ElementsAre("[66,118,7,82]"));
    // The tool leaves the bag, the orders fall by the slot's figure, the marches are read again.
    EXPECT_EQ(game().items.getItemCount(82), 0);
    EXPECT_EQ(game().user.thronePower, 49);
    EXPECT_THAT(commands(), Contains("getMoveLine"));
    EXPECT_FALSE(isOpen("ThroneMarch"));
}

TEST_F(MarchDialogTest, SendsUpToNineUnitsInRowOrderAndWarnsOfAHealing) {
    std::vector<ThronePartnerRecord> ten;
    // Only the second of the ten is healing. With the hero away, the rows are exactly these ten,
    // one more than may march.
    for (int id = 1; id <= 10; ++id) ten.push_back(mercenaryRecord(id, 0, id == 2 ? 1 : 0));
    game().user.thronePower = 50;
    mapState().protect = 1;
    showAt(71, 123, "attackM", {.type = cell::home}, army(ten, false));
    for (int row = 1; row <= 10; ++row) {
        tapRow(row);
        // Compares two truths, so the test fails both when row 2 gives no warning and when another
        // row does. The wait after it keeps the rows' messages apart.
        EXPECT_EQ(toasts() == Texts{"该佣兵出战将会中断他的治疗"}, row == 2) << row;
        wait(3);
    }
    tap("btn_march");
    EXPECT_THAT(toasts(), Contains("最多只能派遣佣兵与主角共9个"));
    EXPECT_THAT(sent("doAttackManor"), IsEmpty());

    // Unticking the healing one warns again.
    wait(3);
    tapRow(2);
    EXPECT_THAT(toasts(), Contains("该佣兵出战将会中断他的治疗"));
    replyWith("doAttackManor", "[1]");
    game().user.thronePower = 50;
    tap("btn_march");
    settle();
    // The ids go out as one string in row order, without the unticked 2.
    EXPECT_THAT(sent("doAttackManor"), ElementsAre("[71,123,\"1,3,4,5,6,7,8,9,10\"]"));
    EXPECT_EQ(mapState().protect, 0);
    // Attacking a home costs 20 of the 50 orders, and it ends the protection set above.
    EXPECT_EQ(game().user.thronePower, 30);
}

TEST_F(MarchDialogTest, SendsEachKindItsCommandWithTheCellOfTheCastleWhole) {
    struct Sent {
        const char* kind;
        double x, y;
        int type;
        const char* command;
        const char* params;
        bool endsProtection;
    };
    // Commands that take several units send the ids as a string, \"7\", and those for a single
    // unit send the bare number. The 0 at the end of doCollect stands where a plain collect names
    // its tool. Only the attacks on a flag and on a held field end the protection here.
    const Sent cases[] = {
        {"protectClub", 60.5, 118.5, cell::castle, "doAttackClub", "[60,118,\"7\"]", false},
        {"attackSFlag", 66, 119, cell::resourceFlag, "doAttackQiZhi", "[66,119,\"7\"]", true},
        {"Boss", 66, 119, cell::boss, "doAttackBoss", "[66,119,\"7\"]", false},
        {"attackS", 66, 119, cell::iron, "doCollect", "[66,119,7,0]", true},
        {"worship", 66, 119, cell::statue, "doPrayStatue", "[66,119,7]", false},
        {"baozang", 66, 119, cell::treasure, "goToBaoZang", "[66,119,7]", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        mapState().protect = 1;
        showAt(each.x, each.y, each.kind, {.type = each.type, .level = 1, .bossid = 1},
               army({mercenaryRecord(7)}, false));
        tapRow(1);
        replyWith(each.command, "[1]");
        tap("btn_march");
        settle();
        EXPECT_THAT(sent(each.command), ElementsAre(each.params));
        // Protection is set again for every case, so an earlier march that ended it cannot hide a
        // wrong result.
        EXPECT_EQ(mapState().protect, each.endsProtection ? 0 : 1);
        EXPECT_FALSE(isOpen("ThroneMarch"));
        forgetRequests();
    }
}

TEST_F(MarchDialogTest, StaysOpenWithItsChoiceWhenRefusedAndForgetsItAtTheNextShowing) {
    showAt(71, 123, "attackM", {.type = cell::home}, army({mercenaryRecord(7), mercenaryRecord(8)}));
    tapRow(2);
    refuse("doAttackManor", "军令不足");
    tap("btn_march");
    settle();
    EXPECT_THAT(toasts(), Contains("军令不足"));
    EXPECT_TRUE(isOpen("ThroneMarch"));
    // After a refusal the player can press again at once, so the ticked row has to survive the
    // failed command.
    EXPECT_TRUE(isChosen(2));
    tap("btn_close");
    // Another showing with other units: the hero is away, nothing is chosen.
    showAt(66, 119, "worship", {.type = cell::statue}, army({mercenaryRecord(9)}, false));
    EXPECT_FALSE(isChosen(1));
    // There is no second row: the list shows the new mercenary alone, with nothing left of the two
    // units from before.
    EXPECT_FALSE(shows("pnl_state2#2"));
    EXPECT_EQ(text("lbl_name"), "佣兵9");
}

TEST(MarchCosts, MeasureFromTheGatewayOrTheHomeAndCollectInWholeMinutes) {
    using namespace territory::march;
    // Distance adds both axes: 8.5 + 1.5 = 10 from the home at (20, 30). A start with a zero in
    // it, as (30, 0), is no gateway and falls back to the home; (30, 25) is one and gives 2 + 3.
    EXPECT_EQ(marchDistance(28.5, 28.5, {0, 0}, {20, 30}), 10);
    EXPECT_EQ(marchDistance(28.5, 28.5, {30, 0}, {20, 30}), 10);
    EXPECT_EQ(marchDistance(28, 28, {30, 25}, {20, 30}), 5);
    EXPECT_EQ(collectMinutes(36000, 0), 60);
    // The third figure is in percent, 60 / 1.2 = 50, and the second in ten-thousandths: 500 is
    // 0.05, and 60 / 1.05 = 57.1 becomes 57.
    EXPECT_EQ(collectMinutes(36000, 0, 20), 50);
    EXPECT_EQ(collectMinutes(36000, 500), 57);
    EXPECT_EQ(collectMinutes(0, 0), 0);
    // The rate is 0.2 plus 0.2 for each castle level, and nothing when the castle is not the
    // player's or there is none.
    EXPECT_DOUBLE_EQ(castleBonusRate(3, true), 0.8);
    EXPECT_DOUBLE_EQ(castleBonusRate(3, false), 0);
    EXPECT_DOUBLE_EQ(castleBonusRate(std::nullopt, true), 0);
    EXPECT_EQ(costShown(*kindNamed("Boss"), true), 0);
    EXPECT_EQ(costShown(*kindNamed("Boss"), false), 10);
    EXPECT_EQ(costShown(*kindNamed("collect"), false), 1);
    // An unknown kind gives null, so only names known to exist may be dereferenced as above.
    EXPECT_EQ(kindNamed("nothing"), nullptr);
}

} // namespace
} // namespace ember
