/*
 * Plays the war log dialog against the sandbox server: a test writes raw JSON entries into the
 * server's log, opens the dialog from the map and reads back rows, buttons, requests and toasts.
 * logOnly must run before openLog, since the rows come from what the server holds when the dialog
 * is shown. Rows are newest first, so of entries with equal times the one written last is row 0.
 * Between two showings the log and whatever lies over it must be closed, because openLog taps a
 * button on the map. The last test needs no game and calls the text functions directly.
 */
#include "contracts/throne_war.h"
#include "engine/widgets/rich_text.h"
#include "features/territory/map/world_map.h"
#include "features/territory/war/log_lines.h"
#include "model/config_data.h"
#include "model/throne_war.h"
#include "territory/war/war_fixture.h"

namespace ember {
namespace {

using Json = sandbox::Json;

// Reads rows by index, 0 being the top one. The row is looked up afresh at each call, so the
// helpers stay usable after the log was closed and opened again.
class WarLogTest : public WarTest {
protected:
    // Takes the name from the loaded table, so the expected line follows the configuration instead
    // of repeating a name here.
    std::string bossName(int bossid) { return game().tables.cfgWBoss.checked(bossid)["name"].text(); }
    // Gives the line's text without its colours; a test that checks colours reads the runs
    // instead.
    std::string line(std::size_t index) {
        return row("ThroneBattleLog", "list_log", index).rich("rich_line").text();
    }
    std::string title(std::size_t index) {
        return row("ThroneBattleLog", "list_log", index).label("lbl_title").text();
    }
    Button& button(std::size_t index) { return row("ThroneBattleLog", "list_log", index).button("btn_view"); }
};

// Twenty-two entries go in and fifteen rows come out: the two with id 900, then t19 down to t7,
// which makes 2 + 13.
TEST_F(WarLogTest, ShowsTheFifteenNewestByTimeThenIdThenOrder) {
    std::vector<Json> entries;
    for (int each = 0; each < 20; ++each)
        entries.push_back({{"reavealType", "pray"},
                           {"exp", each},
                           {"ts", 1000 + each},
                           {"time", "t" + std::to_string(each)}});
    // Equal times: the greater id first, and with equal ids the greater order.
    entries.push_back(
        {{"reavealType", "pray"}, {"ts", 1019}, {"logid", 900}, {"order", 1}, {"time", "id900a"}});
    entries.push_back(
        {{"reavealType", "pray"}, {"ts", 1019}, {"logid", 900}, {"order", 2}, {"time", "id900b"}});
    // Entries without an id take the log's next one, so t19 ranks below the two others of its time
    // only while that counter is under 900.
    logOnly(entries);
    openLog();
    const Texts times = column("ThroneBattleLog", "list_log", "lbl_time");
    ASSERT_EQ(times.size(), 15u);
    EXPECT_EQ(times[0], "id900b");
    EXPECT_EQ(times[1], "id900a");
    EXPECT_EQ(times[2], "t19");
    EXPECT_EQ(times[14], "t7");

    // The server's log is emptied while the old rows are still on screen, so the second showing
    // reveals whether they were kept.
    logOnly({});
    tap("btn_close");
    openLog();
    EXPECT_EQ(list("ThroneBattleLog", "list_log").rowCount(), 0u) << "a second showing keeps no rows";
}

TEST_F(WarLogTest, EachKindHasItsTitlePictureLineAndButton) {
    // The picture is a part of the path, not the whole of it, and an empty button means that the
    // row must hide its button.
    struct Case {
        Json entry;
        std::string title, picture, line, button;
    };
    // The first Collect case nets 100 - 30 + 5 = 75: brob is taken off the count and rob is added.
    // The guild name 苍狼{2}%s must come through unchanged, so a text put into a line may not be
    // read as a pattern again. The last case is an unknown kind, which still gets a row, with a
    // picture and a button but no title or line.
    const std::vector<Case> cases{
        {{{"reavealType", "Hited"}, {"result", 0}}, "防守报告", "img_305", "防守失败", "查看"},
        {{{"reavealType", "Collect"}, {"type", 1}, {"count", 100}, {"brob", 30}, {"rob", 5}},
         "采集报告",
         "img_301",
         "+75",
         "查看"},
        {{{"reavealType", "Collect"}, {"type", 0}, {"count", 1}}, "采集报告", "img_301", "+1", "查看"},
        // One sign however the hostility moved; the defence takes no first reward; reputation shows 1000.
        {{{"reavealType", "BossAttack"},
          {"hited", 1},
          {"result", 0},
          {"bossid", 90},
          {"hate", -2},
          {"itemid", 1},
          {"count", 9},
          {"itemid2", 8}},
         "防御怪物失败",
         "img_302",
         "您被Lv.90的" + bossName(90) + "击败.敌意-2.+1000",
         "查看"},
        {{{"reavealType", "BossAttack"}, {"result", 1}, {"hate", 5}, {"itemid", 5}, {"count", 9}},
         "挑战怪物成功",
         "img_302",
         "敌意+5.",
         "查看"},
        {{{"reavealType", "ClubAttack"},
          {"type", 5},
          {"result", 1},
          {"x", 1},
          {"y", 2},
          {"cname", "苍狼{2}%s"}},
         "城堡报告",
         "img_307",
         "进攻{X:1 Y:2}苍狼{2}%s城堡:成功.",
         "查看"},
        {{{"reavealType", "ClubAttack"}, {"type", 16}, {"hited", 1}, {"result", 0}},
         "资源旗帜报告",
         "img_324",
         "守卫资源旗帜:失败.",
         "查看"},
        {{{"reavealType", "Prison"}, {"result", 1}, {"uname", "甲"}, {"count", 5}, {"pname", "乙"}},
         "监狱报告",
         "img_307",
         "您同意了甲赎回佣兵的请求,获得碎片5。佣兵乙已被释放。",
         ""},
        {{{"reavealType", "diushi"}, {"uname", "甲"}, {"quality", 5}},
         "佣兵丢失",
         "img_306",
         "甲袭击了您的家园,传说的佣兵丢失",
         "查看"},
        {{{"reavealType", "disagree"}, {"uname", "甲"}, {"quality", 9}},
         "请求被拒绝",
         "img_306",
         "甲拒绝了您赎回的佣兵",
         "查看"},
        // A returned mercenary has no report to show, nor has a home hit, a worship or a found coordinate.
        {{{"reavealType", "back1"}, {"uname", "甲"}},
         "佣兵回归",
         "img_306",
         "甲同意您的赎回请求，您的佣兵回归了！",
         ""},
        {{{"reavealType", "back2"}, {"uname", "甲"}},
         "佣兵回归",
         "img_306",
         "甲家园被攻陷,您的佣兵回归!",
         ""},
        {{{"reavealType", "homefly2"}}, "家园被打飞", "img_307", "家园等级-1", ""},
        {{{"reavealType", "pray"}, {"exp", 50}}, "雕像膜拜", "img_307", "您膜拜城堡雕像,获得经验+50", ""},
        {{{"reavealType", "zuobiaoy"}, {"pid", 2}, {"eventid", 133}},
         "藏宝图活动",
         "images_04_04",
         "获得藏宝图2的Y坐标  Y：133",
         ""},
        {{{"reavealType", "baozang"}, {"eventid", 3}},
         "藏宝图活动",
         "images_04_04",
         "触发事件:矮人的小屋",
         "领取"},
        {{{"reavealType", "baozang"}, {"eventid", 13}}, "藏宝图活动", "images_04_04", "", "查看"},
        {{{"reavealType", "hdqizhi0"}, {"x", 7}, {"y", 8}},
         "防守超级资源点失败",
         "img_305",
         "坐标：X:7,Y:8",
         "前往"},
        {{{"reavealType", "club1"}}, "进攻报告", "img_304", "进攻城堡成功", "查看"},
        {{{"reavealType", "Scout"}, {"x", 3}, {"y", 4}},
         "侦查报告",
         "img_303",
         "侦查了[X:3 Y:4]成功\n",
         "查看"},
        {{{"reavealType", "whatever"}}, "", "img_301", "", "查看"},
    };
    for (const Case& each : cases) {
        // The cases share one set of checks, so the entry's JSON in the trace is what tells which
        // of them failed.
        SCOPED_TRACE(each.entry.dump());
        logOnly({each.entry});
        openLog();
        EXPECT_EQ(title(0), each.title);
        EXPECT_NE(row("ThroneBattleLog", "list_log", 0).image("img_kind").picture().find(each.picture),
                  std::string::npos);
        EXPECT_EQ(line(0), each.line);
        // The title is compared only for a visible button, as nothing is asked of the text on a
        // hidden one.
        EXPECT_EQ(button(0).isVisible(), !each.button.empty());
        if (!each.button.empty()) {
            EXPECT_EQ(button(0).title(), each.button);
        }
        tap("btn_close");
    }
    // Asked once after the loop, when the trace is gone, so a failure here does not name the case
    // that caused it.
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(WarLogTest, TheRowsColourTheirOutcomes) {
    logOnly({{{"reavealType", "AttackReplay"}, {"result", 1}}, {{"reavealType", "Warn"}}});
    openLog();
    // Of equal times, the later entry comes first.
    const auto& won = row("ThroneBattleLog", "list_log", 1).rich("rich_line").runs();
    const auto& warned = row("ThroneBattleLog", "list_log", 0).rich("rich_line").runs();
    // The size is asserted before the first run is read, because indexing an empty list would be
    // undefined.
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].style.color, (Color{130, 215, 75}));
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].style.color, (Color{255, 0, 0}));
    EXPECT_EQ(warned[0].style.size, 25);
}

