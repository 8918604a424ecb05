/*
 * Checks the garrisons of guild buildings: the countdown rules, the dialogs that show a building
 * and its squads, and the placing of catapults. The first test calls the rules with plain numbers.
 * The next ones show hand-made records, so their labels can be worked out from the fields. The
 * later ones use the sandbox's own world, where time is passed and guards come and go, and compare
 * the dialogs with its state.
 */
#include <set>

#include "contracts/throne_war.h"
#include "engine/widgets/rich_text.h"
#include "features/territory/war/garrison_rules.h"
#include "sandbox/rules/war_reports.h"
#include "sandbox/rules/world_map.h"
#include "territory/war/war_fixture.h"

namespace ember {
namespace {

using namespace territory;

TEST(GarrisonRules, CountdownsAndBounds) {
    // The first number is the seconds left and the second the step taken per tick.
    EXPECT_EQ(ownerChangeTick(3600, 2), 3598);
    EXPECT_EQ(ownerChangeTick(3600, 0), 3600) << "a step of 0 leaves it standing";
    EXPECT_EQ(ownerChangeTick(6, 4), 2);
    EXPECT_EQ(ownerChangeTick(2, 4), 0) << "never below 0";
    EXPECT_EQ(ownerChangeTick(2, 1), 1);
    // A step of 1 never shows 0, unlike larger steps, which may end there: 2 less 4 gives 0, while
    // 1 less 1 stays 1.
    EXPECT_EQ(ownerChangeTick(1, 1), 1) << "a step of 1 stops at 1";

    // The value is changed in place, and the result tells whether to show it. At 0 the next tick
    // sets the interval of level 3, 80 seconds, and returns false.
    double left = 1;
    EXPECT_TRUE(catapultTick(left, 3));
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(catapultTick(left, 3)) << "restarts unseen";
    EXPECT_EQ(left, 80);
    // The wait gets shorter with the level: 120 seconds at level 1, 80 at level 3 and 40 at level
    // 5.
    EXPECT_EQ(catapultInterval(1), 120);
    EXPECT_EQ(catapultInterval(5), 40);
    EXPECT_EQ(catapultInterval(9), 40) << "an unknown level counts as the nearest";

    // A new catapult level opens with every second hall level, up to 5: hall 5 gives 5 / 2 + 1 = 3
    // in whole numbers, and hall 12 would give 7 but stays at 5.
    for (const auto& [hall, highest] :
         {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 2}, {5, 3}, {7, 4}, {8, 5}, {12, 5}})
        EXPECT_EQ(highestCatapult(hall), highest) << hall;
    EXPECT_EQ(castleBonus(1), 40);
    EXPECT_EQ(castleBonus(5), 120);
}

class Garrisons : public WarTest {
protected:
    std::string label(std::string_view dialog, std::string_view widget) {
        // The parameter hides the method of the same name, so the method needs this->.
        return this->dialog(dialog).label(widget).text();
    }
};

TEST_F(Garrisons, ACastleCountsItsOwnerChangeByTheStepAndListsItsSquads) {
    // The owning and the holding guild have the same id here, and 3600 seconds are left.
    GarrisonInfo castle{.level = 4,
                        .owner = "烈焰军团",
                        .castle = {.cid = 3, .getcid = 3, .getcname = "烈焰军团", .tsleft = 3600}};
    castle.def = {{.uinfo = {.ujob = 2, .sex = 1, .ulv = 60, .uname = "甲", .zhanli = 900},
                   .count = 3,
                   .order = sandbox::npcSquad},
                  {.uinfo = {.uname = "守军"}, .npc = 1, .count = 2, .order = 8}};
    // The route takes the record, the kind of building and the countdown's step: a castle, two
    // seconds per tick.
    kit().dialogs.showDialog(route::ThroneCheckClub{castle, 1, 2});
    settle();
    EXPECT_EQ(label("ThroneCheckClub", "lbl_build"), "Lv.4 城堡");
    // The picture number is 10 plus the level: 14 for level 4, and 11 for level 0, which counts as
    // 1.
    EXPECT_EQ(dialog("ThroneCheckClub").image("img_build").picture(), "res/ui/world/14.png");
    EXPECT_EQ(label("ThroneCheckClub", "lbl_occupier"), "烈焰军团占领中");
    EXPECT_EQ(label("ThroneCheckClub", "lbl_countdown_caption"), "等待易主时间");
    EXPECT_EQ(label("ThroneCheckClub", "lbl_members"), "成员2");
    // The members are the squads in the list, two of them, and the mercenaries are the sum of
    // their counts, 3 + 2.
    EXPECT_EQ(label("ThroneCheckClub", "lbl_mercenaries"), "佣兵5");
    EXPECT_THAT(column("ThroneCheckClub", "list_squads", "lbl_name"),
                ElementsAre("Lv.60 甲", "Lv.0 守军[NPC]"));
    EXPECT_FALSE(row("ThroneCheckClub", "list_squads", 0).node("btn_other").isVisible());
    wait(1.05);
    // One tick has passed, and it took two seconds: 3600 - 2 = 3598.
    EXPECT_EQ(label("ThroneCheckClub", "lbl_countdown"), "00:59:58");

    // The countdown pauses while the dialog is closed, and the next showing starts from its own record.
    tap("btn_close");
    wait(3);
    // With no time left in the record the countdown panel is hidden altogether.
    castle.castle.tsleft = 0;
    castle.level = 0;
    kit().dialogs.showDialog(route::ThroneCheckClub{castle, 1, 2});
    settle();
    EXPECT_FALSE(isShown("ThroneCheckClub", "pnl_countdown"));
    EXPECT_EQ(dialog("ThroneCheckClub").image("img_build").picture(), "res/ui/world/11.png")
        << "level 0 shows as 1";

    forgetRequests();
    tap("btn_view#1");
    wait(0.5);
    // The first squad is asked for by its order, which is the sandbox's marker for a computer
    // player's squad and goes out as -1.
    EXPECT_THAT(sent("lookTeammate"), ElementsAre("[-1]"));
    EXPECT_TRUE(isOpen("ThroneCheckTeam"));
}

TEST_F(Garrisons, ACatapultCountsToItsAttackAndStartsAgain) {
    // One second before the shot, at level 3. The step passed to the dialog is 0, so the count
    // must come from the catapult's own clock.
    GarrisonInfo base{.level = 3, .castle = {.time = 1, .level = 3}};
    kit().dialogs.showDialog(route::ThroneCheckClub{base, 3, 0});
    settle();
    EXPECT_EQ(label("ThroneCheckClub", "lbl_build"), "炮台");
    EXPECT_EQ(dialog("ThroneCheckClub").image("img_build").picture(), "res/ui/world/29.png");
    EXPECT_EQ(label("ThroneCheckClub", "lbl_countdown_caption"), "等待攻击时间");
    EXPECT_EQ(label("ThroneCheckClub", "lbl_owner"), "归属:无");
    wait(1.05);
    EXPECT_EQ(label("ThroneCheckClub", "lbl_countdown"), "00:00:00");
    wait(1);
    // The clock restarted at 80 in this second, but a restart is not drawn, so the label still
    // shows zero.
    EXPECT_EQ(label("ThroneCheckClub", "lbl_countdown"), "00:00:00");
    wait(1);
    // The next tick is drawn again: 80 - 1 = 79 seconds.
    EXPECT_EQ(label("ThroneCheckClub", "lbl_countdown"), "00:01:19");
}

TEST_F(Garrisons, AnEnemyBuildingShowsItsGuardsAndAResourceFlagAsksForItsOwnSquads) {
    // Owner and holder differ here, 4 and 6, so the owner line adds who holds the flag.
    GarrisonInfo flag{.owner = "孤城",
                      .castle = {.cid = 4, .getcid = 6, .getcname = "苍狼", .tsleft = 2, .x = 97, .y = 90}};
    flag.def = {
        {.uinfo = {.uname = "哨兵", .zhanli = 700}, .npc = 1, .count = 4, .order = sandbox::npcSquad}};
    // Kind 4 is a resource flag and kind 2, used below, a turret; the kind sets the title.
    kit().dialogs.showDialog(route::ThroneScoutBuild{flag, 4});
    settle();
    EXPECT_EQ(text("lbl_title"), "查看旗帜");
    EXPECT_EQ(label("ThroneScoutBuild", "lbl_build"), "资源点旗帜");
    EXPECT_EQ(label("ThroneScoutBuild", "lbl_owner"), "归属:孤城(苍狼占领中)");
    EXPECT_EQ(label("ThroneScoutBuild", "lbl_pos"), "坐标:X:97,Y:90");
    EXPECT_EQ(label("ThroneScoutBuild", "lbl_guard"), "守卫:(成员1,佣兵4)");
    EXPECT_EQ(row("ThroneScoutBuild", "list_squads", 0).label("lbl_name").text(), "哨兵[NPC]");
    EXPECT_EQ(row("ThroneScoutBuild", "list_squads", 0).label("lbl_power").text(), "700");
    // Three ticks on 2 seconds left: this dialog counts by 1, and that step stops at 1 rather than
    // 0.
    wait(3.1);
    EXPECT_EQ(label("ThroneScoutBuild", "lbl_countdown"), "等待易主时间：00:00:01") << "stops at 1";
    forgetRequests();
    tap("btn_check");
    wait(0.5);
    // A resource flag has its own command for its squads; castles and turrets use lookTeammate.
    EXPECT_THAT(sent("lookHDTeammate"), ElementsAre("[-1]"));
    tap("btn_close");

    flag.castle.tsleft = 0;
    kit().dialogs.showDialog(route::ThroneScoutBuild{flag, 2});
    settle();
    EXPECT_EQ(text("lbl_title"), "查看炮台");
    EXPECT_FALSE(isShown("ThroneScoutBuild", "lbl_countdown"));
}

TEST_F(Garrisons, ASquadListsItsUnitsButNotItsLeader) {
    // The leader appears twice, as the squad's owner and as the first unit with the same uid 7. He
    // is left out of the list but stays in the size and in the sum, 1000 + 300 + 200.
    kit().dialogs.showDialog(route::ThroneCheckTeam{SquadInfo::from(*Value::parse(R"({
        "uinfo": {"uid": 7, "ujob": 1, "sex": 1, "uname": "队长", "ulv": 50, "zhanli": 1000},
        "pinfo": [{"uid": 7, "sex": 1, "ujob": 1, "ulv": 50, "uname": "队长", "zhanli": 1000},
                  {"mainp": 2, "name": "鹰眼", "zhanli": 300, "loyalty": 80},
                  {"mainp": 77, "name": "无名", "zhanli": 200}]})"))});
    settle();
    EXPECT_EQ(text("lbl_size"), "3");
    EXPECT_EQ(text("lbl_total"), "1500");
    EXPECT_THAT(column("ThroneCheckTeam", "list_units", "lbl_name"), ElementsAre("鹰眼", "无名"));
    // A unit without a loyalty value gets an empty label, not a zero.
    EXPECT_THAT(column("ThroneCheckTeam", "list_units", "lbl_loyalty"), ElementsAre("忠诚度:80", ""));
    // The portrait is numbered 10000 plus the hero's mainp, here 2. No portrait exists for 77,
    // which must not be reported as a problem.
    EXPECT_EQ(row("ThroneCheckTeam", "list_units", 0).image("img_head").picture(), "res/hero/p_10002.png");
    EXPECT_THAT(problems(), IsEmpty()) << "an unknown portrait falls back";
}

TEST_F(Garrisons, ThePrivilegesCarryTheBonusAndTheFreeMoveCountsDown) {
    // The third privilege carries the castle bonus of level 5, which is 120.
    kit().dialogs.showDialog(route::ThroneClubPrivilege{.level = 5, .freeMoveLeft = 2});
    settle();
    EXPECT_EQ(row("ThroneClubPrivilege", "list_privileges", 2).label("lbl_text").text(),
              "领地内所有资源点储量和采集速度提高120%");
    // The row is kept across the waits to follow one and the same cooldown; only the free move has
    // one.
    Ui first = row("ThroneClubPrivilege", "list_privileges", 0);
    EXPECT_TRUE(first.node("pnl_cooldown").isVisible());
    EXPECT_FALSE(row("ThroneClubPrivilege", "list_privileges", 1).node("pnl_cooldown").isVisible());
    wait(2.05);
    // The zero is still shown for one second, and only the tick after it hides the panel.
    EXPECT_EQ(first.label("lbl_cooldown").text(), "00:00:00");
    wait(1);
    EXPECT_FALSE(first.node("pnl_cooldown").isVisible());
}

TEST_F(Garrisons, TheLevelPickerKeepsWithinTheHall) {
    int chosen = 0;
    kit().dialogs.showDialog(
        route::ThroneMangonelLv{.hallLevel = 5, .onChosen = {lifetime, [&](int level) { chosen = level; }}});
    settle();
    EXPECT_EQ(dialog("ThroneMangonelLv").rich("rich_tip").text(),
              "当前公会大厅开放建造1-3级投石机,请选择等级：");
    // The picker starts at 1, so the first step down is refused at once.
    tap("btn_minus");
    EXPECT_THAT(toasts(), Contains("已达到可建造的最低等级"));
    // Hall 5 allows up to level 3: two presses reach it and the third is refused.
    for (int press = 0; press < 3; ++press) tap("btn_plus");
    EXPECT_THAT(toasts(), Contains("已达到可建造的最高等级"));
    EXPECT_EQ(text("lbl_level"), "3");
    tap("btn_ok");
    EXPECT_EQ(chosen, 3);
    EXPECT_FALSE(isOpen("ThroneMangonelLv"));

    kit().dialogs.showDialog(route::ThroneMangonelLv{.hallLevel = 1});
    settle();
    // With only one level open the tip names that level instead of a range.
    EXPECT_EQ(dialog("ThroneMangonelLv").rich("rich_tip").text(),
              "当前公会大厅开放建造1级投石机,请选择等级：");
    EXPECT_EQ(text("lbl_level"), "1") << "each opening starts at 1";
}

TEST_F(Garrisons, ACatapultIsPlacedFromTheGuildsStockOnItsOwnBase) {
    // The driver's opener: the sandbox's stock of the guild of "late", for its empty base at (95, 95).
    open("ThroneSetMangonel");
    settle();
    ASSERT_EQ(list("ThroneSetMangonel", "list_cars").rowCount(), 1u);
    // Only the levels in stock get a place, so the second button stands for level 5 and not for
    // level 2.
    EXPECT_EQ(row("ThroneSetMangonel", "list_cars", 0).label("lbl_level_1").text(), "Lv.2投石机");
    EXPECT_EQ(row("ThroneSetMangonel", "list_cars", 0).label("lbl_level_2").text(), "Lv.5投石机");
    EXPECT_EQ(row("ThroneSetMangonel", "list_cars", 0).label("lbl_count_2").text(), "数量：2");
    tap("btn_place_2");
    EXPECT_THAT(alert(), ElementsAre("确定安放", "确定在此安放 5级投石机 吗？"));
    tap("btn_yes");
    wait(0.3);
    // The request names the cell and the level, not the position in the list.
    EXPECT_THAT(sent("setToushiji"), ElementsAre("[95,95,5]"));
    EXPECT_THAT(toasts(), Contains("安放成功"));
    EXPECT_FALSE(isOpen("ThroneSetMangonel"));
    // The sandbox's map is checked as well, because the toast alone would not prove that the base
    // was taken.
    EXPECT_EQ(sandbox::world::cellAt(server().realm, 95, 95)->level, 5);

    // The base is taken now: the sandbox refuses, and the dialog stays as it was.
    open("ThroneSetMangonel");
    settle();
    // The level 2 catapult is tried on the same base. The refusal comes from the sandbox after the
    // confirmation, so the dialog must not close before the answer.
    tap("btn_place_1");
    tap("btn_yes");
    wait(0.3);
    EXPECT_THAT(toasts(), Contains("该炮台已经安放了投石机"));
    EXPECT_TRUE(isOpen("ThroneSetMangonel"));
}

TEST_F(Garrisons, TheSandboxsGuardsStandInTheGarrisonUntilTheirStayEnds) {
    const sandbox::Cell flag{88, 98};
    const auto& guard =
        sandbox::launchMarch(server().realm, {.uid = player().uid,
                                              .action = sandbox::action::guardFlag,
                                              .from = {64, 118},
                                              .to = flag,
                                              .units = {0, player().partners.front().partnerid},
                                              .secondsPerCell = 1});
    // The id is copied at once, since the reference points into the sandbox's marches, which
    // change as time passes.
    const Amount squad = guard.id;
    // At one second per cell the way from (64, 118) to (88, 98) takes far less than 120 seconds,
    // so the squad has arrived.
    passTime(120);
    const Reply found = ask("scoutPaoTai", {flag.x, flag.y});
    const GarrisonInfo garrison = GarrisonInfo::from(found[1]);
    ASSERT_EQ(garrison.def.size(), 1u);
    EXPECT_EQ(garrison.def[0].order, squad);
    EXPECT_EQ(garrison.def[0].uinfo.uname, player().uname);
    // The end of the stay is read from the raw reply and must be set for a guard that has arrived.
    EXPECT_GT(found[1]["def"][0]["finishts"].number(), 0);

    kit().dialogs.showDialog(route::ThroneCheckClub{garrison, 2, 0});
    tap("btn_view");
    wait(0.5);
    ASSERT_TRUE(isOpen("ThroneCheckTeam"));
    EXPECT_THAT(column("ThroneCheckTeam", "list_units", "lbl_name"),
                ElementsAre(player().partners.front().name))
        << "the leader's own hero is not listed";
    // The hero and one partner: the size counts him although the list leaves him out.
    EXPECT_EQ(text("lbl_size"), "2");
}

/// The sum of the numbers of the rows' squad-size labels.
Amount sumOf(const Texts& counts) {
    // An empty list gives 0, and a label that does not begin with a number makes stoll throw.
    Amount sum = 0;
    for (const std::string& count : counts) sum += std::stoll(count);
    return sum;
}

TEST_F(Garrisons, TheGuildsComputerPlayersKeepTheirBuildingsGuarded) {
    // The castle of the player's guild, as its menu shows it.
    open("ThroneCheckClub");
    // Kept for the comparison at the end, so the test does not depend on how many guards the
    // sandbox sends.
    const std::size_t squads = list("ThroneCheckClub", "list_squads").rowCount();
    ASSERT_GT(squads, 0u);
    EXPECT_EQ(label("ThroneCheckClub", "lbl_members"), "成员" + toText(squads));
    tap("btn_view#1");
    wait(0.5);
    ASSERT_TRUE(isOpen("ThroneCheckTeam"));
    const std::size_t mercenaries = list("ThroneCheckTeam", "list_units").rowCount();
    EXPECT_GT(mercenaries, 0u);
    EXPECT_EQ(text("lbl_size"), toText(mercenaries + 1)) << "the leader's hero counts into the squad";

    // An enemy's turret: its guard line counts the rows and their squads.
    open("ThroneScoutBuild");
    const Texts counts = column("ThroneScoutBuild", "list_squads", "lbl_team");
    ASSERT_FALSE(counts.empty());
    // Both figures are worked out from the visible rows, so the line and the list must agree
    // whatever the sandbox holds.
    EXPECT_EQ(label("ThroneScoutBuild", "lbl_guard"),
              "守卫:(成员" + toText(counts.size()) + ",佣兵" + toText(sumOf(counts)) + ")");

    // A guard goes home when its stay ends, and its player sends it back.
    passTime(5 * 3600);
    open("ThroneCheckClub");
    EXPECT_EQ(list("ThroneCheckClub", "list_squads").rowCount(), squads);
}

TEST_F(Garrisons, TheReadyMadeLogHoldsEveryKind) {
    std::set<std::string> kinds;
    // The set folds repeated kinds together. An entry without the field would count as a kind of
    // its own, with an empty name.
    for (const auto& entry : log().entries) kinds.insert(entry.value("reavealType", ""));
    EXPECT_EQ(kinds.size(), 28u);
    tap("btn_record");
    wait(0.5);
    // The log holds at least 28 entries, one for each kind, yet the dialog opens with 15 rows.
    EXPECT_EQ(list("ThroneBattleLog", "list_log").rowCount(), 15u);
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
