/*
 * Plays the iOS side of the host, where arguments have names and results come as maps. The
 * functions for login, logout and payment are handed over together when the SDK is set up, not
 * with each call, so the tests reach them by those names in app.functions.
 */
#include "support/recording_host.h"

namespace ember {
namespace {

using Ios = HostedTest<DeviceSystem::Ios>;

const std::string initSdk = "MyPlatform.PlatformInitSDK login=fn logout=fn payend=fn";

TEST_F(Ios, SignsInAndOutThroughTheFunctionsHandedOverAtTheStart) {
    wait(0.5);
    // The SDK is set up twice: by the adapter that asks for the host's name, and again by the one
    // chosen after the answer. The second hands over its own functions.
    EXPECT_THAT(app.taken(), ElementsAre(initSdk, "MyPlatform.PlatformGetName", initSdk,
                                         "MyPlatform.PlatformGetChannel", "MyPlatform.PlatformLogin"));
    tap("btn_close");
    kit().alerts.loading();
    // A code other than 0 is a failure, and sessionId then carries the message for the player. The
    // loading sign must go, and the sign-in is asked for again.
    app.functions["login"](Value::map({{"code", "3"}, {"sessionId", "已取消"}}));
    EXPECT_FALSE(kit().alerts.isShowing());
    EXPECT_THAT(toasts(), ElementsAre("已取消"));
    EXPECT_THAT(app.taken(), ElementsAre("MyPlatform.PlatformLogin"));

    app.functions["login"](Value::map({{"code", 0}, {"userId", "mid"}, {"sessionId", "code"}}));
    settle();
    EXPECT_EQ(text("lbl_loginname"), "mid");

    // The tap only asks the host to log out. The player stays signed in until the host calls the
    // logout function.
    tap("img_name");
    EXPECT_TRUE(platform().isSignedIn());
    app.functions["logout"]({});
    EXPECT_FALSE(platform().isSignedIn());
    EXPECT_THAT(app.taken(), ElementsAre("MyPlatform.PlatformLogout", "MyPlatform.PlatformLogin"));
}

TEST_F(Ios, FunctionsOfTheAdapterThatGaveWayDoNothing) {
    // The name "local" picks an adapter without this SDK, so the function called below is the one
    // of the first adapter, which no longer counts.
    app.answers["PlatformGetName"] = "local";
    wait(0.5);
    app.functions["login"](Value::map({{"code", 0}, {"userId", "mid"}, {"sessionId", "code"}}));
    EXPECT_FALSE(platform().isSignedIn());
}

TEST_F(Ios, PaysAndReportsWithNamedArguments) {
    app.answers["PlatformGetName"] = "appstore";
    logIn("mid");
    EXPECT_EQ(platform().getChargeInfo().back().productId.text(), "zuanshi_5180");
    // The order is a number here and a text in the Android test; both must give "12_10".
    replyWith("getTradeCodeNew", "[1,12]");
    platform().buyItem({30, "金卡", "金卡", "zuanshi_300"});
    settle();
    // This leaves no call on this platform, as the exact list below shows.
    platform().platformLogSpendCredits(2, -5);
    EXPECT_THAT(
        app.taken(),
        ElementsAre(
            R"(MyPlatform.PlatformPay amount=30 order_id="12_10" product_id="zuanshi_300" product_name="金卡" server_id=10 uid="10001")",
            R"(TalkingDataLog.doChargeRequest 1="12_10" 2="金卡" 3=30 4=0 5="appstore")"));
    app.functions["payend"](Value::map({{"result", "success|x"}}));
    EXPECT_THAT(toasts(), Contains("支付成功，请到邮件里领取钻石"));
}

// The same report on Android also carries login_id and is_create; here it must end with the
// server's name.
TEST_F(Ios, TheRoleReportCarriesNeitherTheSignInNorTheKind) {
    app.answers["PlatformIsNeedSubmitUinfo"] = 1;
    logIn("new");
    tap("btn_start");
    EXPECT_THAT(
        app.taken(),
        ElementsAre(R"(MyPlatform.PlatformSubmitUinfo info="{"user_id":10001,"user_name":"","user_ulv":1,)"
                    R"("user_vip":0,"server_id":10,"server_name":"10区 烽火之巅"}")",
                    "TalkingDataLog.setLevel 1=1", R"(TalkingDataLog.setGameServer 1="10区 烽火之巅")",
                    "DataEyeLog.setLevel 1=1"));
}

} // namespace
} // namespace ember
