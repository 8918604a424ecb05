/*
 * Plants malformed bodies on the requests of the five festival dialogs and checks that no crash
 * layer or alert remains and that the buttons of the wheel, the boss and the suitors are not left
 * disabled. Steps that test a later request first open their dialog with a sound reply, planted or
 * from the sandbox, so that only the request under test is spoiled. After each round expectCalm
 * closes the dialogs and returns to the main screen.
 */
#include "contracts/home.h"
#include "kit/z_order.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Replies that miss their parts, give {} for [], texts for numbers, unknown ids and kinds that are no names.
const char* const badBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    R"([1,"x","y","z","w","v"])",
    R"([1,{"allfly":"x","gift":{}},[{"ujob":"../../x","sex":{}}],{},[{"itemid":6,"count":{"ceid":999999}}],"../x"])",
    R"([1,[{"itemid":6,"count":{"ceid":"abc","lv":"x"}}],[{"itemid":999999,"count":"many"}],-5,-7,[],9])",
    R"([2,"不行"])",
};

class BadFestivalReplies : public ClientTest {
protected:
    BadFestivalReplies() { start("late"); }

    // Tolerates a BadReply thrown while a dialog opens. The steps for Activity16 and Activity17
    // use plain open instead, so there a BadReply would fail the test.
    void openQuietly(const std::string& name) {
        try {
            open(name);
        } catch (const BadReply&) {
        }
    }
    // The alert is optional because a free draw starts without asking, while a paid one waits for
    // this tap.
    void confirm() {
        if (shows("确定")) tap("确定");
    }
    // Called after each step. The wait gives late effects time to show, and reported problems are
    // dropped because a bad body may cause them; the end of the test expects that none are left
    // over.
    void expectCalm(const std::string& func, const std::string& body) {
        wait(1.5);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr) << func << " " << body;
        EXPECT_THAT(alert(), IsEmpty()) << func << " " << body;
        problems();
        kit().messages.purgeMessages();
        for (const char* dialog : {"Activity10", "Activity12", "Activity14", "Activity16", "Activity17"})
            kit().dialogs.closeDialog(dialog);
        kit().screens.switchTo(route::MainUI{});
    }
};

TEST_F(BadFestivalReplies, AreToldOrLeftAsideAndLeaveNoButtonStuck) {
    // A sound opening reply for the wheel. The turning step taps no confirmation, so the reply
    // must describe a state in which a turn starts without an alert.
    const std::string wheel = "[1,0,0,3,0,5000]";
    // A sound opening reply for the magpies. The gift of 1 matters: with a gift of 0 the client
    // turns the claim down itself and the spoiled request would never be sent.
    const std::string magpies =
        R"([1,{"step":0,"gift":1,"allfly":600,"xique":3,"fly":0,"time":60,"cost":1},[]])";
    // Sound spoils for the summons, so that the fight begins and goes on to ask for its hits,
    // which is the request spoiled in that step.
    const std::string spoils = R"([1,[{"itemid":8,"count":1}],[]])";
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Act10Info", [this] { openQuietly("Activity10"); }},
        {"getAct10one",
         [this] {
             open("Activity10");
             tap("btn_one_1");
             confirm();
         }},
        {"getAct10TenH",
         [this] {
             open("Activity10");
             tap("btn_ten_2");
             confirm();
         }},
        {"Act12Info", [this] { openQuietly("Activity12"); }},
        {"getAct12award",
         [this, wheel] {
             replyWith("Act12Info", wheel);
             open("Activity12");
             tap("btn_collect");
         }},
        {"Act12Rand",
         [this, wheel] {
             replyWith("Act12Info", wheel);
             open("Activity12");
             tap("btn_turn");
             wait(2.5);
             EXPECT_FALSE(widget("btn_turn").disabled);
         }},
        {"Act14Info", [this] { openQuietly("Activity14"); }},
        {"getAct14award",
         [this, magpies] {
             replyWith("Act14Info", magpies);
             open("Activity14");
             tap("btn_claim");
         }},
        {"Act14Fly",
         [this, magpies] {
             replyWith("Act14Info", magpies);
             open("Activity14");
             tap("btn_release");
         }},
        {"getAct15Info", [this] { open("Activity16"); }},
        {"Act15BossReward",
         [this] {
             open("Activity16");
             tap("btn_summon");
             // A summons that brings no spoils fights no longer than its hits last.
             wait(2);
             EXPECT_FALSE(widget("btn_summon").disabled);
         }},
        {"Act15fuckboss",
         [this, spoils] {
             open("Activity16");
             // Planted after the dialog is open and before the tap, since the summons is what
             // fetches the spoils.
             replyWith("Act15BossReward", spoils);
             tap("btn_summon");
             wait(8);
             EXPECT_FALSE(widget("btn_summon").disabled);
         }},
        {"act17info", [this] { open("Activity17"); }},
        {"Act17Reward",
         [this] {
             open("Activity17");
             tap("btn_choice_1");
             // The choice must be usable again straight after the bad reply, with no wait in
             // between.
             EXPECT_FALSE(widget("btn_choice_1").disabled);
             // Some bodies may leave the veil locked, so it is tapped only when it can be.
             if (!widget("btn_unveil").disabled) tap("btn_unveil");
         }},
    };
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            // The checks inside the steps carry no message of their own; the trace adds the
            // request and the body to their failures.
            SCOPED_TRACE(std::string(func) + " " + body);
            replyWith(func, body);
            step();
            expectCalm(func, body);
        }
    }
    // Opens the wheel with no body planted, to show that the client still works after 14 steps
    // with 7 bodies, 98 rounds.
    open("Activity12");
    EXPECT_TRUE(isOpen("Activity12"));
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
