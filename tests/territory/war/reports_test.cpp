/*
 * Checks the report dialogs that open from the war log or straight from a route. report() writes
 * one entry, opens the log and taps its button, so the entry's own fields decide which parts of
 * the shared ThroneReport dialog are visible; other tests hand a route to showDialog and skip the
 * log. Replays are followed to their end, since the report must hide during the fight and come
 * back after it. closeAll has to run between two reports of one test, because the log is opened by
 * a button on the map.
 */
#include "contracts/throne_war.h"
#include "engine/widgets/rich_text.h"
#include "features/territory/map/world_map.h"
#include "kit/time_format.h"
#include "sandbox/rules/war_reports.h"
#include "territory/war/war_fixture.h"

namespace ember {
namespace {

using Json = sandbox::Json;

class WarReports : public WarTest {
protected:
    /// The report of the log's only entry.
    void report(Json entry) {
        tapOnlyEntry(std::move(entry));
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after the
        // call would still run.
        ASSERT_TRUE(isOpen("ThroneReport"));
    }
    bool area(std::string_view widget) { return isShown("ThroneReport", widget); }
    std::string label(std::string_view widget) { return dialog("ThroneReport").label(widget).text(); }
    // Closes the report before the log beneath it, both by name, so it does not depend on which
    // close button is on top.
    void closeAll() {
        for (const char* each : {"ThroneReport", "ThroneBattleLog"}) kit().dialogs.closeDialog(each);
    }
};

TEST_F(WarReports, ADefenceReportShowsOnlyItsOwnLossesAndSurvivors) {
    // The entry of 甲 is the older one and so btn_view#2. It is opened first, and neither its food
    // nor its two attackers may linger when the same dialog then shows the entry of 乙.
    logOnly({{{"reavealType", "Hited"}, {"uname", "甲"}, {"food", 300}, {"alive1", "存活名单甲一|1,甲二|0"}},
             {{"reavealType", "Hited"},
              {"uname", "乙"},
              {"wood", 500},
              {"alive1", "存活名单乙一|1"},
              {"alive2", "存活名单我|0"}}});
    openLog();
    tap("btn_view#2");
    EXPECT_THAT(column("ThroneDefenseReport", "list_attackers", "lbl_name"), ElementsAre("甲一", "甲二"));
    tap("btn_close");
    tap("btn_view#1");
    EXPECT_EQ(text("lbl_attacker"), "进攻方：乙");
    EXPECT_EQ(text("lbl_defender"), "防守方：" + game().user.uname);
    EXPECT_THAT(column("ThroneDefenseReport", "list_attackers", "lbl_name"), ElementsAre("乙一"));
    // alive1 fills the attackers and alive2 the defenders; a state of 0 reads as wounded.
    EXPECT_THAT(column("ThroneDefenseReport", "list_defenders", "lbl_state"), ElementsAre("受伤"));
    // A lost store takes two runs, a picture and its amount, so a total of two means that one
    // store is listed and the absent food is not.
    const Runs& lost = dialog("ThroneDefenseReport").rich("rich_lost").runs();
    ASSERT_EQ(lost.size(), 2u) << "only the wood";
    EXPECT_EQ(lost[0].picture, "res/ui/icon/icon_10.png");
    EXPECT_EQ(lost[1].text, "500 ");
}

TEST_F(WarReports, EachModeShowsItsView) {
    // An empty target means that lbl_target must be hidden. shown and hidden name the widgets that
    // matter to the case; others go unchecked.
    struct Case {
        Json entry;
        std::string title, target;
        std::vector<std::string> shown, hidden;
    };
    // A survivor text brings its own heading: alive1 alone shows lbl_attackers, alive2 alone
    // lbl_defenders. In the scout case def fills the defenders' panel and a prison of 0 leaves
    // lbl_line2 hidden. That entry has a cell as well, 70 and 120 from logOnly, yet it gets no
    // target line.
    const std::vector<Case> cases{
        {{{"reavealType", "AttackReplay"}, {"x", 1}, {"y", 2}, {"uname", "甲"}, {"alive1", "存活名单我|1"}},
         "进攻报告",
         "X:1 Y:2 甲的领地",
         {"pnl_spoils", "pnl_fight", "btn_replay", "lbl_attackers"},
         {"pnl_res", "pnl_defend", "lbl_defenders", "btn_goto"}},
        {{{"reavealType", "Scout"},
          {"type", "Scout"},
          {"level", 9},
          {"prison", 0},
          {"def", Json::array({{{"pname", "卫"}}})}},
         "侦查报告",
         "",
         {"pnl_res", "pnl_amounts", "pnl_defend", "btn_goto"},
         {"pnl_rate", "lbl_line2", "btn_replay"}},
        {{{"reavealType", "Warn"}, {"tx", 5}, {"ty", 6}, {"uname", "乙"}, {"tsleft", 540}},
         "预警",
         "X:5 Y:6 乙的领地",
         {"pnl_warn"},
         {"pnl_defend", "pnl_res"}},
        {{{"reavealType", "Collect"},
          {"type", 3},
          {"lv", 2},
          {"count", 50},
          {"startts", 1000},
          {"endts", 875}},
         "采集报告",
         "",
         {"pnl_res", "pnl_spoils"},
         {"pnl_fight", "btn_replay"}},
        {{{"reavealType", "ClubAttack"}, {"x", 1}, {"y", 2}, {"cname", "苍狼"}, {"alive2", "存活名单敌|0"}},
         "进攻公会报告",
         "X:1 Y:2 苍狼的城堡",
         {"pnl_fight", "btn_replay", "lbl_defenders"},
         {"pnl_spoils", "lbl_attackers"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        report(each.entry);
        EXPECT_EQ(text("lbl_title"), each.title);
        EXPECT_EQ(area("lbl_target"), !each.target.empty());
        if (!each.target.empty()) {
            EXPECT_EQ(label("lbl_target"), each.target);
        }
        for (const auto& widget : each.shown) EXPECT_TRUE(area(widget)) << widget;
        for (const auto& widget : each.hidden) EXPECT_FALSE(area(widget)) << widget;
        closeAll();
    }
}

TEST_F(WarReports, TheCardsReadTheirFields) {
    // Type 3 picks the iron mine, so the amount comes from iron, 800, and not from the zeros in
    // food and wood.
    report({{"reavealType", "Scout"}, {"type", 3}, {"level", 2}, {"food", 0}, {"wood", 0}, {"iron", 800}});
    EXPECT_EQ(dialog("ThroneReport").image("img_res").picture(), "res/ui/world/24.png");
    EXPECT_EQ(label("lbl_caption"), "Lv.2 铁矿");
    EXPECT_EQ(label("lbl_rate"), "40/m");
    EXPECT_EQ(label("lbl_current"), "800");
    EXPECT_EQ(dialog("ThroneReport").image("img_rate_icon").picture(), "res/ui/icon/icon_11.png");
    closeAll();

    // Here the type is a word instead of a number, which makes the card a home: its caption takes
    // uname, and the prison of 50 brings the bounty line that a prison of 0 hides.
    report({{"reavealType", "Scout"},
            {"type", "Scout"},
            {"level", 3},
            {"uname", "甲"},
            {"prison", 50},
            {"x", 7},
            {"y", 8}});
    EXPECT_EQ(label("lbl_caption"), "Lv.3 甲的家园");
    EXPECT_EQ(label("lbl_line1"), "坐标:X:7,Y:8");
    EXPECT_EQ(label("lbl_line2"), "赏金:碎片*50");
    closeAll();

    // Type 2 credits the wood: 100 - 30 + 5 = 75, while food stays 0. The time spent is 1125 -
    // 1000 = 125 seconds.
    report({{"reavealType", "Collect"},
            {"type", 2},
            {"lv", 4},
            {"count", 100},
            {"brob", 30},
            {"rob", 5},
            {"startts", 1000},
            {"endts", 1125}});
    EXPECT_EQ(label("lbl_line1"), "采集资源点共计" + timeFormat(game().kit.tr, 125));
    EXPECT_EQ(label("lbl_spoil_wood"), "75");
    EXPECT_EQ(label("lbl_spoil_food"), "0");
    closeAll();

    // 3725 seconds are 3600 + 2 * 60 + 5, hence 01:02:05.
    report({{"reavealType", "Warn"}, {"tsleft", 3725}, {"ujob", 2}, {"sex", 2}});
    EXPECT_EQ(label("lbl_warn_time"), "01:02:05");
}

TEST_F(WarReports, AScoutFromTheLogGoesToItsCellAndClosesBoth) {
    report({{"reavealType", "Scout"}, {"type", "Scout"}, {"x", 88}, {"y", 98}});
    // The log lies under the report, so closing the report alone would still leave the map
    // covered.
    tap("btn_goto");
    EXPECT_FALSE(isOpen("ThroneReport"));
    EXPECT_FALSE(isOpen("ThroneBattleLog"));
    wait(2);
    EXPECT_EQ(kit().screens.get<territory::WorldMap>().projection().centre.nearest(), (CellPos{88, 98}));

    // From the map, without the log, there is nowhere to go.
    kit().dialogs.showDialog(route::ThroneReport{.entry = ThroneLogEntry{.type = "Scout"}, .mode = 3});
    EXPECT_FALSE(area("btn_goto"));
}

TEST_F(WarReports, AGuildCastleListsItsSquadsAndShowsOneSquad) {
    // A cid of 0 stands for no owning guild, while getcid and getcname tell who holds the castle
    // now, so the line reads 无 with 苍狼 in brackets.
    GarrisonInfo castle{.level = 3, .owner = "某人", .castle = {.cid = 0, .getcid = 5, .getcname = "苍狼"}};
    // Seven squads of two make the 7 members and 14 mercenaries of the header, the NPC squad
    // included. The first squad has npcSquad as its order, the others 101 to 106.
    for (int each = 0; each < 7; ++each)
        castle.def.push_back({.uinfo = {.uname = "兵" + std::to_string(each), .zhanli = 100},
                              .npc = each == 0,
                              .count = 2,
                              .order = each == 0 ? sandbox::npcSquad : 100 + each});
    castle.addr = CellPos{76, 100};
    kit().dialogs.showDialog(route::ThroneReport{.garrison = castle, .mode = 6});
    settle();
    EXPECT_EQ(text("lbl_title"), "查看公会");
    EXPECT_EQ(label("lbl_line1"), "归属:无(苍狼占领中)");
    EXPECT_EQ(label("lbl_line2"), "坐标:X:76,Y:100");
    EXPECT_EQ(label("lbl_defend_header"), "守卫:(成员7,佣兵14)");
    EXPECT_EQ(column("ThroneReport", "list_defend", "lbl_name")[0], "兵0[NPC]");
    // Five rows of 40 and 12 more set the limit at 212; all seven rows would need at least 280.
    EXPECT_LE(dialog("ThroneReport").node("box_defend").size().height, 5 * 40 + 12)
        << "five rows, and it scrolls";

    // The refusal is spent on the first tap. The second sends the same [-1], the order of the NPC
    // squad, and opens it, so a failed look must leave the button usable.
    refuse("lookTeammate", "稍后再试");
    tap("btn_check#1");
    wait(0.5);
    EXPECT_THAT(toasts(), Contains("稍后再试"));
    EXPECT_FALSE(isOpen("ThroneCheckTeam"));
    // The game's own defenders, as the sandbox has them.
    tap("btn_check#1");
    wait(0.5);
    EXPECT_THAT(sent("lookTeammate"), ElementsAre("[-1]", "[-1]"));
    EXPECT_TRUE(isOpen("ThroneCheckTeam"));
    EXPECT_THAT(column("ThroneCheckTeam", "list_units", "lbl_name"), ElementsAre("守军1", "守军2", "守军3"));
}

TEST_F(WarReports, AnAttackReplaysOverTheHiddenReportAndARefusalLeavesItShown) {
    // The logid is given so that the requests can be checked: the refused tap and the accepted one
    // must both ask for 4321.
    report({{"reavealType", "AttackReplay"}, {"logid", 4321}});
    forgetRequests();
    refuse("getworldReplay", "录像已过期");
    tap("btn_replay");
    settle();
    EXPECT_THAT(toasts(), Contains("录像已过期"));
    EXPECT_TRUE(root("ThroneReport").isVisible());

    tap("btn_replay");
    EXPECT_THAT(sent("getworldReplay"), ElementsAre("[4321]", "[4321]"));
    // The fight starts some time after the tap, so the report's visibility is read only once it
    // runs.
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().isRunning(); }));
    EXPECT_FALSE(root("ThroneReport").isVisible());
    finishFight();
    EXPECT_TRUE(root("ThroneReport").isVisible());
    EXPECT_TRUE(isOpen("ThroneReport"));
}

TEST_F(WarReports, TheKillRecordNamesMercenaries) {
    // The last field marks a mercenary: 1 adds （佣兵） after the name, 0 leaves it bare. The time has
    // no place in lbl_text.
    kit().dialogs.showDialog(route::ThroneKillLog{{{"12-28 21:04", "甲", 0}, {"12-28 21:06", "卫", 1}}});
    settle();
    EXPECT_EQ(text("lbl_count"), "2人");
    EXPECT_THAT(column("ThroneKillLog", "list_kills", "lbl_text"),
                ElementsAre("发动攻击，秒杀城堡守军 甲", "发动攻击，秒杀城堡守军 卫（佣兵）"));
}

} // namespace
} // namespace ember
