/*
 * Answers the commands of the guild contests with replies of the wrong shape and checks that the
 * client does not end on an unreported crash screen. One test walks a table that pairs a command
 * with the steps that make the client send it, and runs the steps once for each bad body. The
 * fixture's helpers open a screen or dialog with valid data, so that the bad reply is the one
 * under test. After each round the client is brought back to the home screen, since all rounds
 * share one client.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "kit/z_order.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Replies of every shape but the promised one.
constexpr const char* badBodies[] = {
    "[1]",
    "[1, {}, {}, {}]",
    R"([1, "abc", "abc", "abc", "abc"])",
    R"([1, [{"uid": "x", "zhanli": "y", "score": 0, "ulv": 1e300, "logid": {}, "bout": 1e300, "skill": []}],
        {"uid": [], "cid": "x", "win": {}, "log": {"x": 5, "7": "abc"}}, {"state": {}}, -9])",
    R"([1, [[1], [2]], [3], [4], null])",
    R"({"a": 1})",
    R"([2, "x"])",
    R"([4, {}, 7, {}])",
};

class GuildWarsBadReplies : public ClientTest {
protected:
    GuildWarsBadReplies() { start("late"); }

    // Sets the reply to getMygvg itself, so it suits the rows that break another command. The two
    // getMygvg rows switch screens directly; through here they would replace the bad body with a
    // good one.
    void signUp(const std::string& state) {
        replyWith("getMygvg", state);
        kit().screens.switchTo(route::GvgUI{});
        settle();
    }
    // The dialog gets its one round as an argument, with nonzero log ids, so no reply is needed
    // before btn_view or btn_replay can be tapped.
    void showRounds() {
        kit().dialogs.showDialog(route::GvgResult{
            {{.gid = 7, .gname = "甲", .armname = "乙", .result = 1, .bout = 0, .logid = 1, .glogid = 1}},
            7});
        settle();
    }
    void showCross() {
        kit().screens.switchTo(
            route::CrossServerWar{{{{.uid = 20001, .ulv = 40, .uname = "甲", .score = 1500}},
                                   {.score = 1500, .times = 3, .honor = 9000}}});
        settle();
    }
    void showCup(route::ClubView view) {
        kit().dialogs.showDialog(std::move(view));
        settle();
    }
    void showHub() {
        kit().screens.switchTo(route::CvcMember{{.cid = 1001, .kingName = "甲", .state = 1000}});
        settle();
    }
    // Only the first of the eight values varies. With 0 the tap on btn_country1 and the
    // confirmation send creatCountry, with 1 they send joinCountry.
    void choose(Amount founded) {
        kit().screens.switchTo(route::CvcUI{{founded, 1, 1, 1, 1, 1, 1, 1}});
        settle();
    }
    /// Answers and waits, then goes back to the home screen with none of the dialogs of the wars open.
    void calmDown() {
        // Comes before the closing, so that replies still under way are dealt with first and
        // cannot open a dialog behind the next round's back.
        answerAndLetFightsEnd();
        for (const char* dialog : {"GvgResult", "GvgResultInfo", "ClubView", "PvpRank", "PvpReplayList"})
            kit().dialogs.closeDialog(dialog);
        kit().screens.switchByName("mainUI");
    }
    bool crashed() { return engine().stage.scene().childByTag(zorder::crash) != nullptr; }
};

TEST_F(GuildWarsBadReplies, NoCommandOfTheGuildsContestsCrashesOnAReplyOfTheWrongShape) {
    const std::string free = "[3,3600]";
    // The player's own uid stands both in the team list and in the object after it, which gives
    // the screen the btn_manage that the delGvg row taps.
    const std::string leading =
        "[1,[{\"uid\":" + toText(game().user.uid) +
        ",\"zhanli\":9},{\"uid\":20002,\"zhanli\":5}],{\"uid\":" + toText(game().user.uid) + "},3600]";
    // A match needs a nonzero logid to have a btn_view, which the getCvclog row taps.
    const CvcMatchEntry logged{.cname = "甲", .armname = "乙", .result = 1, .logid = 3, .cbid = 1};
    // The steps run after the bad reply is set, so they may set replies to other commands but not
    // to their own. Strings are captured by copy, which keeps each function independent of the
    // locals.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"getMygvg",
         [this] {
             kit().screens.switchTo(route::GvgUI{});
             settle();
         }},
        {"getMygvg",
         [this] {
             kit().screens.switchTo(route::GvgDetail{});
             settle();
             tap("btn_refresh");
         }},
        {"joinGvg",
         [this, free] {
             signUp(free);
             tap("btn_join");
         }},
        {"cancelGvg",
         [this] {
             signUp("[2,3600]");
             tap("btn_cancel");
         }},
        {"createGvg",
         [this, free] {
             signUp(free);
             tap("btn_create");
             tap("btn_yes");
         }},
        {"delGvg",
         [this, leading] {
             signUp(leading);
             tap("btn_manage");
             tap("btn_replace");
             tap("btn_yes");
         }},
        {"getGvglog",
         [this] {
             showRounds();
             tap("btn_view");
         }},
        {"getGvgReply",
         [this] {
             showRounds();
             tap("btn_replay");
         }},
        {"getCbList",
         [this] {
             showCross();
             tap("btn_refresh");
         }},
        {"getCbRand",
         [this] {
             showCross();
             tap("btn_rank");
         }},
        {"getCbistoryList",
         [this] {
             showCross();
             tap("btn_replay");
         }},
        {"doCbPvp",
         [this] {
             showCross();
             tap("btn_attack");
         }},
        {"buyHonorShop",
         [this] {
             showCross();
             tap("btn_tab_shop");
             tap("btn_buy#1");
             tap("btn_yes");
         }},
        {"joinCvc",
         [this] {
             showCup({.kind = route::ClubView::Open, .count = 3});
             tap("btn_join");
         }},
        {"getNowCvcList",
         [this] {
             showCup({.kind = route::ClubView::UnderWay, .stage = 3});
             tap("btn_now");
         }},
        {"getNextCvcList",
         [this] {
             showCup({.kind = route::ClubView::UnderWay, .stage = 3});
             tap("btn_next");
         }},
        {"getCvclog",
         [this, logged] {
             showCup({.kind = route::ClubView::Results, .matches = {logged}});
             tap("btn_view");
         }},
        {"creatCountry",
         [this] {
             choose(0);
             tap("btn_country1");
             tap("btn_yes");
         }},
        {"joinCountry",
         [this] {
             choose(1);
             tap("btn_country1");
             tap("btn_yes");
         }},
        {"CountryInfo",
         [this] {
             showHub();
             tap("btn_change");
             wait(2.5);
         }},
        {"wvwStartTime",
         [this] {
             showHub();
             tap("btn_flock");
         }},
        {"getWvwInfo",
         [this] {
             // One tap on btn_flock leads to wvwStartTime and then getWvwInfo. The first needs a
             // good reply here, or the second would not be reached.
             replyWith("wvwStartTime", "[1,0]");
             showHub();
             tap("btn_flock");
         }},
        {"getYvyinfo",
         [this] {
             showHub();
             tap("btn_upon");
         }},
        {"getHuninfo",
         [this] {
             showHub();
             tap("btn_huns");
         }},
        {"king2Info",
         [this] {
             showHub();
             tap("btn_emperor");
         }},
        {"getStealInfo",
         [this] {
             showHub();
             tap("btn_steal");
         }},
        {"getStealLogId",
         [this] {
             // The same tap as in the row before sends both commands; the rows differ in which of
             // the two replies is broken.
             showHub();
             tap("btn_steal");
         }},
    };
    for (const auto& [command, act] : actions) {
        for (const char* body : badBodies) {
            // Clears the log so that the Contains(command) check below speaks of this round alone
            // and not of an earlier body.
            forgetRequests();
            replyWith(command, body);
            act();
            wait(1);
            // The fight screen reports a log that it cannot read, and may show the crash screen with it.
            const bool reported = !problems().empty();
            EXPECT_TRUE(reported || !crashed()) << command << " " << body;
            // Proves that the steps really reached the command; otherwise a button that is gone
            // would look like a reply survived.
            EXPECT_THAT(commands(), Contains(command)) << body;
            // Left in place, one crash screen would make crashed() true for the rounds that
            // follow.
            engine().stage.scene().removeChildByTag(zorder::crash);
            calmDown();
        }
    }
}

} // namespace
} // namespace ember