TEST_F(WarLogTest, ButtonsOpenTheReportsOrMoveTheMap) {
    // tapOnlyEntry replaces the log, opens it from the map and taps the row's button, so the log
    // must be closed whenever it is called.
    tapOnlyEntry({{"reavealType", "Hited"}});
    EXPECT_TRUE(isOpen("ThroneDefenseReport"));
    EXPECT_TRUE(isOpen("ThroneBattleLog")) << "a report opens over the log";
    // Two closings: the first takes the report away, the second the log that stayed open beneath
    // it.
    tap("btn_close");
    tap("btn_close");

    tapOnlyEntry({{"reavealType", "Scout"}, {"type", "Scout"}});
    EXPECT_TRUE(isOpen("ThroneReport"));
    tap("btn_close");
    tap("btn_close");

    tapOnlyEntry({{"reavealType", "BossAttack"}, {"bossid", 2}});
    EXPECT_TRUE(isOpen("ThroneReportBoss"));
    tap("btn_close");
    tap("btn_close");

    // The neighbour of a lost mercenary moves the map to its cell and closes the log.
    tapOnlyEntry({{"reavealType", "diushi"}, {"x", 90}, {"y", 96}});
    EXPECT_FALSE(isOpen("ThroneBattleLog"));
    // The map is given time to arrive; nearest() then turns its centre into a cell for the
    // comparison.
    wait(2);
    EXPECT_EQ(kit().screens.get<territory::WorldMap>().projection().centre.nearest(), (CellPos{90, 96}));
}

