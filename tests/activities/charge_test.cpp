/*
 * Follows a payment from the charge dialog to the booked diamonds. The client asks for a trade
 * code and calls the host's payment function; the test then plays the host with hostReports and
 * the provider with sandbox::settleOrder. Settling alone changes the sandbox's player, while a
 * reported success only makes the client read that player back, so a test that expects new
 * balances settles first and reports second. Month cards, device prices, VIP progress and the
 * parsing of typed amounts are checked beside it.
 */
#include "sandbox/features/charge.h"
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "features/activities/charge/charge_dialogs.h"
#include "features/activities/vip_progress.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "platform/platform.h"
#include "sandbox/rules/mailbox.h"
#include "support/recording_host.h"

namespace ember {
namespace {

using Android = HostedTest<DeviceSystem::Android>;
using Ios = HostedTest<DeviceSystem::Ios>;
using Desktop = ClientTest;

/// The trade code of the order that the last payment named: "12_10" is order 12 at server 10.
Amount orderOf(const std::string& payCall) {
    // The key ends in the value's opening quote, so stoll starts at the first digit and stops at
    // the underscore: "12_10" gives 12. Without the key the result is 0.
    const std::string key = R"("order_id":")";
    const std::size_t at = payCall.find(key);
    return at == std::string::npos ? 0 : std::stoll(payCall.substr(at + key.size()));
}

class Charging : public Android {
protected:
    // A new player has charged nothing, so the VIP totals below start from zero.
    Charging() { logIn("new"); }

    /// Buys the row through the charge dialog, and hands back the order that the host was asked to pay.
    Amount buyRow(int row) {
        open("Charge");
        tap("btn_buy#" + std::to_string(row));
        // The host is called only after the trade code has arrived, so the request must settle
        // before the calls are read. Without a payment call the result is 0, which no real order
        // has in these tests.
        settle();
        const Texts calls = app.taken();
        const auto pay = std::ranges::find_if(
            calls, [](const std::string& call) { return call.starts_with("MyPlatform.PlatformPay"); });
        return pay == calls.end() ? 0 : orderOf(*pay);
    }
    // Answers through the callback that the client registered for the payment. The wait gives the
    // client time to act on the outcome before a test reads the balances.
    void hostReports(const std::string& outcome) {
        app.functions["PlatformPay"](outcome);
        wait(5.2);
    }
};

TEST_F(Charging, APaidOrderIsCreditedOnceByTheProviderAndReadBackByTheClient) {
    const Amount diamonds = game().user.ug;
    // Cleared first, so that the 1 expected at the end can only come from this payment.
    game().user.paygift = 0;
    const Amount order = buyRow(2);
    ASSERT_NE(order, 0);
    EXPECT_THAT(sent("getTradeCodeNew"), ElementsAre(R"(["shop",0,20,0])"));
    // The client credits nothing itself: only the provider's word does.
    hostReports("success|x");
    EXPECT_EQ(game().user.ug, diamonds);

    // An order settles once: a repeat, an unknown number and a late notice over HTTP are all
    // turned down.
    EXPECT_TRUE(sandbox::settleOrder(server().realm, order));
    EXPECT_FALSE(sandbox::settleOrder(server().realm, order));
    EXPECT_FALSE(sandbox::settleOrder(server().realm, order + 1000));
    EXPECT_EQ(server().handle("/pay/notify?order=" + std::to_string(order), "").body, "fail");
    hostReports("success|x");
    EXPECT_EQ(game().user.ug, diamonds + 200);
    EXPECT_EQ(game().user.vippay, 200);
    // Row 2 costs 20 and brings 200 diamonds, which passes the 60 of VIP1 but not the 300 of VIP2.
    EXPECT_EQ(game().user.vip, ServerKey(1));
    EXPECT_EQ(game().user.paygift, 1);
}

TEST_F(Charging, TheOpenChargeListFollowsThePaymentOnceItIsBooked) {
    game().user.paygift = 0;
    const Amount order = buyRow(2);
    EXPECT_EQ(text("rich_vip"), "再充值60钻石即可成为VIP1");
    ASSERT_TRUE(sandbox::settleOrder(server().realm, order));
    hostReports("success|x");
    // Still open, the list shows the level that the payment reached, and the first-charge badges are gone.
    ASSERT_TRUE(isOpen("Charge"));
    // 300 - 200 = 100 are missing for VIP2, where 60 were missing for VIP1 before.
    EXPECT_EQ(text("rich_vip"), "再充值100钻石即可成为VIP2");
    EXPECT_EQ(text("lbl_vip_now"), "V1");
    EXPECT_FALSE(shows("img_badge"));
}

TEST_F(Charging, ACancelledOrFailedPaymentCreditsNothing) {
    const Amount diamonds = player().ug;
    const Amount order = buyRow(1);
    hostReports("cancel");
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("支付成功"))));
    // A cancelled payment gives the client no reason to read the player again.
    EXPECT_THAT(commands(), Not(Contains("getUinfo")));
    // "success" acknowledges the notice of the cancellation, not a payment; the order is closed by
    // it and can't be settled afterwards.
    EXPECT_EQ(server().handle("/pay/notify?order=" + std::to_string(order) + "&cancel=1", "").body,
              "success");
    EXPECT_FALSE(sandbox::settleOrder(server().realm, order));
    EXPECT_EQ(player().ug, diamonds);
    EXPECT_EQ(player().vippay, 0);
}

