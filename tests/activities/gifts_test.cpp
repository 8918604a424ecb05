/*
 * Drives the dialogs Activity9, Activity2 and Activity5 through their widgets and checks the
 * labels, the toasts and the requests sent. The sandbox answers the queries unless a test has put
 * a reply of its own in front with replyWith, which must come before the open that uses it. Tests
 * read and change two separate records of the player: game() holds the client's copy, player() the
 * server's. The fixtures start the "late" player in their constructors, so a test body begins with
 * the client running.
 */
#include "contracts/game_parts.h"
#include "features/activities/gifts/level_gifts.h"
#include "model/colors.h"
#include "model/equipment.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/friendships.h"
#include "support/client_test.h"

namespace ember {
namespace {

constexpr int giftedPiece = 11003;
// Entry 0 is a filler, so that gift n has its level at index n: gift 1 at 8, gift 14 at 33. The
// text is pasted as it is into the Act9Info reply.
const char* const levels = "[0,8,12,13,14,16,17,19,21,22,24,26,28,31,33]";

class LevelGifts : public ClientTest {
protected:
    LevelGifts() { start("late"); }
};

TEST_F(LevelGifts, ALevelBelowTheNextGiftStillAsksAndIsRefused) {
    // The level is lowered on both sides. The client draws the hint from its copy, while the claim
    // is still sent and judged on the server's.
    game().user.ulv = player().ulv = 5;
    open("Activity9");
    EXPECT_EQ(text("btn_claim"), "未达成");
    EXPECT_EQ(text("lbl_level"), "8级");
    EXPECT_EQ(text("rich_hint"), "还差19级就可以获得100VIP积分啦！");
    EXPECT_FALSE(shows("img_vip"));
    tap("btn_claim");
    EXPECT_THAT(toasts(), ElementsAre("等级不足"));
}

TEST_F(LevelGifts, AllFourteenAreClaimedInTurnWithTheVipPointsAmongThem) {
    open("Activity9");
    EXPECT_EQ(text("rich_hint"), "还差就可以获得100VIP积分啦！");
    EXPECT_TRUE(shows("img_vip"));
    EXPECT_FALSE(widget("img_vip").touchable);
    // Taken before the first claim, so that the check at gift 8 shows that the seven gifts before
    // it added no VIP points.
    const Amount paid = player().vippay;
    for (int gift = 1; gift <= 14; ++gift) {
        // Cleared in each round, so that the getUinfo expected at gift 8 belongs to that claim and
        // not to an earlier one.
        forgetRequests();
        kit().messages.purgeMessages();
        tap("btn_claim");
        if (gift == 8) {
            EXPECT_THAT(toasts(), Contains("获得VIP积分100"));
            EXPECT_THAT(commands(), Contains("getUinfo"));
            EXPECT_EQ(player().vippay, paid + 100);
            EXPECT_EQ(text("rich_vip"), "您成功获得100VIP积分！点我查看特权");
            EXPECT_TRUE(widget("img_vip").touchable);
        }
        // After a claim the label has moved on to the next gift, whose level is at index gift of
        // giftLevels. After the fourteenth there is no next one: the dialog closes instead.
        if (gift < 14) {
            EXPECT_EQ(text("lbl_level"), std::to_string(giftLevels[static_cast<std::size_t>(gift)]) + "级");
        }
    }
    EXPECT_THAT(toasts(), Contains("您已经全部领取活动奖励"));
    EXPECT_FALSE(isOpen("Activity9"));
    EXPECT_FALSE(shows("btn_free"));
}

TEST_F(LevelGifts, APieceShowsItsQualityAndTheGlowsOfItsArtifact) {
    struct Case {
        int advp;
        const char* quality;
        std::size_t glows;
    };
    // The glows do not grow with advp: 500 gives one and 1500 gives two, but 1000 gives none
    // although it is named an artifact like 500.
    for (const Case& each :
         {Case{1500, "双属性神器", 2}, Case{500, "神器", 1}, Case{1000, "神器", 0}, Case{0, "白色", 0}}) {
        // For a piece, "count" holds an object with its eid and advp where other rewards have a
        // number.
        replyWith("Act9Info", R"([1,3,5,[{"itemid":6,"count":{"eid":)" + std::to_string(giftedPiece) +
                                  R"(,"advp":)" + std::to_string(each.advp) + "}}]," + levels + "]");
        open("Activity9");
        EXPECT_THAT(text("lbl_reward"), HasSubstr(each.quality)) << each.advp;
        EXPECT_EQ(color("lbl_reward"), starToColor(each.advp > 0 ? star::artifact : 0)) << each.advp;
        EXPECT_EQ(engine().stage.scene().find("pnl_glow")->children().size(), each.glows) << each.advp;
        kit().dialogs.closeDialog("Activity9");
    }
}

class InviteCode : public ClientTest {
protected:
    InviteCode() { start("late"); }
};

TEST_F(InviteCode, ShowsTheCodeWithItsRecruitsAndLeadsToEnteringAnother) {
    Amount other = 0;
    // 0 stands for "none found yet", so the first player who is not the client's own is taken and
    // the later ones are passed over.
    for (auto& [uid, each] : server().realm.world.players)
        if (uid != player().uid && other == 0) other = uid;
    // One recruit written straight into the server's state is what makes the count read 1/20
    // below.
    stateOf<sandbox::Friendships>(server().realm.world.players.at(other)).recruitedBy = player().uid;
    open("Activity2");
    EXPECT_EQ(text("lbl_code"), std::to_string(player().uid));
    EXPECT_EQ(text("lbl_count"), "1/20");
    EXPECT_TRUE(shows("img_vip"));
    EXPECT_TRUE(shows("lbl_link"));
    tap("btn_recruit");
    EXPECT_TRUE(isOpen("FriendKey"));
    kit().dialogs.closeDialog("FriendKey");
    kit().dialogs.closeDialog("Activity2");

    // Without a code the labels keep what they showed.
    replyWith("Act2Info", R"([2,"",0,0])");
    open("Activity2");
    EXPECT_TRUE(shows("img_novip"));
    EXPECT_FALSE(shows("img_vip"));
    // The 1/20 is left over from the first opening, so the two openings have to stay in this
    // order.
    EXPECT_EQ(text("lbl_count"), "1/20");
    EXPECT_FALSE(shows("lbl_link"));
}

class PointsExchange : public ClientTest {
protected:
    PointsExchange() { start("late"); }

