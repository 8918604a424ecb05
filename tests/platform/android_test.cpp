/*
 * Runs the client against a recording host that plays the Android side, and checks which host
 * methods are called, with which arguments and in which order. The host answers in three ways: by
 * a prepared return value in app.answers, by calling a function that the client handed over, kept
 * in app.functions under the method's name, or by an event sent through host. Results come as
 * texts parted by bars, such as "success|id|code". app.taken() hands out the calls recorded since
 * it was last asked, so a test can also call it just to drop those of the start.
 */
#include "contracts/game_parts.h"
#include "model/user.h"
#include "support/recording_host.h"

namespace ember {
namespace {

using Android = HostedTest<DeviceSystem::Android>;

// A recorded call reads as class and method, the parameter letters in brackets, the letter of the
// result, and then the arguments; fn stands for a function handed over.
const std::string askSignIn = "MyPlatform.PlatformLogin(I)V fn";

TEST_F(Android, StartsOnTheReleaseServersAndAsksForTheSignIn) {
    wait(0.5);
    EXPECT_EQ(wire().sent[0].url,
              "sandbox/k47/"
              "serverconfig.php?func=serverlist&platform=shop&channel=c7&ver=1.0.1&installedVersion=1.0.1");
    EXPECT_THAT(app.taken(),
                ElementsAre("MyPlatform.PlatformGetName()T", "MyPlatform.PlatformGetChannel()T", askSignIn));

    // A cancelled sign-in is left alone, while an error asks for it again at once.
    app.functions["PlatformLogin"]("cancel");
    EXPECT_THAT(app.taken(), IsEmpty());
    app.functions["PlatformLogin"]("error|5");
    EXPECT_THAT(app.taken(), ElementsAre(askSignIn));
    app.functions["PlatformLogin"]("success|abcdefghij0123456789|code");
    settle();
    // The label shows the last 14 characters, so the first six of the 20 are cut. The check of
    // loginId below shows that the whole id is kept, and that a failed result does not replace it.
    EXPECT_EQ(text("lbl_loginname"), "ghij0123456789");
    EXPECT_THAT(toasts(), ElementsAre("登陆成功!"));

    host("LoginByString", "failed|other|code");
    EXPECT_EQ(platform().signIn.loginId, "abcdefghij0123456789");
}

TEST_F(Android, AHostCalledLocalGetsTheLocalAdapter) {
    // With this name the client takes the development server list, channel 0 and its own login
    // window. Spending and tutorial reports then reach no host class, so the question for the name
    // stays the only call.
    app.answers["PlatformGetName"] = "local";
    wait(0.5);
    EXPECT_THAT(wire().sent[0].url,
                HasSubstr("serverconfig_dev.php?func=serverlist&platform=local&channel=0&"));
    EXPECT_TRUE(isOpen("LoginAccount"));
    EXPECT_EQ(platform().getDeviceInfo(), "local");
    platform().platformLogSpendCredits(2, -5);
    platform().platformCompleteTutorial();
    EXPECT_THAT(app.taken(), ElementsAre("MyPlatform.PlatformGetName()T"));
}

TEST_F(Android, TheLoginIsReportedAndMayRenewTheSignIn) {
    signIn("mid");
    app.taken();
    // The reply gives the account's uid 77, which with server 10 makes "10_77" for TalkingData,
    // while DataEye gets "acct-9". The last pair replaces the sign-in, so the next attempt sends
    // "id2" and "code2".
    replyWith("loginAccountRW", R"([1,"77","key","acct-9",["id2","code2"]])");
    // The login to the game server is refused, which shows that the reports follow the account's
    // reply and do not wait for the game.
    refuse("login", "维护中");
    tap("login_button");
    EXPECT_THAT(sent("loginAccountRW"), ElementsAre(R"(["shop","mid","secret-code",10])"));
    EXPECT_THAT(app.taken(), ElementsAre(R"(TalkingData.setAccount(T)V "10_77")",
                                         R"(TalkingData.setGameServer(T)V "10区 烽火之巅")",
                                         R"(DataEye.login(TT)V "acct-9" "10区 烽火之巅")"));
    wait(2);
    // A refused account login sends the player back to the channel for a new sign-in.
    refuse("loginAccountRW", "");
    tap("login_button");
    EXPECT_EQ(sent("loginAccountRW").back(), R"(["shop","id2","code2",10])");
    EXPECT_THAT(app.taken(), ElementsAre(askSignIn));
}

TEST_F(Android, ANewHeroIsReportedWithTheCreationFlag) {
    // The host must answer 1 for the role to be submitted. is_create is 1 because this hero has
    // just been made, and the role goes out before the level and server reports.
    app.answers["PlatformIsNeedSubmitUinfo"] = 1;
    logIn("new");
    tap("btn_start");
    EXPECT_THAT(
        app.taken(),
        ElementsAre(
            R"(MyPlatform.PlatformSubmitUinfo(T)V "{"user_id":10001,"user_name":"","user_ulv":1,"user_vip":0,)"
            R"("server_id":10,"server_name":"10区 烽火之巅","login_id":"new","is_create":1}")",
            "TalkingData.setLevel(I)V 1", R"(TalkingData.setGameServer(T)V "10区 烽火之巅")",
            "DataEye.setLevel(I)V 1"));
}

TEST_F(Android, APurchaseIsPaidReportedAndBooked) {
    logIn("mid");
    // The order number comes from the server, so a refusal must end the purchase before the host
    // hears of it.
    refuse("getTradeCodeNew", "暂停充值");
    platform().buyItem({30, "金卡", "金卡", 2001});
    settle();
    EXPECT_THAT(toasts(), ElementsAre("暂停充值"));
    EXPECT_THAT(app.taken(), IsEmpty());

    // The order's 12 and the server's id 10 make the order id "12_10", which the payment and the
    // charge report must share.
    replyWith("getTradeCodeNew", R"(["1","12"])");
    platform().buyItem(platform().getChargeInfo()[0]);
    settle();
    EXPECT_THAT(sent("getTradeCodeNew"), ElementsAre(R"(["shop",0,30,0])", R"(["shop",0,10,0])"));
    // Stops the test here if a call is missing, as the checks below read both by index.
    ASSERT_EQ(app.calls.size(), 2);
    for (const char* part : {"MyPlatform.PlatformPay(TI)V", R"("product_id":1006)", R"("order_id":"12_10")",
                             R"("order_money":10)", R"("pay_url":"sandbox/pay")", R"("user_ulv":30)",
                             R"("login_session":"secret-code")"})
        EXPECT_THAT(app.calls[0], HasSubstr(part));
    EXPECT_EQ(app.calls[1], R"(TalkingData.doChargeRequest(TTIIT)V "12_10" "100钻石" 10 100 "shop")");

    wait(3);
    // Set to 0 so that the 1 at the end can come only from reading the user again. A failed
    // payment must not announce success.
    game().user.paygift = 0;
    app.functions["PlatformPay"]("fail");
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("支付成功"))));
    app.functions["PlatformPay"]("success|12_10");
    EXPECT_THAT(toasts(), Contains("支付成功，您的钻石将在30秒内到账!"));
    // The user is read again five seconds after the success: nothing has changed at 4.9, and the
    // request falls within the next 0.2.
    wait(4.9);
    EXPECT_EQ(game().user.paygift, 0);
    forgetRequests();
    wait(0.2);
    EXPECT_THAT(commands(), Contains("getUinfo"));
    EXPECT_EQ(game().user.paygift, 1);
}

