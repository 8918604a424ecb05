/*
 * Drives the client through the dialogs Activity6, 8, 13 and 15. A test queues a server reply,
 * opens the dialog, taps widgets by name or text, then compares labels, requests sent and
 * balances. A queued reply serves one request; later ones are answered by the sandbox server, so a
 * dialog opened again without one shows the sandbox's own state.
 */
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/features/charge.h"
#include "support/client_test.h"

namespace ember {
namespace {

class Benefits : public ClientTest {
protected:
    Benefits() { start("late"); }

    // The state is pasted behind the leading 1, so it may hold several elements: openWith(13,
    // "0,0,7200") queues [1,0,0,7200]. Requests are forgotten last, so that sent() lists only what
    // the test's own taps cause.
    void openWith(int number, const std::string& state) {
        replyWith("Act" + std::to_string(number) + "Info", "[1," + state + "]");
        open("Activity" + std::to_string(number));
        forgetRequests();
    }
    // Texts must match whole, so counting 领取 leaves out 已领取.
    int count(const std::string& target) {
        return static_cast<int>(std::ranges::count_if(widgets(), [&](const drive::Widget& shown) {
            return shown.name == target || shown.text == target;
        }));
    }
    /// Toasts may lie over what a test reads next.
    void calm() { kit().messages.purgeMessages(); }
    // A brace left on screen means that a format argument was never filled in.
    void expectNoPlaceholder() {
        for (const std::string& shown : texts()) EXPECT_THAT(shown, Not(HasSubstr("{"))) << shown;
    }
};

TEST_F(Benefits, TheCumulativeChargeOffersEachReachedTierAndPaysTheLowest) {
    // Three tiers are reached and one is taken, which leaves 3 - 1 = 2 to claim. The two times are
    // 86400 and 3600 seconds.
    openWith(6, R"({"act6all":1200,"act6step":1,"act6gift":3,"act6first":0},86400,3600)");
    EXPECT_TRUE(isOpen("Activity6"));
    EXPECT_EQ(text("lbl_time"), "活动距离结束剩余时间:1天0秒");
    EXPECT_EQ(text("lbl_countdown"), "01:00:00");
    EXPECT_EQ(count("领取"), 2);
    EXPECT_EQ(count("已领取"), 1);
    // Nothing charged today: the first charge has its mark and no button.
    EXPECT_EQ(count("btn_get"), 3);
    EXPECT_TRUE(shows("img_unmet"));

    const auto items = game().items.getItemCount(4);
    // The request names no tier; the items in the reply are what the bag gains.
    replyWith("getAct6Reward", R"([1,[{"itemid":4,"count":10}]])");
    tap("领取");
    EXPECT_THAT(sent("getAct6Reward"), ElementsAre("{}"));
    EXPECT_EQ(game().items.getItemCount(4), items + 10);
    calm();
    EXPECT_EQ(count("领取"), 1);
    EXPECT_EQ(count("已领取"), 2);
    wait(1);
    EXPECT_EQ(text("lbl_countdown"), "00:59:59");

    // What falls short of a tier stands in red.
    scrollTo("rich_terms");
    // The last terms line is the one checked, since 1200 falls short of its 30000.
    std::vector<drive::Widget> terms;
    for (const auto& shown : widgets())
        if (shown.name == "rich_terms") terms.push_back(shown);
    ASSERT_FALSE(terms.empty());
    EXPECT_EQ(terms.back().text, "●累计充值(1200/30000)钻石");
    EXPECT_THAT(terms.back().colors, Contains(drive::ColoredText{"1200/30000", Color{255, 0, 0}}));
}

TEST_F(Benefits, TodaysFirstChargeIsClaimedOnceAfterAPayment) {
    openWith(6, R"({"act6all":0,"act6step":0,"act6gift":0,"act6first":0},100,100)");
    EXPECT_EQ(count("领取"), 0);
    kit().dialogs.closeDialog("Activity6");

    // A payment that the provider confirms makes it claimable.
    const Reply code = ask("getTradeCodeNew", {"local", 0, 20, 0});
    ASSERT_TRUE(sandbox::settleOrder(server().realm, code[1].whole()));
    open("Activity6");
    // This opening has no queued reply, so it shows the order just settled.
    EXPECT_EQ(count("领取"), 2);
    const Amount coins = game().user.ucoin;
    tap("btn_get#1");
    EXPECT_EQ(game().user.ucoin, coins + 100000);
    calm();
    EXPECT_EQ(text("btn_get#1"), "已领取");
    EXPECT_FALSE(widget("btn_get#1").touchable);
    // The 200 diamonds reach the first cumulative tier too.
    EXPECT_EQ(text("btn_get#2"), "领取");
}

TEST_F(Benefits, ChargeThresholdsAreClaimedInOrder) {
    openWith(13, "0,0,7200");
    EXPECT_EQ(count("未达成"), 7);
    kit().dialogs.closeDialog("Activity13");

    openWith(13, "0,1000,7200");
    EXPECT_EQ(text("lbl_charged"), "1000钻石");
    EXPECT_EQ(text("lbl_time"), "活动结束倒计时:2小时");
    // The seven rows are one with the button, two reached but waiting their turn, and four unmet.
    // Each claim hands the button to the next row.
    EXPECT_EQ(count("btn_claim"), 1);
    EXPECT_EQ(count("可领取"), 2);
    EXPECT_EQ(count("未达成"), 4);
    // A refusal here is silent and leaves the row claimable, so the second tap sends the same
    // index again.
    refuse("getAct13Award", "未达到领取条件");
    tap("btn_claim");
    EXPECT_THAT(toasts(), IsEmpty());
    replyWith("getAct13Award", "[1,10]");
    tap("btn_claim");
    EXPECT_THAT(sent("getAct13Award"), ElementsAre("[1]", "[1]"));
    EXPECT_THAT(toasts(), ElementsAre("获得粽子*10"));
    EXPECT_EQ(count("已领取"), 1);
    EXPECT_EQ(count("可领取"), 1);

    tap("btn_charge");
    EXPECT_TRUE(isOpen("Charge"));
    EXPECT_FALSE(isOpen("Activity13"));

    replyWith("Act13Info", R"([2,"活动未开启"])");
    open("Activity13");
    EXPECT_THAT(toasts(), Contains("活动未开启"));
    EXPECT_FALSE(isOpen("Activity13"));
}

TEST_F(Benefits, TheBenefitsChargeAtOneTapAndSellWithinTheirCaps) {
    openWith(
        8,
        R"(6,[{"itemid":2,"count":60},{"itemid":14,"count":2}],[{"itemid":11,"count":1,"ug":50},{"itemid":13,"count":1,"ug":200}],4,1,90000)");
    EXPECT_EQ(text("btn_charge"), "￥6");
    EXPECT_EQ(count("pnl_gift1") + count("pnl_gift2") + count("pnl_gift3"), 2);
    EXPECT_EQ(text("lbl_limit#1"), "限购1次");
    EXPECT_EQ(text("lbl_original#2"), "原价：800钻石");
    EXPECT_EQ(text("lbl_price#2"), "现价：200");
    expectNoPlaceholder();

    // At its cap an offer is stopped by the client, before any question or request.
    tap("btn_buy#2");
    EXPECT_THAT(toasts(), ElementsAre("达到限购上限"));
    EXPECT_THAT(sent("buyAct8Item"), IsEmpty());

    const Amount diamonds = game().user.ug;
    tap("btn_buy#1");
    EXPECT_THAT(alert(), ElementsAre("限购物品", HasSubstr("确定消耗50钻石购买限购物品")));
    replyWith("buyAct8Item", "[1,11,1]");
    tap("btn_yes");
    EXPECT_EQ(game().user.ug, diamonds - 50);
    calm();
    EXPECT_EQ(text("lbl_limit#1"), "限购0次");

    // The amount of the order is the 6 that the opening reply gave.
    tap("btn_charge");
    EXPECT_THAT(sent("getTradeCodeNew"), ElementsAre(R"(["local",0,6,0])"));
    EXPECT_FALSE(isOpen("Activity8"));
}

TEST_F(Benefits, APaidPackCostsItsPriceAndTheFreeOneNothing) {
    open("Activity15");
    EXPECT_TRUE(shows("img_free"));
    EXPECT_EQ(text("btn_buy#1"), "免费");
    EXPECT_EQ(text("lbl_price#2"), "现价:288钻石");
    expectNoPlaceholder();
    const Amount diamonds = game().user.ug;
    const Amount books = game().items.getItemCount(15);

    tap("btn_buy#1");
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_EQ(game().user.ug, diamonds);
    calm();
    EXPECT_EQ(text("btn_buy#1"), "购买");
    EXPECT_FALSE(shows("img_free"));
    // The free pack uses up the limit as well: 30 - 1 = 29.
    EXPECT_EQ(text("lbl_limit#1"), "限购29次");

    tap("btn_buy#2");
    EXPECT_THAT(alert(), ElementsAre("购买礼包", "确定消耗288钻石购买礼包"));
    tap("btn_yes");
    EXPECT_EQ(game().user.ug, diamonds - 288);
    // The client's balance and the sandbox's must agree after the purchase.
    EXPECT_EQ(game().user.ug, player().ug);
    EXPECT_EQ(game().items.getItemCount(15), books + 20);
    calm();
    EXPECT_EQ(text("lbl_limit#2"), "限购19次");

    kit().dialogs.closeDialog("Activity15");
    // With 30 bought nothing is left, yet the tap still asks and sends. The server's refusal is
    // shown, and the limit stays at 0 instead of going below it.
    openWith(15, R"({"time":3600,"act15first":1,"one":30,"two":0})");
    EXPECT_EQ(text("lbl_limit#1"), "限购0次");
    refuse("buyAct15Item", "礼包已售完");
    tap("btn_buy#1");
    tap("btn_yes");
    EXPECT_THAT(toasts(), ElementsAre("礼包已售完"));
    EXPECT_EQ(text("lbl_limit#1"), "限购0次");

    kit().dialogs.closeDialog("Activity15");
    replyWith("Act15Info", R"([2,"活动已结束"])");
    open("Activity15");
    EXPECT_THAT(toasts(), Contains("活动已结束"));
    // Unlike Activity13, this dialog still opens when its state is refused, with nothing left to
    // buy.
    EXPECT_EQ(text("lbl_limit#1"), "限购0次");
}

} // namespace
} // namespace ember