    // Builds an Act5Info reply around the restock times. The text passed in is pasted behind a
    // comma as the last members of the object, so it must hold at least one member and no braces.
    static std::string state(const std::string& times) {
        return R"([1,{"v1":600},3600,{"v2":13,"v3":1,"v4":5,"v5":4,"v6":3,"v7":2,"v8":11,"v9":2,"v10":10,)" +
               times + "}]";
    }
};

TEST_F(PointsExchange, TheLastPieceOfAGoodStartsItsRestock) {
    open("Activity5");
    EXPECT_EQ(text("lbl_points"), "我的积分：600");
    EXPECT_EQ(text("lbl_price1"), "100积分");
    const Amount bags = game().items.getItemCount(13);
    // Five purchases at 100 points take 600 down to 100 and use up the good's stock of five. The
    // good then hides its price and stock and counts down two hours, and the 100 points left are
    // too few for the second good.
    for (int bought = 0; bought < 5; ++bought) tap("btn_buy1");
    EXPECT_EQ(game().items.getItemCount(13), bags + 5);
    EXPECT_THAT(toasts(), Contains("获得大宝石袋*1"));
    EXPECT_EQ(text("lbl_points"), "我的积分：100");
    EXPECT_EQ(text("lbl_price1"), "???积分");
    EXPECT_EQ(text("lbl_stock1"), "库存：???");
    EXPECT_EQ(text("lbl_restock1"), "02:00:00");
    EXPECT_FALSE(shows("lbl_count1"));
    EXPECT_FALSE(widget("btn_buy1").touchable);
    tap("btn_buy2");
    EXPECT_THAT(toasts(), Contains("积分不足"));
}

TEST_F(PointsExchange, ARestockAtItsMomentAsksOnceAndThenHoldsAtZero) {
    // Two goods restock now, and the answer says so again.
    replyWith("Act5Info", state(R"("time1":0,"time2":0,"time3":-1)"));
    // The second copy answers the follow-up query. It still says 0, so a dialog that asked again
    // at every zero would send a third query within the three seconds.
    replyWith("Act5Info", state(R"("time1":0,"time2":0,"time3":-1)"));
    open("Activity5");
    wait(3);
    // The opening's query, and one more for both.
    EXPECT_THAT(sent("Act5Info"), ElementsAre("{}", "{}"));
    EXPECT_EQ(text("lbl_restock1"), "00:00:00");
    EXPECT_EQ(text("lbl_restock2"), "00:00:00");
    kit().dialogs.closeDialog("Activity5");

    // A countdown that runs out asks again, and the sandbox has the goods back on sale.
    replyWith("Act5Info", state(R"("time1":2,"time2":-1,"time3":-1)"));
    open("Activity5");
    // Forgets the opening's own query, so the single Act5Info found after the wait is the one sent
    // when the two seconds ran out.
    forgetRequests();
    wait(3.5);
    EXPECT_THAT(sent("Act5Info"), ElementsAre("{}"));
    EXPECT_EQ(text("lbl_price1"), "100积分");
    EXPECT_FALSE(shows("lbl_restock1"));
}

} // namespace
} // namespace ember
