#include "contracts/game_parts.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// The desktop played through its stand-in channel, whose payments ask on the screen.
class StandInChannelTest : public ClientTest {
protected:
    StandInChannelTest() : ClientTest({.channelAccount = "payer"}) { start("payer"); }

    /// Buys the second row of the charge list, and waits for the question.
    void buyRow() {
        open("Charge");
        tap("btn_buy#2");
        EXPECT_EQ(text("lbl_pay_product"), "200钻石");
        EXPECT_EQ(text("lbl_pay_money"), "￥20");
    }
    /// The diamonds that the client shows once the payment's news has had time to arrive.
    Amount diamondsLater() {
        wait(5.5);
        return game().user.ug;
    }
};

TEST_F(StandInChannelTest, APaidQuestionIsCreditedByTheProviderAndReadBackByTheClient) {
    EXPECT_EQ(player().account, "payer");
    const Amount diamonds = game().user.ug;
    buyRow();
    EXPECT_THAT(sent("getTradeCodeNew"), ElementsAre(R"(["desk",0,20,0])"));
    tap("btn_pay_ok");
    EXPECT_FALSE(shows("btn_pay_ok"));
    EXPECT_THAT(toasts(), Contains("支付成功，您的钻石将在30秒内到账!"));
    EXPECT_EQ(diamondsLater(), diamonds + 200);
    EXPECT_EQ(game().user.vippay, 200);
    EXPECT_EQ(game().user.paygift, 1);
}

TEST_F(StandInChannelTest, SignsInToTheSameRequestLanguageAsTheLocalLogin) {
    launch();
    Driver::start("payer");
    EXPECT_THAT(sent("changeLanguage"), ElementsAre("[\"zh_tw\"]"));
}

TEST_F(StandInChannelTest, ACancelledQuestionCreditsNothing) {
    const Amount diamonds = game().user.ug;
    buyRow();
    tap("btn_pay_cancel");
    EXPECT_FALSE(shows("btn_pay_cancel"));
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("支付成功"))));
    EXPECT_EQ(diamondsLater(), diamonds);
    EXPECT_EQ(player().vippay, 0);
    EXPECT_THAT(commands(), Not(Contains("getUinfo")));

    // A second purchase asked about while the first still waits cancels the first.
    buyRow();
    client().platform.buyItem(client().platform.getChargeInfo()[0]);
    settle();
    EXPECT_EQ(text("lbl_pay_money"), "￥10");
    tap("btn_pay_ok");
    EXPECT_FALSE(shows("btn_pay_ok"));
    EXPECT_EQ(diamondsLater(), diamonds + 100);
}

} // namespace
} // namespace ember