TEST_F(Charging, TheLargeChargeTakesDigitsAloneFromTwoThousand) {
    open("Charge");
    tap("btn_large");
    // 1999 is one below the minimum. The others fail for their form: letters, a point, a sign, a
    // space, full-width digits, or nothing at all.
    for (const char* typed : {"1999", "abc", "2000.5", "-2000", " 2000", "２０００", ""}) {
        type("edit_amount", typed);
        tap("btn_ok");
        EXPECT_THAT(toasts(), ElementsAre("请输入正确的数值")) << typed;
        // Each round expects exactly one toast, so the previous one has to go.
        kit().messages.purgeMessages();
    }
    EXPECT_THAT(sent("getTradeCodeNew"), IsEmpty());
    type("edit_amount", "2000");
    tap("btn_ok");
    EXPECT_THAT(sent("getTradeCodeNew"), ElementsAre(R"(["shop",0,2000,0])"));
    const Texts calls = app.taken();
    ASSERT_FALSE(calls.empty());
    // A free amount is named by its diamonds, 2000 * 10, and carries no product id because it
    // belongs to no row.
    EXPECT_THAT(calls[0], HasSubstr(R"("product_name":"20000钻石")"));
    EXPECT_THAT(calls[0], Not(HasSubstr("product_id")));
    EXPECT_TRUE(isOpen("ChargeLarge"));
    tap("btn_cancel");
    EXPECT_FALSE(isOpen("ChargeLarge"));
}

TEST_F(Charging, AMonthCardCountsItsDaysOnceItIsPaid) {
    const Amount diamonds = player().ug;
    open("VipMonthcard");
    EXPECT_EQ(text("lbl_cost#1"), "¥30");
    EXPECT_EQ(text("lbl_cost#2"), "¥120");
    EXPECT_FALSE(shows("img_bought"));
    tap("btn_buy#2");
    const Texts calls = app.taken();
    ASSERT_FALSE(calls.empty());
    EXPECT_THAT(calls[0], HasSubstr(R"("product_id":2002)"));
    EXPECT_TRUE(sandbox::settleOrder(server().realm, orderOf(calls[0])));
    // The dialog is opened afresh to show the card as it stands after the payment.
    kit().dialogs.closeDialog("VipMonthcard");
    open("VipMonthcard");
    EXPECT_EQ(text("lbl_days"), "30天");
    EXPECT_TRUE(shows("img_bought"));
    // A card's diamonds come by mail, day by day, but count towards VIP at once.
    EXPECT_EQ(player().ug, diamonds);
    // 120 * 10 = 1200 count towards VIP although the balance has not moved.
    EXPECT_EQ(player().vippay, 1200);
}

TEST_F(Desktop, AMonthCardMailsItsShareEveryDayUntilItsDaysRunOut) {
    start("mid");
    // Counts the card's mails that lie in the sandbox's mailbox, so a claimed one drops out.
    const auto shares = [this] {
        int mailed = 0;
        for (const sandbox::Json& mail : sandbox::stateOf<sandbox::Mailbox>(player()).mails)
            mailed += mail.value("mtitle", "") == "金卡每日奖励" ? 1 : 0;
        return mailed;
    };
    const auto daysLeft = [this] { return ask("getMcardInfo")[1].integer(); };
    // Moves the clock and nothing else. The sandbox mails the days that are due when the next
    // request comes, which is why daysLeft() is called before shares() after each jump.
    const auto nextDay = [this](int days) { setWallClock(wallClock() + days * 24 * 3600.0); };
    // Other mails would stand in the way of the claim below.
    sandbox::stateOf<sandbox::Mailbox>(player()).mails.clear();
    const Reply code = ask("getTradeCodeNew", {"local", 0, 30, 0});
    ASSERT_TRUE(sandbox::settleOrder(server().realm, code[1].whole()));
    EXPECT_EQ(shares(), 1) << "the day of the purchase";
    EXPECT_EQ(daysLeft(), 30);

    const Amount diamonds = game().user.ug, fragments = game().items.getItemCount(55);
    tap("btn_mail");
    tap("btn_claim");
    EXPECT_THAT(toasts(), Contains("获得钻石 *100"));
    EXPECT_EQ(game().user.ug, diamonds + 100);
    EXPECT_EQ(game().items.getItemCount(55), fragments + 20);
    EXPECT_EQ(shares(), 0);
    tap("btn_close");

    nextDay(1);
    EXPECT_EQ(daysLeft(), 29);
    EXPECT_EQ(shares(), 1);
    EXPECT_EQ(daysLeft(), 29) << "once a day";
    EXPECT_EQ(shares(), 1);
    // Days away are mailed when the player comes back, and no day past the card's last.
    nextDay(40);
    EXPECT_EQ(daysLeft(), 0);
    // The card owes 30 shares. The first was claimed, the second came a day later, and the jump
    // adds the remaining 28, so 29 lie in the box.
    EXPECT_EQ(shares(), 29);
    nextDay(1);
    EXPECT_EQ(daysLeft(), 0);
    EXPECT_EQ(shares(), 29);

    // Bought again after it ran out, it owes nothing for the days between.
    const Reply again = ask("getTradeCodeNew", {"local", 0, 30, 0});
    ASSERT_TRUE(sandbox::settleOrder(server().realm, again[1].whole()));
    // The 29 unclaimed mails stay and the new purchase adds one for its own day.
    EXPECT_EQ(shares(), 30);
    EXPECT_EQ(daysLeft(), 30);
}

