/*
 * Feeds malformed replies to the guild works' commands and checks that the client neither crashes
 * nor raises an alert. A table pairs each command with the taps that send it, and the test runs
 * every pair against every malformed body. After each run the client is brought back to the main
 * screen with its dialogs closed, so that one case does not disturb the next. The last lines open
 * the buildings once more to show that the works still answer.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/home.h"
#include "kit/z_order.h"
#include "model/guild.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Replies that miss their lists and records, give {} for [], texts for numbers and unknown ids.
const char* const mistypedBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    R"([1,"x","y","z"])",
    R"([1,[{"order":"a","uid":"b","logid":{}}],{},"a",{},{},7])",
    R"([1,{"x":99,"ts":"-","startts":-5,"godlv":"q","prayTimes":-3},-5,"9",[],{"itemid":"x"},{"itemid":"99999","count":2}])",
};

// closeAll works from this list, so a dialog that a step opens has to be named here, or it stays
// open into the next case.
constexpr const char* dialogs[] = {"ClubStatues",      "ClubDonate",  "ClubDonateRank", "ClubSkill",
                                   "ClubSkillYesNo",   "ClubShop",    "ClubBoss",       "ClubWorship",
                                   "ClubHelp",         "ClubHelpLog", "ClubEscort",     "ClubAttack",
                                   "ClubAttackHistory"};

class BadGuildWorksReplies : public ClientTest {
protected:
    // Opening ClubSkill makes the client read its guild record, which the last line needs before
    // it can change the post. The post is set after that, since reading again would overwrite it,
    // and on the client only: it brings out the leader's buttons that several steps tap.
    BadGuildWorksReplies() {
        start("late");
        open("ClubSkill");
        closeAll();
        game().guild.myclub->post = Post::Leader;
    }

    void closeAll() {
        for (const char* dialog : dialogs) kit().dialogs.closeDialog(dialog);
    }

    // Waits for the reply to take effect, checks for the crash node and for an alert, then cleans
    // up. The func and body in each message tell which pair failed.
    void expectCalm(const std::string& func, const std::string& body) {
        wait(2.5);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr) << func << " " << body;
        EXPECT_THAT(alert(), IsEmpty()) << func << " " << body;
        // Dismisses an unexpected alert, so that one failure does not block the taps of the cases
        // after it.
        if (!alert().empty()) tap("确定");
        problems();
        kit().messages.purgeMessages();
        closeAll();
        // Placing a building can lead to another screen, while the next step expects to start from
        // the main one.
        if (screen() != "mainUI") kit().screens.switchTo(route::MainUI{});
    }

    GuildWorksService& works() { return game().services.get<GuildWorksService>(); }

    /// The grid on a reply that holds every kind of tile: a complete hall, an unplaced complete statue, one
    /// not opened, and no catapult open.
    void openGrid() {
        // The cooldown of 20000 seconds is above the four hours from which donations are hidden,
        // and it brings out the btn_CD that the cancelDonateCD step taps.
        replyWith("getStatueInfo",
                  R"([1,[{"order":1,"state":1,"statue":1,"food":9000000,"wood":9000000,"iron":9000000},)"
                  R"({"order":2,"state":0}],20000,"烈焰",{"buildlv":1,"food":4000000,"wood":4000000,)"
                  R"("iron":4000000},{"buildlv":0,"car2":1}])");
        works().openBuildings();
        settle();
    }
    // Tiles count from 1: the hall, the two statues in their order, then the catapult not yet
    // opened, which shows because the post is the leader's.
    void openTile(int tile) {
        openGrid();
        tap("btn_tile#" + std::to_string(tile));
    }
};

TEST_F(BadGuildWorksReplies, AreToldOrLeftAsideInEveryDialogOfTheGuildsWorks) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"getStatueInfo", [this] { works().openBuildings(); }},
        {"donateClubbuild",
         [this] {
             // Replaces the usual grid, whose cooldown would hide the donation buttons. Here the
             // cooldown is 0.
             replyWith("getStatueInfo", R"([1,[],0,"",{"buildlv":2},{"buildlv":1}])");
             works().openBuildings();
             settle();
             tap("btn_tile#1");
             tap("btn_food");
         }},
        {"donateClubCar",
         [this] {
             // Without statues the catapult moves up to tile 2, and its level of 1 means that it
             // is already open for donations.
             replyWith("getStatueInfo", R"([1,[],0,"",{"buildlv":2},{"buildlv":1}])");
             works().openBuildings();
             settle();
             tap("btn_tile#2");
             tap("btn_wood");
         }},
        {"cancelDonateCD",
         [this] {
             openTile(3);
             tap("btn_CD");
             // The command goes out only once the charge is confirmed.
             tap("确定");
         }},
        {"startStatue",
         [this] {
             openTile(3);
             tap("btn_start");
         }},
        {"bulidStoneCar",
         [this] {
             openTile(4);
             tap("btn_start");
         }},
        {"upBuildLv",
         [this] {
             openTile(1);
             tap("btn_set");
         }},
        {"getMyManor",
         [this] {
             openTile(2);
             tap("btn_set");
         }},
        {"getMoveLine",
         [this] {
             // The same taps as for getMyManor: placing the statue sends both commands, and each
             // is broken in its own case while the other is answered as usual.
             openTile(2);
             tap("btn_set");
         }},
        {"clubskill",
         [this] {
             open("ClubSkill");
             tap("btn_up#2");
             tap("btn_ok");
         }},
        {"clubexchange",
         [this] {
             open("ClubShop");
             tap("btn_buy#1");
         }},
        {"prayInfo", [this] { works().openWorship({}); }},
        {"prayGod",
         [this] {
             open("ClubWorship");
             tap("btn_worship");
         }},
        {"getClubHelpInfo", [this] { works().openBlessings(); }},
        {"askForHelp",
         [this] {
             open("ClubHelp");
             tap("btn_request");
         }},
        {"helpClubMember",
         [this] {
             open("ClubHelp");
             tap("btn_help#1");
         }},
        {"helpClubALL",
         [this] {
             open("ClubHelp");
             tap("btn_all");
         }},
        {"getHelpLog",
         [this] {
             open("ClubHelp");
             tap("btn_record");
         }},
        {"getCarInfo", [this] { works().openCaravans(3); }},
        {"clubCar",
         [this] {
             open("ClubEscort");
             tap("btn_run");
         }},
        {"getCarReward",
         [this] {
             // Fixes the caravan's state so that the gift button is there, whatever the sandbox's
             // own caravan is doing.
             replyWith("getCarInfo", R"([1,{"x":2,"ts":15000,"startts":5,"iscar":1,"cared":0}])");
             open("ClubEscort");
             tap("btn_getCarGift");
         }},
        {"getRobcarHistoryList",
         [this] {
             // In this state btn_run leads to the history, while the clubCar step taps the same
             // button on the sandbox's own state to send a caravan.
             replyWith("getCarInfo", R"([1,{"x":2,"ts":15000,"startts":5,"iscar":1,"cared":0}])");
             open("ClubEscort");
             tap("btn_run");
         }},
        {"getRobcarList",
         [this] {
             open("ClubEscort");
             tap("btn_attack");
         }},
        {"buyRobTimes",
         [this] {
             open("ClubAttack");
             tap("btn_buy");
             tap("确定");
         }},
    };
    for (const auto& [func, step] : steps) {
        for (const char* body : mistypedBodies) {
            // The bad reply has to be in place before the step, since the step itself sends the
            // command.
            replyWith(func, body);
            step();
            expectCalm(func, body);
        }
    }
    // The works go on.
    works().openBuildings();
    settle();
    problems();
    EXPECT_TRUE(isOpen("ClubStatues"));
}

} // namespace
} // namespace ember
