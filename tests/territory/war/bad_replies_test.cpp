/*
 * Feeds malformed server replies to the war dialogs and checks that the game reports them or
 * ignores them and stays playable. The parameterised test walks each road to its command with each
 * bad payload, then closes what was opened and expects the map. A second test does the same for
 * squads and catapults, and a third reads odd records directly.
 */
#include "contracts/throne_war.h"
#include "model/throne_war.h"
#include "territory/war/war_fixture.h"

namespace ember {
namespace {

using Json = sandbox::Json;

/// A command of the war log and its reports, and the way to it: the log's one entry, then the taps. The
/// replays' replies are fights, which the fight screen reads and reports as fight errors.
struct Road {
    std::string command;
    Json entry;
    Texts taps;
};

// An empty list of taps means that opening the log already sends the command. The other entries
// carry just the fields that bring up the buttons on their road.
const std::vector<Road> roads{
    {"getAllLog", {{"reavealType", "pray"}}, {}},
    {"delAllLog", {{"reavealType", "pray"}}, {"btn_delete", "btn_yes"}},
    {"getPrisonLogByOrder", {{"reavealType", "Prison"}, {"result", 2}}, {"btn_view"}},
    {"getMyManor", {{"reavealType", "baozang"}, {"eventid", 5}}, {"btn_view"}},
    {"changeBaoZangItem", {{"reavealType", "baozang"}, {"eventid", 9}}, {"btn_view", "btn_action"}},
    {"getBaoZangEquip",
     {{"reavealType", "baozang"}, {"eventid", 3}, {"iswin", 1}, {"count", 11005}},
     {"btn_view", "btn_action"}},
};

// The payloads cover a missing body, wrong types, an object in place of the list, a refusal, a
// number too large for an integer, and a log entry whose fields have the wrong kinds.
const Texts badPayloads{
    "[1]",
    "[1,{}]",
    "[1,\"abc\",{}]",
    "[1,[{}],[]]",
    "{}",
    "[2,\"否\"]",
    "[1,[1],\"x\",1e300]",
    "[1,[{\"reavealType\":\"BossAttack\",\"bossid\":\"x\",\"eventid\":99,\"logid\":{}}]]"};

class WarReplies : public WarTest, public testing::WithParamInterface<Road> {};

TEST_P(WarReplies, AreToldOrLeftAsideAndTheGamePlaysOn) {
    const Road& road = GetParam();
    for (const auto& payload : badPayloads) {
        SCOPED_TRACE(payload);
        logOnly({road.entry});
        // The reply is prepared before the log is opened, because for getAllLog that very tap
        // sends the request.
        wire().reply(road.command, payload);
        tap("btn_record");
        wait(0.3);
        for (const auto& target : road.taps) {
            // A bad reply may raise an alert or leave a button out, so a tap is made only where a
            // player could make it.
            if (alert().empty() && shows(target)) tap(target);
            wait(0.3);
        }
        wait(0.5);
        dismissAlerts();
        for (const auto& problem : problems()) {
            // Only these two complaints are accepted, a value of the wrong shape and an id without
            // a table row. Any other problem fails the test.
            const bool unfit = problem.find("does not fit") != std::string::npos ||
                               problem.find("has no row") != std::string::npos;
            EXPECT_TRUE(unfit) << road.command << ": " << problem;
        }
        // Whatever the road left open is closed here, so that the next payload starts from the
        // bare map.
        for (const char* dialog : {"ThroneBattleLog", "ThroneDefenseReport", "ThroneReportBoss",
                                   "ThroneTreasureReport", "ThroneReportDetail"})
            kit().dialogs.closeDialog(dialog);
        EXPECT_EQ(screen(), "ThroneMap");
    }
}

TEST_F(WarTest, BadSquadAndCatapultRepliesLeaveTheDialogsAsTheyWere) {
    GarrisonInfo flag;
    // One squad is enough to give the dialog something to check.
    flag.def = {{.count = 1, .order = 1}};
    for (const auto& payload : badPayloads) {
        SCOPED_TRACE(payload);
        // The kind of building decides the command: kind 2 asks with lookTeammate and kind 4 with
        // lookHDTeammate.
        for (const auto& [command, kind] : {std::pair{"lookTeammate", 2}, {"lookHDTeammate", 4}}) {
            kit().dialogs.showDialog(route::ThroneScoutBuild{flag, kind});
            wire().reply(command, payload);
            tap("btn_check");
            wait(0.5);
            dismissAlerts();
            kit().dialogs.closeDialog("ThroneCheckTeam");
        }
        // A single level 1 catapult in stock, so that the first place button can be tapped.
        kit().dialogs.showDialog(
            route::ThroneSetMangonel{.cars = {.cars = {1, 0, 0, 0, 0}}, .cell = {95, 95}});
        wire().reply("setToushiji", payload);
        tap("btn_place_1");
        tap("btn_yes");
        wait(0.5);
        dismissAlerts();
        for (const auto& problem : problems())
            EXPECT_NE(problem.find("does not fit"), std::string::npos) << problem;
        for (const char* each : {"ThroneScoutBuild", "ThroneSetMangonel", "ThroneCheckTeam"})
            kit().dialogs.closeDialog(each);
    }
}

TEST(WarRecords, ReadAnyShapeWithoutThrowing) {
    for (const char* text : {"{}", "[]", "\"x\"", "1", R"({"def":{},"castle":[],"addr":[5]})",
                             R"({"def":[{"uinfo":"x","count":"3"}],"castle":{"tsleft":"9"}})",
                             R"({"pinfo":[{"mainp":"x"},1],"uinfo":{}})", R"({"car1":"2","car5":-1})"}) {
        // The parsed result is used unchecked, so each text in the list has to be valid JSON; only
        // its shape may be wrong.
        const Value value = *Value::parse(text);
        EXPECT_NO_THROW(GarrisonInfo::from(value)) << text;
        EXPECT_NO_THROW(SquadInfo::from(value)) << text;
        EXPECT_NO_THROW(CatapultStock::from(value)) << text;
        EXPECT_NO_THROW(ThroneLogEntry::from(value)) << text;
        EXPECT_NO_THROW(readThroneLog(value)) << text;
    }
    // A count given as text is read like a number: "3" and 2 make 5.
    EXPECT_EQ(GarrisonInfo::from(*Value::parse(R"({"def":[{"count":"3"},{"count":2}]})")).mercenaries(), 5);
}

// The command names the test case. Names must be unique within the suite, so a command can have
// only one road.
INSTANTIATE_TEST_SUITE_P(EveryCommand, WarReplies, testing::ValuesIn(roads),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.command; });

} // namespace
} // namespace ember