TEST_F(WarLogTest, ATakenHomeListsItsReleasedPrisoners) {
    // The entry with result 3 is written later and so is btn_view#1; the one with result 2 is
    // btn_view#2. Its order is given apart from its id, and the request must carry the order,
    // hence the 77 expected below.
    logOnly({{{"reavealType", "Prison"},
              {"result", 2},
              {"order", 77},
              {"released", Json::array({{{"name", "铁卫"}, {"zhanli", 1500}, {"loyalty", 60}}})}},
             {{"reavealType", "Prison"}, {"result", 3}}});
    openLog();
    // Drops what was sent before, so the checks below see only what the taps send.
    forgetRequests();
    tap("btn_view#1");
    EXPECT_THAT(sent("getPrisonLogByOrder"), IsEmpty()) << "other results do nothing";
    tap("btn_view#2");
    wait(0.3);
    EXPECT_THAT(sent("getPrisonLogByOrder"), ElementsAre("[77]"));
    ASSERT_TRUE(isOpen("ThroneReportDetail"));
    EXPECT_EQ(text("lbl_header"), "俘虏列表(数量1):");
    EXPECT_THAT(column("ThroneReportDetail", "list_prisoners", "lbl_name"), ElementsAre("铁卫"));
    tap("btn_close");
    EXPECT_FALSE(isOpen("ThroneReportDetail"));
    // The same row opened its list a moment ago, so the server's refusal is the one difference,
    // and the detail must not open on it.
    refuse("getPrisonLogByOrder", "记录已过期");
    tap("btn_view#2");
    wait(0.3);
    EXPECT_THAT(toasts(), Contains("记录已过期"));
    EXPECT_FALSE(isOpen("ThroneReportDetail"));
}

