/*
 * Follows a login from the button on the title through the account login, the player's login and
 * the server's clock into the game. Most tests sign in first, then queue replies, refusals, drops
 * or delays on the simulated wire, press the button, and check what was sent, shown and stored.
 * The order matters, because signing in clears the toasts and the recorded requests. The binding
 * tests start from a running game instead and share one token between accounts.
 */
#include <regex>

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "kit/z_order.h"
#include "model/user.h"
#include "title_test.h"

namespace ember {
namespace {

using GameLoginTest = TitleTest;

TEST_F(GameLoginTest, LogsInOneSecondAfterTheAccountAndSetsTheClock) {
    signIn("mid");
    // Changes the login reply alone, so that its map number differs from what the server would
    // have sent.
    wire().meddle = [](const drive::SentRequest& request, HttpResponse& response, double&) {
        if (request.func == "login")
            response.body =
                std::regex_replace(response.body, std::regex(R"("nowmid":"?\d+"?)"), R"("nowmid":"12")");
    };
    replyWith("getServerTime", R"([0,"1767585500","9"])");
    wire().delay("getServerTime", 3);
    Driver::tap("login_button");
    wait(0.95);
    EXPECT_THAT(commands(), ElementsAre("loginAccountRW"));
    ASSERT_TRUE(waitUntil([&] { return !sent("getServerTime").empty(); }));
    const double askedAt = std::floor(engine().clock.getSystemTime());
    Texts order = commands();
    // Error reports may come in between and are no part of the order under test.
    std::erase(order, "UError");
    EXPECT_THAT(order, ElementsAre("loginAccountRW", "login", "getServerTime", "getPhoneType"));
    EXPECT_THAT(sent("getPhoneType"), ElementsAre(R"(["local"])"));
    EXPECT_EQ(game().user.mapid, 12) << "the map is the player information's";

    // Has to outlast the clock's delay of 3, since entry waits for that answer.
    wait(5);
    EXPECT_TRUE(isInGame());
    // The server's time is taken to be that of the middle of the round trip: with a delay of 3,
    // half of it, 1.5, is added to the local time of asking.
    EXPECT_EQ(kit().session.timeDiff, askedAt + 1.5 - 1767585500);
    EXPECT_EQ(kit().session.serverTimeZone, 9);
}

TEST_F(GameLoginTest, AnyResultButZeroIsASuccess) {
    signIn("mid");
    // The fourth element is the welfare time, sent as text and read as a number. The record has no
    // uid, so the user's must come from the account login, and its job 0 leads to the creation
    // screen.
    replyWith("login", R"([7,"",{"ujob":0,"ulv":1,"nowmid":"4"},"3600"])");
    tap("login_button");
    wait(1.5);
    EXPECT_TRUE(shows("btn_start"));
    EXPECT_EQ(game().user.newPlayerWelfare, 3600);
    EXPECT_EQ(game().user.mapid, 4);
    EXPECT_EQ(game().user.uid, player().uid);
}

TEST_F(GameLoginTest, PressesDuringASlowLoginAreIgnored) {
    signIn("mid");
    wire().delay("loginAccountRW", 1.9);
    wire().delay("login", 1.9);
    wire().delay("getServerTime", 1.9);
    // The place is taken once, so that later presses hit the same point whatever the screen shows
    // by then.
    const Vec2 button = widget("login_button").inView.center();
    // 13 presses half a second apart last 6.5; three delays of 1.9 and the second between the two
    // logins make 6.7, so the presses fall within one login.
    for (int press = 0; press < 13; ++press) {
        touch(button);
        wait(0.5);
    }
    wait(2);
    EXPECT_TRUE(isInGame());
    EXPECT_EQ(sent("loginAccountRW").size(), 1);
    EXPECT_EQ(sent("login").size(), 1);
}

TEST_F(GameLoginTest, EveryFailureLeavesTheButtonUsable) {
    signIn("mid");
    const Callback failures[] = {
        [&] { wire().drop("loginAccountRW"); }, [&] { refuse("loginAccountRW", ""); },
        [&] { refuse("login", "维护中"); }, [&] { wire().reply("login", R"([0,"down"])"); },
        [&] { wire().reply("login", "<html>"); }, [&] { wire().drop("getServerTime"); },
        // A login without the player's record, an account login without the player and the key.
        [&] { replyWith("login", "[1]"); }, [&] { replyWith("loginAccountRW", "[1]"); }};
    // A failure is queued for one request and has to be used up by its own attempt; one left over
    // would spoil the next round.
    for (const auto& fail : failures) {
        fail();
        tap("login_button");
        wait(2);
        EXPECT_EQ(client().game(), nullptr);
        // Some failures open a dialog, which would cover the login button in the next round.
        if (shows("btn_close")) tap("btn_close");
    }
    EXPECT_THAT(problems(), AllOf(Contains(HasSubstr("the reply to login does not fit")),
                                  Contains(HasSubstr("the reply to loginAccountRW does not fit"))));
    tap("login_button");
    wait(3);
    // Eight failed attempts and the good one make nine account logins, so no failure was retried
    // behind the player's back.
    EXPECT_EQ(sent("loginAccountRW").size(), std::size(failures) + 1);
    EXPECT_TRUE(isInGame());
}

TEST_F(GameLoginTest, AClockRefusedIsToldAndEndsTheLogin) {
    signIn("mid");
    refuse("getServerTime", "请稍后再试");
    tap("login_button");
    wait(2);
    EXPECT_EQ(client().game(), nullptr);
    EXPECT_THAT(toasts(), Contains("请稍后再试"));
    EXPECT_THAT(problems(), IsEmpty()) << "a refusal is no reply that does not fit";
    tap("login_button");
    wait(3);
    EXPECT_TRUE(isInGame());
}

TEST_F(GameLoginTest, AnUnreadableAccountLoginIsTold) {
    signIn("mid");
    wire().reply("loginAccountRW", "<html>busy</html>");
    tap("login_button");
    EXPECT_THAT(alert(), ElementsAre("网络错误", "网络错误，请在流畅的网络环境进行游戏"));
    tap("确定");
    EXPECT_EQ(client().game(), nullptr);
}

TEST_F(GameLoginTest, AServerClockOutOfRangeEndsTheLogin) {
    signIn("mid");
    // The first time is 2 to the power of 100, the second is negative, and the third is a good
    // time with an impossible zone.
    for (const char* time :
         {R"([1,1267650600228229401496703205376,8])", R"([1,-5,8])", R"([1,"1767585500",1e30])"}) {
        replyWith("getServerTime", time);
        tap("login_button");
        wait(2);
        EXPECT_EQ(client().game(), nullptr) << time;
        EXPECT_THAT(toasts(), Contains("服务器错误")) << time;
        // Without this, the toast of one round could satisfy the check of the next.
        kit().messages.purgeMessages();
    }
    EXPECT_THAT(problems(), Contains(HasSubstr("the reply to getServerTime does not fit")));
}

TEST_F(GameLoginTest, AnEntryThatCannotGoOnSaysSoAndLeadsBackToTheLogin) {
    signIn("mid");
    // A job that no hero has: the screens that entry builds cannot show the player.
    wire().meddle = [](const drive::SentRequest& request, HttpResponse& response, double&) {
        if (request.func == "login")
            response.body =
                std::regex_replace(response.body, std::regex(R"("ujob":"?\d+"?)"), R"("ujob":2000000000)");
    };
    tap("login_button");
    wait(3);
    EXPECT_THAT(alert(), ElementsAre("错误提示", "进入游戏失败，请重新登录"));
    EXPECT_THAT(problems(), Not(IsEmpty()));
    engine().stage.scene().removeChildByTag(zorder::crash); // the test configuration's
    // The lambda would otherwise spoil the record in later logins too.
    wire().meddle = nullptr;
    tap("确定");
    wait(1);
    EXPECT_EQ(client().game(), nullptr);
    // Confirming the alert also has to log the player out on the server.
    EXPECT_THAT(sent("logout"), ElementsAre("{}"));
}

TEST_F(GameLoginTest, TheFirstTwoRolesAreOffered) {
    signIn("mid");
    // A role is its uid, its key, its record and its binding. The second gives its numbers as
    // text, which has to read the same as plain numbers; the third finds no place on the screen.
    replyWith("loginAccountRW",
              R"([1,5,[[5,"a",{"ujob":1,"sex":1,"ulv":9,"uname":"甲","zhanli":70,"vip":0},""],)"
              R"(["6","b",{"ujob":"3","sex":2,"ulv":"40","uname":"乙","zhanli":"900","vip":4},"fb6"],)"
              R"([7,"c",{"ujob":2,"uname":"丙"},""]],"x"])");
    tap("login_button");
    wait(2);
    // With several roles, the login waits for the player's choice.
    EXPECT_THAT(sent("login"), IsEmpty());
    EXPECT_THAT((Texts{text("lbl_jobname1"), text("lbl_jobname2"), text("lbl_job2"), text("lbl_zhanli2"),
                       text("lbl_VIP2")}),
                ElementsAre("Lv.9 甲", "Lv.40 乙", "法师", "900", "4"));
    refuse("login", "维护中");
    tap("btn_accounts2");
    wait(1);
    EXPECT_THAT(wire().sent.back().form, HasSubstr("func=login&uid=6&uidkey=b&"));
    // The binding is taken over from the chosen role at the press, before the login is known to
    // succeed; here it is refused.
    EXPECT_EQ(kit().session.binding, "fb6");
    EXPECT_THAT(toasts(), ElementsAre("维护中"));
}

TEST_F(GameLoginTest, AnotherPlayerEntersAfterLeaving) {
    start("late");
    game().services.get<ShellService>().doExitGame();
    start("twins");
    EXPECT_EQ(game().user.ulv, 30);
}

class Binding : public TitleTest {
protected:
    // Stands in for the token that a real sign-in would supply; it is the same for each account
    // bound in a test.
    Binding() : TitleTest({.settings = {.bindingTestToken = "tokn"}}) {}