// A missing order and a text that is no number must be told as a reply that does not fit, not read
// as order 0. The player sees one toast, and neither the payment nor its report reaches the host.
TEST_F(Android, AReplyWithoutAnOrderStartsNoPayment) {
    logIn("mid");
    // Each would have paid the order "0_10".
    for (const char* payload : {"[1]", R"([1,""])", R"([1,"none"])"}) {
        replyWith("getTradeCodeNew", payload);
        platform().buyItem(platform().getChargeInfo()[0]);
        settle();
        EXPECT_THAT(toasts(), ElementsAre("服务器错误")) << payload;
        EXPECT_THAT(app.taken(), IsEmpty()) << payload;
        EXPECT_THAT(problems(), ElementsAre(HasSubstr("the reply to getTradeCodeNew does not fit")))
            << payload;
        wait(3);
    }
}

TEST_F(Android, TheBackKeyGoesThroughTheChannelsOwnExit) {
    // With the answer 2 the exit is left to the channel, whose function decides what follows.
    // "ask" makes the app put its own question, and cancelling that keeps the app running.
    app.answers["PlatformIsNeedPlatformExit"] = 2;
    signIn("mid");
    app.taken();
    host("escapeKeyPressed");
    app.functions["PlatformExitGame"]("ask");
    EXPECT_THAT(alert(), ElementsAre("Note", "Are you sure you want to end the game?"));
    tap("btn_cancel");
    // Asks the channel again but does not quit by itself. The app ends only when the host calls
    // the function back.
    platform().doExitGame(true);
    EXPECT_FALSE(engine().isQuitting());
    EXPECT_THAT(app.taken(),
                ElementsAre("MyPlatform.PlatformIsNeedPlatformExit()I", "MyPlatform.PlatformExitGame(I)V fn",
                            "MyPlatform.PlatformExitGame(I)V fn"));
    app.functions["PlatformExitGame"]("");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Android, ANewerAppHoldsTheUpdateUntilTheHostGoesOn) {
    wire().reply("serverlist", R"({"newVersion":{"url":"http://x/app","force":true},"serverlist":[]})");
    wait(1);
    // The 1 is the reply's force flag. The login button stays away until the host calls the
    // function handed over here, so an app that never calls it back stays at the update.
    EXPECT_EQ(app.calls.back(), R"(AppUtils.callUpdate(TITI)V "http://x/app" 1 "" fn)");
    EXPECT_FALSE(shows("login_button"));
    app.functions["callUpdate"]({});
    settle();
    EXPECT_TRUE(shows("login_button"));
}

TEST_F(Android, TheRatingIsAskedForUntilItIsGiven) {
    // The answer is stored under "feed". After "0" the question comes again in the second round;
    // after "1" the host is no longer asked.
    for (const char* answer : {"0", "1"}) {
        platform().utils.rateApp();
        EXPECT_THAT(app.taken(), ElementsAre(HasSubstr(R"(AppUtils.rateApp(ITTTTT)V fn "你真厉害")")));
        host("feedbackCallback", answer);
        EXPECT_EQ(engine().store.get("feed"), answer);
    }
    platform().utils.rateApp();
    EXPECT_THAT(app.taken(), IsEmpty());
}

TEST_F(Android, ReportsAndUtilitiesReachTheirHostClasses) {
    app.answers["getClipText"] = "GIFT";
    logIn("mid");
    EXPECT_EQ(platform().utils.getClipText(), "GIFT");
    platform().platformLogSpendCredits(16, -20);
    platform().platformCompleteTutorial();
    // Only asks whether the host has a user center; without such an answer prepared, no further
    // call follows.
    platform().showUserCenter();
    platform().setHelpshiftLanguage("en_us");
    platform().presentFaqs();
    kit().channel.openUrl("https://x");
    EXPECT_THAT(
        app.taken(),
        ElementsAre("AppUtils.getClipText()T", R"(MyPlatform.PlatformLogSpendCredits(TI)V "16" -20)",
                    "MyPlatform.PlatformCompleteTutorial()V", "MyPlatform.PlatformIsNeedShowUserCenter()I",
                    R"(HelpshiftHelper.setLanguage(T)V "en_us")",
                    HasSubstr(R"(HelpshiftHelper.presentFAQS(TTTTT)V "10001" "10")"),
                    R"(AppUtils.openUrl(T)V "https://x")"));
}

TEST_F(Android, AFailedCallIsReportedWithoutItsArguments) {
    logIn("mid");
    // The payment's arguments include the login session, so a failed call may name only class,
    // method and signature. Both the report sent to the server and the local log are searched for
    // the secret.
    app.failing = {"PlatformPay"};
    platform().buyItem({6, "60", "60钻石"});
    settle();
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("native call error:MyPlatform:PlatformPay:params:(TI)V")));
    EXPECT_THAT(sent("logreport"), ElementsAre(Not(HasSubstr("secret-code"))));
    EXPECT_THAT(logged, Not(Contains(HasSubstr("secret-code"))));
}

TEST_F(Android, FunctionsOfAnEarlierRunDoNothing) {
    wait(0.5);
    // Copied before the restart, since the new run hands over a function under the same name.
    // Calling the old one must not sign anybody in.
    const HostCallback stale = app.functions["PlatformLogin"];
    application().start();
    stale("success|ghost|code");
    EXPECT_FALSE(platform().isSignedIn());
}

TEST_F(Android, SwitchAccountInTheGameOnlyLeaves) {
    logIn("mid");
    // Even a successful result for another account is not used inside the game: the player is
    // logged out, returns to the login screen and is not signed in.
    host("switchAccount", "success|late|code");
    wait(0.5);
    EXPECT_EQ(sent("logout").size(), 1);
    EXPECT_EQ(client().game(), nullptr);
    EXPECT_TRUE(shows("login_button"));
    EXPECT_FALSE(platform().isSignedIn());
    EXPECT_THAT(app.calls, Contains("MyPlatform.PlatformLogout(I)V fn"));
}

TEST_F(Android, NewSwitchAccountTellsThePlayerFirst) {
    logIn("mid");
    // Unlike switchAccount, this event first puts up a message, and the logout waits until the
    // player closes it.
    host("NewSwitchAccount", "");
    settle();
    EXPECT_THAT(alert(), ElementsAre("注销游戏", "切换账号成功，将返回至登录界面"));
    EXPECT_THAT(sent("logout"), IsEmpty());
    tap("btn_close");
    EXPECT_EQ(client().game(), nullptr);
}

// During character creation there is no message to close: the event logs out at once and asks for
// a new sign-in.
TEST_F(Android, AnAccountSwitchLeavesCharacterCreation) {
    logIn("new");
    host("switchAccount", "");
    settle();
    EXPECT_THAT(commands(), ElementsAre("logout"));
    EXPECT_FALSE(shows("btn_start"));
    EXPECT_EQ(client().game(), nullptr);
    EXPECT_EQ(text("lbl_loginname"), "");
    EXPECT_THAT(app.taken(), Contains(askSignIn));

    // On the login screen the event needs a successful result to do anything. The one for "mid"
    // signs in, and level 30 shows that this account was entered and not the new hero's.
    host("NewSwitchAccount", "");
    EXPECT_THAT(app.taken(), IsEmpty());
    host("NewSwitchAccount", "success|mid|code");
    wait(2);
    tap("login_button");
    wait(3);
    EXPECT_EQ(game().user.ulv, 30);
}

} // namespace
} // namespace ember
