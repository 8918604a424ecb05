/*
 * Checks the desktop's local platform: its own question before the app ends, its refusal of
 * payments, and the second between splash and update screen.
 */
#include "support/client_test.h"

namespace ember {
namespace {

using Desktop = ClientTest;

TEST_F(Desktop, TheBackKeyAsksBeforeItEndsTheApp) {
    wait(0.5);
    host("escapeKeyPressed");
    EXPECT_THAT(alert(), ElementsAre("提示", "确定结束游戏吗？"));
    EXPECT_FALSE(engine().isQuitting());
    tap("btn_yes");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Desktop, CannotPay) {
    start("mid");
    client().platform.buyItem({10, "100", "100钻石", 1006});
    settle();
    EXPECT_THAT(toasts(), Contains("local 类型的服务器无法支付"));
}

TEST_F(Desktop, TheSplashLeadsToTheUpdateScreen) {
    wait(0.5);
    // Drops the start's requests, so the server list seen below belongs to the splash: asked for
    // after 0.9 and before 1.1 seconds.
    forgetRequests();
    application().showSplash();
    wait(0.9);
    EXPECT_THAT(commands(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(commands(), Contains("serverlist"));
}

} // namespace
} // namespace ember
