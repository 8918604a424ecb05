/*
 * Opens the rewards dialog in a running client, taps its button and checks what the player sees,
 * which requests go out and what is booked. The kind handed to show() decides what the tap does:
 * with "cvcHun" it sends getHunAward, with "cvcSteal" it closes the dialog without that request.
 * Holdings are compared with values read before the tap, not with fixed totals.
 */
#include "features/countries/get_rewards.h"
#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class GetRewardsTest : public ClientTest {
protected:
    GetRewardsTest() { start("late"); }

    // Without others the second row stays hidden. Settling comes last, so that the tests can read
    // and tap the dialog as soon as this returns.
    void show(std::string kind, std::vector<RewardItem> others = {}) {
        kit().dialogs.showDialog(
            route::GetRewards{.text = {{.text = "讨伐匈奴"}},
                              .gifts = {{.itemid = 1, .count = 20000}, {.itemid = 3, .count = 2}},
                              .others = std::move(others),
                              .killed = "匈奴王",
                              .kind = std::move(kind)});
        settle();
    }
};

TEST_F(GetRewardsTest, AHuntShowsItsGiftsAndClaimsThemIntoTheBag) {
    show("cvcHun");
    EXPECT_EQ(text("btn_get"), "领取奖励");
    EXPECT_EQ(text("lbl_killed"), "击杀匈奴王获得");
    EXPECT_EQ(text("lbl_gift2"), game().tables.getItemName(3) + "X2");
    EXPECT_TRUE(shows("img_gift2"));
    EXPECT_FALSE(shows("img_gift3"));
    EXPECT_FALSE(shows("img_other1"));

    const Amount coins = game().user.ucoin, honour = game().items.getItemCount(8);
    forgetRequests();
    // The reply is held back by 3: after 1.2 it is still out, so the circle must show, and after
    // 1.2 + 2 = 3.2 it has come.
    wire().delay("getHunAward", 3);
    tap("btn_get");
    wait(1.2);
    EXPECT_TRUE(shows("img_circle")) << "the claim shows that it waits at once";
    wait(2);
    settle();
    EXPECT_THAT(sent("getHunAward"), SizeIs(1));
    EXPECT_FALSE(isOpen("GetRewards"));
    // The sandbox pays 20,000 coins, two stones and 50 honour.
    EXPECT_EQ(game().user.ucoin, coins + 20000);
    EXPECT_EQ(game().items.getItemCount(8), honour + 50);
}

TEST_F(GetRewardsTest, AStealOnlyShowsAndASecondRowAppearsWithTheOthers) {
    show("cvcSteal", {{.itemid = 3, .count = 5}});
    EXPECT_EQ(text("btn_get"), "确定");
    EXPECT_EQ(text("lbl_killed"), "");
    EXPECT_TRUE(shows("img_other1"));
    EXPECT_FALSE(shows("img_other2"));
    forgetRequests();
    tap("btn_get");
    settle();
    EXPECT_THAT(sent("getHunAward"), IsEmpty());
    EXPECT_FALSE(isOpen("GetRewards"));
}

TEST_F(GetRewardsTest, ARefusedClaimToastsAndBooksNothing) {
    show("cvcHun");
    const Amount coins = game().user.ucoin;
    // The refusal has to be in place before the tap, which sends the request.
    refuse("getHunAward", "奖励已领取");
    tap("btn_get");
    settle();
    EXPECT_THAT(toasts(), Contains("奖励已领取"));
    EXPECT_EQ(game().user.ucoin, coins);
}

} // namespace
} // namespace ember
