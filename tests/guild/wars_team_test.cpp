/*
 * Exercises the guild team war along the player's path: signing up, founding or joining a team,
 * managing it, and reading the rounds and the details of a fight. Some tests let the sandbox play
 * the whole course, with time moved forward and accounts switched. Others feed the screens canned
 * replies or hand records straight to a dialog to reach exact cases. Checks read the visible
 * widgets, the toasts and the requests sent.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/shell.h"
#include "features/guild/wars/fight_detail.h"
#include "features/guild/wars/team_results.h"
#include "features/guild/wars/team_roster.h"
#include "model/config_data.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

using testing::SizeIs;

class TeamBattle : public ClientTest {
protected:
    TeamBattle() { start("late"); }

    // Switching to the screen again makes it ask getMygvg anew, so tests call this after moving
    // the time or setting a reply.
    void openSignUp() {
        kit().screens.switchTo(route::GvgUI{});
        settle();
    }

    // Opens the dialog without a request. The team is the gid from whose side the rounds are read.
    void showRounds(std::vector<GvgRoundEntry> rounds, Amount team) {
        kit().dialogs.showDialog(route::GvgResult{std::move(rounds), team});
        settle();
    }

    /// The visible texts of each round's row, by the row's widgets.
    Texts roundTexts(const std::string& widget) {
        Texts shown;
        // A row without the widget adds no entry, so an index in the result is not always the
        // row's number: three rounds with one bye give a single lbl_result2.
        for (const auto& each : widgets()) {
            if (each.name == widget) shown.push_back(each.text);
        }
        return shown;
    }
};

TEST_F(TeamBattle, APlayerSignsUpLeavesTheListAndFoundsATeamToManage) {
    openSignUp();
    EXPECT_THAT(sent("getMygvg"), SizeIs(1));
    EXPECT_TRUE(shows("pnl_signup"));
    EXPECT_FALSE(shows("pnl_leader"));
    // The sandbox names the champions' prize, a skill book.
    EXPECT_EQ(text("lbl_prize1"),
              "队长奖励: 神器碎片*1,金币     冠军队长:" + game().tables.getItemName(15) + " * 2");
    EXPECT_EQ(text("lbl_state"), "即将进行下一场战斗");

    tap("btn_join");
    EXPECT_THAT(sent("joinGvg"), SizeIs(1));
    EXPECT_THAT(toasts(), Contains("加入成功"));
    EXPECT_TRUE(shows("pnl_signed"));
    tap("btn_cancel");
    EXPECT_THAT(sent("cancelGvg"), SizeIs(1));
    EXPECT_TRUE(shows("pnl_signup"));

    // Taken before both charges: founding costs 50 and a replacement 10, so the test ends 60 below
    // this figure.
    const Amount diamonds = game().user.ug;
    tap("btn_create");
    EXPECT_THAT(alert(), ElementsAre("创建队伍", "创建队伍需要50钻石,是否继续?"));
    tap("btn_yes");
    EXPECT_THAT(sent("createGvg"), SizeIs(1));
    EXPECT_EQ(game().user.ug, diamonds - 50);
    EXPECT_TRUE(shows("pnl_leader"));

    // The sandbox filled the team with the four on its list.
    tap("btn_manage");
    EXPECT_EQ(screen(), "gvgDetail");
    EXPECT_THAT(text("lbl_total"), HasSubstr("(5/5)"));
    // The leader's row comes first, and here the player is the leader.
    EXPECT_EQ(roundTexts("lbl_name").front(), game().user.uname);
    EXPECT_TRUE(shows("img_leader"));
    EXPECT_TRUE(shows("btn_replace"));
    forgetRequests();
    tap("btn_replace#1");
    EXPECT_THAT(alert(), ElementsAre("更换队员", "更换队员需要10钻石,是否继续?"));
    tap("btn_yes");
    EXPECT_THAT(sent("delGvg"), SizeIs(1));
    EXPECT_EQ(game().user.ug, diamonds - 60);
    // The place is filled again at once, so the team still counts five.
    EXPECT_THAT(text("lbl_total"), HasSubstr("(5/5)"));
}

TEST_F(TeamBattle, TheListPlacesAPlayerInATeamWhoseMatchComesByMail) {
    openSignUp();
    tap("btn_join");
    // Some minutes later a computer team with room takes the player in.
    passTime(900);
    openSignUp();
    // The player did nothing but wait on the list, so the panel is now a member's, without the
    // leader's replacement button.
    EXPECT_TRUE(shows("pnl_member"));
    tap("btn_view");
    EXPECT_EQ(screen(), "gvgDetail");
    EXPECT_FALSE(shows("btn_replace"));
    EXPECT_THAT(text("lbl_total"), HasSubstr("(5/5)"));

    // After the next match the player reads its report.
    passTime(4 * 3600);
    openSignUp();
    const Reply mails = ask("getMail");
    Amount report = 0;
    for (const Value& mail : mails[1].items()) {
        // The mail's count carries the report's id that getGvgbattle takes. If several reports
        // match, the last one in the list is used.
        if (mail["mtitle"].text() == "团战战报" && mail["count"].whole() > 1) report = mail["count"].whole();
    }
    // Zero means that no report mail was found, and the request below would then have no report to
    // ask for.
    ASSERT_NE(report, 0);
    const Reply rounds = ask("getGvgbattle", {report});
    EXPECT_FALSE(rounds[1].items().empty());
}

TEST_F(TeamBattle, ALeaderAndAMemberSeeOneTeam) {
    // Changes the account inside one test. The sandbox goes on across the exit, which is how a
    // team founded by one account can hold the other.
    const auto playAs = [this](const std::string& account) {
        game().services.get<ShellService>().doExitGame();
        settle();
        start(account);
        openSignUp();
    };
    playAs("mid");
    const std::string member = game().user.uname;
    // The member has to be on the list before the leader founds the team, because founding fills
    // the places from that list.
    tap("btn_join");
    playAs("late");
    const std::string leader = game().user.uname;
    tap("btn_create");
    tap("btn_yes");
    tap("btn_manage");
    EXPECT_THAT(roundTexts("lbl_name"), Contains(member));

    playAs("mid");
    EXPECT_TRUE(shows("pnl_member"));
    tap("btn_view");
    EXPECT_EQ(roundTexts("lbl_name").front(), leader);
    EXPECT_FALSE(shows("btn_replace"));
}

TEST_F(TeamBattle, ActionsWaitForTheCountdownAndThePower) {
    // Below the 1200 that joining and founding both ask for, so neither tap may reach the server.
    game().user.zhanli = 1000;
    openSignUp();
    tap("btn_join");
    tap("btn_create");
    tap("btn_yes");
    EXPECT_THAT(toasts(), ElementsAre("战力1200以上可以加入队伍", "战力1200以上可以创建队伍"));
    EXPECT_THAT(sent("joinGvg"), IsEmpty());
    EXPECT_THAT(sent("createGvg"), IsEmpty());

    // Two seconds to the match: the countdown stops at zero, and then every action waits.
    kit().messages.purgeMessages();
    replyWith("getMygvg", "[3,2]");
    openSignUp();
    // Longer than the two seconds left, so a countdown that did not stop would have passed zero.
    wait(3.5);
    EXPECT_EQ(text("lbl_time"), "00:00:00");
    // The power is still 1000, so this single toast also shows that the countdown is checked
    // before the power.
    tap("btn_join");
    EXPECT_THAT(toasts(), ElementsAre("正在比赛中,请稍后..."));

    // While a match is fought, its text stands in place of the countdown.
    kit().messages.purgeMessages();
    // Here the second element is a text instead of a number of seconds, and opening the screen
    // also shows it as a toast.
    replyWith("getMygvg", R"([0,"第3轮战斗中"])");
    openSignUp();
    EXPECT_THAT(toasts(), ElementsAre("第3轮战斗中"));
    EXPECT_EQ(text("lbl_match"), "第3轮战斗中");
    EXPECT_FALSE(shows("lbl_time"));
    EXPECT_EQ(text("lbl_state"), "正在团战中");
    EXPECT_FALSE(shows("pnl_signup"));
}

TEST_F(TeamBattle, ARosterPutsTheLeaderFirstAndShowsTheSkillsHeld) {
    using wars::GvgMemberEntry;
    const std::vector<GvgMemberEntry> members{
        {.uid = 3, .zhanli = 900}, {.uid = 1, .zhanli = 5000}, {.uid = 2, .zhanli = 400}};
    Texts order;
    // The leader, 1, moves to the front although it is the strongest; the others follow as 2 and
    // 3, with powers 400 and 900.
    for (const GvgMemberEntry& member : rosterOrder(members, 1)) order.push_back(toText(member.uid));
    EXPECT_THAT(order, ElementsAre("1", "2", "3"));
    // There are six places whatever the text holds: missing ones are filled with 0, and a 0 inside
    // the text keeps its place instead of moving the 7 forward. No text at all gives six zeros.
    EXPECT_EQ(skillPlaces(std::string("12,0,7")), (std::array<int, 6>{12, 0, 7, 0, 0, 0}));
    EXPECT_EQ(skillPlaces(std::nullopt), (std::array<int, 6>{}));

    const std::string roster =
        R"([4,[{"uid":10,"uname":"甲","zhanli":900,"skill":"1,0,11"},{"uid":11,"uname":"乙","zhanli":400},)"
        R"({"uid":12,"uname":"丙","zhanli":700}],{"uid":10},3600])";
    replyWith("getMygvg", roster);
    kit().screens.switchTo(route::GvgDetail{});
    settle();
    // 900, 400 and 700 make 2000, from three members of a possible five.
    EXPECT_EQ(text("lbl_total"), "总战力：2000(3/5)");
    EXPECT_THAT(roundTexts("lbl_name"), ElementsAre("甲", "乙", "丙"));
    // A member sees no replacement; the leader's row shows the skills that it holds.
    EXPECT_FALSE(shows("btn_replace"));
    // The leader holds "1,0,11", so the first and third icons show. The 0 hides the second, and
    // the fourth has no entry. The other two members hold no skills that could show these icons.
    EXPECT_TRUE(shows("img_skill1"));
    EXPECT_FALSE(shows("img_skill2"));
    EXPECT_TRUE(shows("img_skill3"));
    EXPECT_FALSE(shows("img_skill4"));
}

TEST_F(TeamBattle, RoundsListByesAndTheDetailNamesItsColumnsInOrder) {
    // The player's team, 7, is the second of its first fight, which the first team lost.
    showRounds(
        {{.gid = 5, .gname = "甲队", .armname = "乙队", .result = 1, .bout = 2, .logid = 32, .glogid = 2},
         {.gid = 4, .gname = "丙队", .armname = "乙队", .result = 0, .bout = 0, .logid = 31, .glogid = 1}},
        7);
    // Bouts count from 0 and the newest comes first in the data, so bout 0 becomes round 1 and
    // bout 2 round 3. Bout 1 is missing, and the gap is filled with a bye won by the player's
    // team.
    EXPECT_THAT(roundTexts("lbl_round"), ElementsAre("第1轮", "第2轮", "第3轮"));
    EXPECT_THAT(roundTexts("lbl_name1"), ElementsAre("[丙队]", "[乙队]", "[甲队]"));
    EXPECT_THAT(roundTexts("lbl_result1"), ElementsAre("失败", "胜利", "胜利"));
    EXPECT_THAT(roundTexts("lbl_result2"), ElementsAre("轮空"));
    EXPECT_EQ(color("[丙队]"), color::red);
    EXPECT_EQ(color("轮空"), color::white);
    // Only the two rounds that were fought have a detail to open; the bye has no button.
    EXPECT_THAT(roundTexts("btn_view"), SizeIs(2));

    replyWith("getGvglog", R"([1,{"win":7,"log":{"4":{"1":{"uid":1,"name":"丙一","kill":0,"score":4}},)"
                           R"("7":{"1":{"uid":2,"name":"乙一","kill":2,"score":9},)"
                           R"("2":{"uid":3,"name":"乙二","kill":3,"score":1}}}}])");
    tap("btn_view#1");
    // The detail is asked by logid, 31 for the first round, and not by its glogid, 1, which is
    // what the replay uses.
    EXPECT_THAT(sent("getGvglog"), ElementsAre("[31]"));
    ASSERT_TRUE(isOpen("GvgResultInfo"));
    EXPECT_EQ(text("lbl_title"), "第1轮战斗");
    // The left column is the player's team, and so is the left name.
    EXPECT_EQ(text("lbl_team1"), "[乙队]");
    EXPECT_EQ(text("lbl_team2"), "[丙队]");
    EXPECT_EQ(text("lbl_result"), "胜利");
    // Kills decide the order before the score: 乙二 has 3 kills and a score of 1, and stands above
    // 乙一 with 2 kills and a score of 9.
    EXPECT_THAT(roundTexts("lbl_left_name"), ElementsAre("乙二", "乙一"));
    EXPECT_THAT(roundTexts("lbl_right_kill"), ElementsAre("未击杀"));
    // Positions are shown in the championship's mode, not for an ordinary round.
    EXPECT_FALSE(shows("lbl_left_pos"));

    // A refused detail does not open on the fight shown before.
    kit().dialogs.closeDialog("GvgResultInfo");
    refuse("getGvglog", "战斗记录已过期");
    tap("btn_view#1");
    EXPECT_THAT(toasts(), Contains("战斗记录已过期"));
    EXPECT_FALSE(isOpen("GvgResultInfo"));
}

TEST_F(TeamBattle, TheSandboxsTeamsFieldFiveAndAnEmptySideDrawsNoFrame) {
    open("GvgResultInfo");
    EXPECT_THAT(roundTexts("lbl_left_name"), SizeIs(5));
    EXPECT_THAT(roundTexts("lbl_right_name"), SizeIs(5));

    // One fighter on the left against two on the right gives two rows, the second of them with an
    // empty left half.
    kit().dialogs.showDialog(route::GvgResultInfo{
        .log = GvgLog::from(*Value::parse(R"({"win":1,"log":{"1":{"1":{"uid":5,"name":"甲","kill":1}},)"
                                          R"("2":{"1":{"uid":6,"name":"乙"},"2":{"uid":7,"name":"丙"}}}})")),
        .leftName = "甲队",
        .rightName = "乙队",
        .left = 1,
        .round = 1});
    settle();
    EXPECT_THAT(roundTexts("lbl_left_name"), ElementsAre("甲"));
    EXPECT_NE(picture("pnl_left#1"), "");
    EXPECT_EQ(picture("pnl_left#2"), "") << "the side without a fighter keeps its place, unframed";
    EXPECT_NE(picture("pnl_right#2"), "");

    // The team screen, reached by a player in a team, lists its five.
    open("gvgDetail");
    EXPECT_THAT(text("lbl_total"), HasSubstr("(5/5)"));
    EXPECT_THAT(roundTexts("lbl_name"), SizeIs(5));
}

TEST_F(TeamBattle, AnEmptyReportShowsNoRounds) {
    // Leaves a row behind, so that the empty report which follows has something to clear. On a
    // fresh dialog the check would pass without any clearing.
    showRounds({{.gid = 7, .gname = "甲队", .armname = "乙队", .result = 1, .bout = 0}}, 7);
    showRounds({}, 7);
    EXPECT_TRUE(isOpen("GvgResult"));
    EXPECT_THAT(roundTexts("lbl_round"), IsEmpty());
}

TEST_F(TeamBattle, TheReportMailOpensTheRoundsThatTheSandboxPlayed) {
    const Reply reply = ask("getGvgbattle", {1});
    const auto rounds = reply[1].listOf<GvgRoundEntry>();
    // Stops the test here, because front() below must not be called on an empty list.
    ASSERT_FALSE(rounds.empty());
    showRounds(rounds, reply[2].whole());
    forgetRequests();
    tap("btn_replay#1");
    wait(0.5);
    // The replay is asked by glogid, unlike the detail, which is asked by logid.
    EXPECT_THAT(sent("getGvgReply"), ElementsAre("[" + toText(rounds.front().glogid) + "]"));
}

TEST_F(TeamBattle, TheChampionshipTitlesFollowTheStage) {
    // The number is the count of matches in the stage: four matches are fought by the last eight,
    // two by the last four, and one is the final.
    const std::pair<int, const char*> stages[] = {
        {1, "决赛战斗详情"}, {2, "半决赛战斗详情"}, {4, "8强战斗详情"}};
    for (const auto& [matches, title] : stages) EXPECT_EQ(wars::stageTitle(game().tables.tr, matches), title);

    // In this mode the round holds the stage's number of matches, so 4 gives the title of the last
    // eight and not a fourth round. The side's fighters come as a list here, where the other logs
    // key them by number, and both forms must be read. Side 1 is absent from the log, so the right
    // column stays empty.
    kit().dialogs.showDialog(route::GvgResultInfo{
        .log =
            GvgLog::from(*Value::parse(R"({"win":2,"log":{"2":[{"uid":1,"name":"甲","kill":1,"pos":2}]}})")),
        .leftName = "甲会",
        .rightName = "乙会",
        .left = 2,
        .round = 4,
        .mode = route::GvgResultInfo::championship});
    settle();
    EXPECT_EQ(text("lbl_title"), "8强战斗详情");
    EXPECT_EQ(text("lbl_left_pos"), "后排");
    EXPECT_FALSE(shows("lbl_right_name"));
}

} // namespace
} // namespace ember