TEST_F(Ios, MonthCardsAndPricesAreApplesOwnOnAnAppleDevice) {
    // The host's answer is in place before the login, so that the client finds it whenever it
    // asks.
    app.answers["PlatformGetName"] = "appstore";
    logIn("mid");
    open("VipMonthcard");
    // The same card costs ¥120 on the Android host.
    EXPECT_EQ(text("lbl_cost#2"), "¥118");
    open("Charge");
    EXPECT_EQ(text("lbl_price#1"), "￥6");
    EXPECT_EQ(text("lbl_price#6"), "￥518");
}

TEST_F(Desktop, TheChargeListShowsItsRowsBadgesAndProgress) {
    start("new");
    game().user.paygift = 0;
    game().user.vip = ServerKey(2);
    // VIP2 begins at 300 and VIP3 at 600, so 450 leaves 150 to go and fills half of the bar.
    game().user.vippay = 450;
    open("Charge");
    EXPECT_EQ(text("lbl_price#1"), "￥10");
    EXPECT_EQ(text("lbl_diamonds#6"), "5000");
    EXPECT_FALSE(shows("pnl_row7"));
    EXPECT_FALSE(shows("btn_back"));
    // Rows 2 to 6 carry the first-charge badge.
    EXPECT_EQ(std::ranges::count(texts(), std::string("5000")), 1);
    int badges = 0;
    for (const auto& shown : widgets()) badges += shown.name == "img_badge" ? 1 : 0;
    EXPECT_EQ(badges, 5);
    EXPECT_EQ(text("rich_vip"), "再充值150钻石即可成为VIP3");
    EXPECT_DOUBLE_EQ(percent("bar_vip"), 50);
    EXPECT_EQ(text("lbl_vip_now"), "V2");
    EXPECT_EQ(text("lbl_vip_next"), "V3");

    // A local server has no payment, so the tap ends in a toast.
    tap("btn_buy");
    EXPECT_THAT(toasts(), Contains("local 类型的服务器无法支付"));
    tap("btn_vip");
    EXPECT_FALSE(isOpen("Charge"));
}

TEST(VipProgressOf, StopsAtTheTopAndAtEqualPricesAndCountsBeyond32Bits) {
    const Lang tr;
    ConfigData tables(tr);
    // VIP2 and VIP3 share the price 300 on purpose: the span between them is zero and must not be
    // divided by.
    for (const auto& [vip, pay] : {std::pair{0, 0}, {1, 60}, {2, 300}, {3, 300}})
        tables.cfgVip.put(vip, Value::map({{"vip", vip}, {"pay", pay}}));
    tables.cfgVipMax = 3;

    // From 60 to 300 the span is 240; 180 lies 120 into it, hence 50 percent with 120 to go.
    const VipProgress half = vipProgress(tables, ServerKey(1), 180);
    EXPECT_EQ(half.toNext, 120);
    EXPECT_EQ(half.percent, 50);
    const VipProgress flat = vipProgress(tables, ServerKey(2), 300);
    EXPECT_EQ(flat.toNext, 0);
    EXPECT_EQ(flat.percent, 100);
    const VipProgress top = vipProgress(tables, ServerKey(3), 1'000'000'000'000);
    EXPECT_TRUE(top.atTop);
    EXPECT_EQ(top.percent, 100);
    // The amount exceeds 32 bits and lies far past the next level: the rest stops at 0 and the bar
    // at 100.
    const VipProgress far = vipProgress(tables, ServerKey(0), 5'000'000'000);
    EXPECT_EQ(far.toNext, 0);
    EXPECT_EQ(far.percent, 100);

    // Eight digits are accepted, leading zeros don't count towards the value, and nine digits give
    // no amount.
    EXPECT_EQ(typedAmount("99999999"), 99999999);
    EXPECT_EQ(typedAmount("0002000"), 2000);
    EXPECT_EQ(typedAmount("999999999"), std::nullopt);
}

} // namespace
} // namespace ember