    void bindAs(const std::string& account) {
        // A running game has to be left first, as signing in happens at the title.
        if (client().game()) game().services.get<ShellService>().doExitGame();
        start(account);
        open("Facebookbind");
        tap("btn_bind");
    }
};

TEST_F(Binding, BindsAndUnbinds) {
    bindAs("mid");
    EXPECT_THAT(sent("bindFacebook"), ElementsAre(R"(["1000","tokn"])"));
    EXPECT_EQ(kit().session.binding, "1000");
    tap("btn_bind");
    EXPECT_THAT(alert(), ElementsAre("Unbind", "Sure to unbind?"));
    tap("btn_yes");
    EXPECT_THAT(toasts(), ElementsAre("Bind Successfully", "UnBind Successfully"));
    EXPECT_EQ(kit().session.binding, "");
}

TEST_F(Binding, ATakenAccountCanBeSwitchedTo) {
    // Takes the binding, so that the next account meets it as already bound.
    bindAs("late");
    bindAs("mid");
    EXPECT_THAT(alert(),
                ElementsAre("FaceBook Bound",
                            "The FaceBook account has been bound,would you want to switch to the account?"));
    tap("btn_cancel");
    EXPECT_EQ(sent("unbindFacebook").size(), 1);

    tap("btn_bind");
    tap("OK");
    wait(3);
    EXPECT_TRUE(isInGame());
    // The level tells the accounts apart: the player is now the one bound first.
    EXPECT_EQ(game().user.ulv, 80);
    EXPECT_EQ(kit().session.binding, "1000");
    // Switching goes without a new account login.
    EXPECT_THAT(sent("loginAccountRW"), IsEmpty());
}

TEST_F(GameLoginTest, AnotherLanguageEndsTheApp) {
    start("mid");
    engine().store.set("language", "zh_tw");
    open("Language");
    tap("btn_language2");
    // The second button is the language already in use, so nothing is asked.
    EXPECT_THAT(alert(), IsEmpty());
    tap("btn_language1");
    EXPECT_THAT(alert(), ElementsAre("语言", "更换语言需要退出游戏，确定继续吗？"));
    tap("btn_yes");
    // The server is told of the language before the app ends, and the choice is stored for the
    // next start.
    EXPECT_THAT(sent("changeLanguage"), ElementsAre(R"(["en_us"])"));
    EXPECT_EQ(sent("logout").size(), 1);
    EXPECT_EQ(engine().store.get("language"), "en_us");
    EXPECT_TRUE(engine().isQuitting());
}

} // namespace
} // namespace ember
