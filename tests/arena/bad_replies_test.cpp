/*
 * Sends malformed replies to the commands of the arena and checks that the client survives them or
 * at least reports them. A table pairs each command with the taps that send it, and every pair is
 * run against every body in badBodies. Each round begins on a sound arena screen and ends by
 * clearing away crash screen, fights and dialogs, so that no round inherits anything from the one
 * before.
 */
#include "arena_test.h"
#include "contracts/game_parts.h"
#include "kit/z_order.h"

namespace ember {
namespace {

/// Replies of every shape but the promised one.
constexpr const char* badBodies[] = {
    "[1]",
    "[1, {}, {}, {}]",
    R"([1, "abc", "abc", "abc"])",
    R"([1, [{"uid": "x", "zhanli": "y", "score": 0, "ulv": 1e300, "logid": {}, "uinfo": []}],
        {"score": 0, "ulv": -5, "times": "many", "awards": {}}, {"tsleft": -9, "open": 99, "opents": -1, "pvpend": 1e300}])",
    R"([1, [[1], [2]], [3], [4], null])",
    R"({"a": 1})",
    R"([2, "x"])",
};

// With a single opponent there is just one attack button, and a minute on the countdowns keeps
// them from running out within a round.
constexpr const char* goodArena =
    R"([1, [{"uid": 20001, "uname": "甲", "ujob": 1, "sex": 1, "ulv": 40, "score": 1500}],
    {"times": 3, "score": 1500, "ulv": 40}, {"tsleft": 60, "open": 0, "opents": 60, "pvpend": 600}])";

class ArenaBadReplies : public ArenaTest {
protected:
    // Asks for the reply itself and switches to the screen directly, so it works from whatever
    // screen the last round ended on.
    void showArena() {
        replyWith("getPvp", goodArena);
        kit().screens.switchTo(route::PvpUI{Arena::read(ask("getPvp"))});
        settle();
    }
    bool crashed() { return engine().stage.scene().childByTag(zorder::crash) != nullptr; }
};

TEST_F(ArenaBadReplies, NoCommandOfTheArenaCrashesOnAReplyOfTheWrongShape) {
    const ReplayEntry entry{.uinfo = {.uname = "甲"}, .puid = 20001, .logid = 1};
    const MailRecord mail{.mid = 1, .mtype = 6, .mcontent = "奖励", .items = "8|5"};
    // The name says which command gets the bad reply, and the function has to make the client send
    // that command. getPvp appears twice, because the refresh button and the way in from the home
    // screen read the reply separately.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"getPvp", [this] { tap("btn_refresh"); }},
        {"getPvp",
         [this] {
             tap("主城");
             tap("img_pk");
         }},
        {"getPvprank", [this] { tap("btn_rank"); }},
        {"getPvpHistoryList", [this] { tap("btn_replay"); }},
        {"pvp", [this] { tap("btn_attack"); }},
        {"getoldIndexInfo",
         [this] {
             // The last season can only be reached through the rules dialog, so that is opened
             // first.
             tap("btn_tips");
             tap("btn_rank");
         }},
        {"pvpReplay",
         [this, entry] {
             kit().dialogs.showDialog(route::PvpReplayList{{entry}, "pvp"});
             tap("btn_watch");
         }},
        {"delPvpReplay",
         [this, entry] {
             kit().dialogs.showDialog(route::PvpReplayList{{entry}, "pvp"});
             tap("btn_delete");
         }},
        {"getMailReward",
         [this, mail] {
             kit().dialogs.showDialog(route::PvpMailReward{{mail}});
             tap("btn_getAll");
         }},
    };
    for (const auto& [command, act] : actions) {
        for (const char* body : badBodies) {
            showArena();
            forgetRequests();
            // Must come after showArena, which asks for getPvp too and would otherwise use up the
            // bad body meant for the action.
            replyWith(command, body);
            act();
            wait(1);
            // The fight screen reports a log that it cannot read, and may show the crash screen with it.
            const bool reported = !problems().empty();
            // A crash screen is accepted only together with a reported problem.
            EXPECT_TRUE(reported || !crashed()) << command << " " << body;
            // Guards the test itself: if the taps no longer sent the command, the bad body would
            // never be read and the round would prove nothing.
            EXPECT_THAT(commands(), Contains(command)) << body;
            engine().stage.scene().removeChildByTag(zorder::crash);
            answerAndLetFightsEnd();
            for (const char* dialog :
                 {"PvpRule", "PvpLastSeason", "PvpReplayList", "PvpMailReward", "PvpRank"})
                kit().dialogs.closeDialog(dialog);
        }
    }
}

} // namespace
} // namespace ember