TEST_F(WarLogTest, AGuildDefenceReplaysOverTheHiddenLog) {
    // This kind of row opens no report: the tap asks for the replay at once. The log stays open
    // but hidden until the fight ends, which is why visibility and openness are checked apart.
    tapOnlyEntry({{"reavealType", "ClubAttack"}, {"hited", 1}, {"type", 5}});
    EXPECT_THAT(sent("getCvcReplay"), testing::SizeIs(1));
    EXPECT_FALSE(root("ThroneBattleLog").isVisible()) << "hidden while the fight plays";
    // Returns once the result was tapped away and the fight has stopped, so the log can be looked
    // at straight after.
    finishFight();
    EXPECT_TRUE(root("ThroneBattleLog").isVisible());
    EXPECT_TRUE(isOpen("ThroneBattleLog"));

    // A refused replay leaves it shown.
    refuse("getCvcReplay", "录像已过期");
    // The log is still open with the same row, so the button can be tapped again without opening
    // anything.
    tap("btn_view");
    wait(0.5);
    EXPECT_THAT(toasts(), Contains("录像已过期"));
    EXPECT_TRUE(root("ThroneBattleLog").isVisible());
}

TEST_F(WarLogTest, ATreasureRowOpensItsReportAndTheFoodFieldRefreshesTheStores) {
    // Gives the server's store a known figure. The client must end with exactly 12345, so it takes
    // the server's total and does not add the row's count of 2000 to it.
    sandbox::stateOf<sandbox::Stores>(player()).food = 12345;
    logOnly({{{"reavealType", "baozang"}, {"eventid", 5}, {"count", 2000}}});
    openLog();
    forgetRequests();
    tap("btn_view");
    wait(0.5);
    EXPECT_THAT(sent("getMyManor"), ElementsAre("{}"));
    EXPECT_TRUE(isOpen("ThroneTreasureReport"));
    EXPECT_FALSE(isOpen("ThroneBattleLog"));
    EXPECT_EQ(game().user.throneRes.food, 12345);
}

// Three rounds on one entry: cancelling sends nothing, a refusal shows the server's message and
// keeps dialog and row, and an accepted request closes the dialog.
TEST_F(WarLogTest, DeletingAsksThenEmptiesTheLogOnTheServer) {
    logOnly({{{"reavealType", "pray"}}});
    openLog();
    tap("btn_delete");
    EXPECT_THAT(alert(), ElementsAre("清空日志", "确定清空日志?"));
    tap("btn_cancel");
    EXPECT_THAT(sent("delAllLog"), IsEmpty());
    // Set after the cancelled round and used up by the next delAllLog, so the third round succeeds
    // without further setup.
    refuse("delAllLog", "稍后再试");
    tap("btn_delete");
    tap("btn_yes");
    wait(0.3);
    EXPECT_THAT(toasts(), Contains("稍后再试"));
    EXPECT_TRUE(isOpen("ThroneBattleLog"));
    EXPECT_EQ(list("ThroneBattleLog", "list_log").rowCount(), 1u);
    tap("btn_delete");
    tap("btn_yes");
    wait(0.3);
    EXPECT_FALSE(isOpen("ThroneBattleLog"));
    // Looks at the server's own entries, as a closed dialog alone would not prove that they were
    // deleted.
    EXPECT_TRUE(log().entries.empty());
}

TEST_F(WarLogTest, ClosingHidesTheMapsNewLogMark) {
    logOnly({{{"reavealType", "pray"}}});
    openLog();
    // Raised after the log was opened, so opening cannot be what clears the mark; closing has to.
    game().services.get<TerritoryService>().setNewLog(true);
    tap("btn_close");
    EXPECT_FALSE(shows("img_newlog"));
}

TEST(WarLogLines, SurvivorTextsSkipTheirFirstFourCharactersAndReadEachState) {
    // The four characters 存活名单 are dropped, then commas part the rest into 铁卫|1, 游侠|0 and 孤影. The
    // last has no state and still counts as a survivor.
    const auto survivors = parseAliveList("存活名单铁卫|1,游侠|0,孤影");
    ASSERT_EQ(survivors.size(), 3u);
    EXPECT_EQ(survivors[0].name, "铁卫");
    EXPECT_EQ(survivors[0].state, 1);
    EXPECT_EQ(survivors[1].state, 0);
    EXPECT_EQ(survivors[2].name, "孤影");
    EXPECT_TRUE(parseAliveList("").empty());
    // A prefix with nobody after it gives no survivors, not one with an empty name.
    EXPECT_TRUE(parseAliveList("存活名单").empty());
    EXPECT_EQ(territory::signedHate(-2), "-2");
    EXPECT_EQ(territory::signedHate(5), "+5");
}

} // namespace
} // namespace ember
