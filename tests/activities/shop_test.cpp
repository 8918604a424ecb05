/*
 * Tests the shop screen: drawing its goods, buying from a cell, from a card or all at once,
 * refreshing the list, and the button it offers to the guide. Goods are JSON texts that shopList
 * wraps into a getShopZK reply, and openShop feeds that to the screen. Purchase replies come in
 * two kinds: 1 brings a piece together with the new coins, 2 brings items with their price and a
 * good to put in the same cell. Some tests leave the answers to the sandbox.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "features/activities/shop_screen.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

constexpr const char* piece =
    R"({"eid":501,"ceid":11003,"lv":1,"star":2,"etype":1,"ejob":1,"p1":10,"p2":11,"p1value":5,"p2value":9,"pstr":"26|30","price":40,"rate":8,"senior":0})";
constexpr const char* skillBooks = R"({"eid":502,"ceid":15,"num":2,"price":900,"rate":10,"senior":1})";
// The same item 15 as skillBooks but with another price, so a test can tell from 700 in place of
// 900 that the cell was restocked.
constexpr const char* moreBooks = R"({"eid":503,"ceid":15,"num":4,"price":700,"rate":5,"senior":0})";

// Goods are one or more objects joined by commas. The reset count decides what the next refresh
// costs.
std::string shopList(int reset, int n, const std::string& goods) {
    return R"([1,{"reset":)" + std::to_string(reset) + R"(,"n":)" + std::to_string(n) +
           R"(,"ts":0,"v":0},[)" + goods + "]]";
}

class ShopTest : public ClientTest {
protected:
    ShopTest() { start("late"); }

    // Forgets the requests of the opening, so that later checks on sent() cover just what the test
    // itself sets off.
    void openShop(const std::string& list) {
        replyWith("getShopZK", list);
        open("shopUI");
        forgetRequests();
    }
    // The result of find is used unchecked, so call this while the shop screen exists.
    ShopScreen& shop() { return *kit().screens.find<ShopScreen>(); }
    // The service hands out a weak handle, which expires when the button it points to is gone.
    bool guideFindsAButton() {
        return !game().services.get<ActivitiesService>().getFirstGoodButton().expired();
    }
};

TEST_F(ShopTest, DrawsPiecesAndItemsFromTheirOwnTables) {
    openShop(shopList(0, 1500, std::string(piece) + "," + skillBooks));
    EXPECT_THAT(problems(), IsEmpty());
    EXPECT_TRUE(shows("技能书"));
    EXPECT_TRUE(shows("img_vip"));
    EXPECT_EQ(text("lbl_rate"), "100%");
    EXPECT_EQ(text("lbm_lv"), "等级：80级");
    EXPECT_TRUE(guideFindsAButton());
}

TEST_F(ShopTest, APieceBoughtOnceStaysAndAStockIsReplacedInItsCell) {
    openShop(shopList(0, 100, std::string(piece) + "," + skillBooks));
    const Amount coins = game().user.ucoin, books = game().items.getItemCount(15);
    const std::size_t pieces = game().items.piecesWhere([](const EquipRecord&) { return true; }).size();

    // This kind of reply gives the coins as a new total, so the label reads 5 whatever the price
    // of 40 would have left. The piece stays on sale, as its price is still shown.
    wire().reply("buyEquipZK", R"([1,[1,{"eid":90001,"ceid":11003,"lv":1,"star":2,"etype":1},{"ucoin":5}]])");
    tap("btn_buy");
    EXPECT_EQ(game().items.piecesWhere([](const EquipRecord&) { return true; }).size(), pieces + 1);
    EXPECT_TRUE(shows("lbl_price"));
    EXPECT_EQ(text("lbm_coin"), "5");

    // The first purchase left 5 coins. They are put back so that the next one can be seen taking
    // exactly 900: here the client subtracts the price in the reply itself.
    game().user.ucoin = coins;
    wire().reply("buyEquipZK",
                 std::string(R"([1,[2,{"itemid":15,"count":2,"price":900,"buytype":1},)") + moreBooks + "]]");
    tap("btn_buy#2");
    EXPECT_EQ(game().items.getItemCount(15), books + 2);
    EXPECT_EQ(game().user.ucoin, coins - 900);
    EXPECT_THAT(toasts(), Contains("购买2个技能书成功"));
    EXPECT_THAT(toasts(), Contains("金币-900"));
    EXPECT_TRUE(shows("700"));
    EXPECT_FALSE(shows("900"));
}

TEST_F(ShopTest, ThePieceCardBuysWithEitherReplyAndTheItemCardCountsOne) {
    openShop(shopList(0, 0, std::string(piece) + "," + skillBooks));
    const std::size_t pieces = game().items.piecesWhere([](const EquipRecord&) { return true; }).size();
    tap("item_img#1");
    ASSERT_TRUE(isOpen("EquipDetail"));
    wire().reply("buyEquipZK", R"([1,[1,{"eid":90002,"ceid":11003,"lv":1,"star":2,"etype":1},{"ucoin":5}]])");
    tap("btn_buy");
    EXPECT_EQ(game().items.piecesWhere([](const EquipRecord&) { return true; }).size(), pieces + 1);
    EXPECT_FALSE(isOpen("EquipDetail"));

    const Amount books = game().items.getItemCount(15);
    tap("item_img#2");
    ASSERT_TRUE(isOpen("ItemDetail"));
    // The item card buys with buyEquipRW, whereas the piece card above and the cells use
    // buyEquipZK. The reply has the same form, so bag and cell are updated alike.
    wire().reply("buyEquipRW",
                 std::string(R"([1,[2,{"itemid":15,"count":2,"price":900,"buytype":1},)") + moreBooks + "]]");
    tap("btn_buy");
    EXPECT_EQ(game().items.getItemCount(15), books + 2);
    EXPECT_TRUE(shows("700"));
    EXPECT_EQ(text("lbl_rate"), "0%");
}

TEST_F(ShopTest, BuysAllAtOnceAgainstTheSandbox) {
    open("shopUI");
    tap("btn_buyall");
    EXPECT_THAT(alert(), ElementsAre("全部购买", "是否购买全部商品?"));
    forgetRequests();
    tap("确定");
    wait(1);
    // Every good is bought with a request of its own, nine for the sandbox's list.
    EXPECT_EQ(sent("buyEquipZK").size(), 9u);
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(ShopTest, RefreshesForFreeThenForThePriceThatTheNewCountGives) {
    // With two refreshes made the next one is still free and goes out without a question. With
    // three it costs 50 and asks first.
    openShop(shopList(2, 0, piece));
    tap("btn_refresh");
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_THAT(sent("resetShopZK"), ElementsAre("{}"));

    openShop(shopList(3, 0, piece));
    const Amount diamonds = game().user.ug;
    tap("btn_refresh");
    EXPECT_THAT(alert(), ElementsAre("刷新商店", "刷新商店需要50钻石,是否继续?"));
    // The answer carries a count of 11, whose price is 100. That is what is taken, and not the 50
    // named in the question, which came from the old count of 3.
    replyWith("resetShopZK", shopList(11, 0, skillBooks));
    tap("确定");
    EXPECT_EQ(game().user.ug, diamonds - 100);
    EXPECT_TRUE(shows("技能书"));
}

TEST_F(ShopTest, AFailedLoadLeavesNoLiveButtonsAndTheGuideFindsNone) {
    openShop(shopList(0, 0, piece));
    EXPECT_TRUE(guideFindsAButton());
    // The first list was drawn with a live button. The refused reload must take it away, or the
    // guide would still point at a good from the old list.
    refuse("getShopZK", "商城维护中");
    open("shopUI");
    EXPECT_THAT(toasts(), ElementsAre("商城维护中"));
    EXPECT_FALSE(shows("btn_buy"));
    EXPECT_FALSE(guideFindsAButton());

    openShop(shopList(0, 0, piece));
    // Leaving the shop ends the button too, even though its list had loaded well.
    kit().screens.switchTo(route::MainUI{});
    EXPECT_FALSE(guideFindsAButton());
}

TEST_F(ShopTest, RepliesToBuyingAllThatComeAfterANewListKeepToIt) {
    openShop(shopList(0, 0, std::string(piece) + "," + skillBooks));
    const std::string restocked =
        std::string(R"([1,[2,{"itemid":15,"count":2,"price":900,"buytype":1},)") + moreBooks + "]]";
    // Holds back both purchase replies for a second, which leaves time to bring in another list.
    // It has to be in place before the purchases are sent.
    wire().meddle = [](const drive::SentRequest& request, HttpResponse&, double& delay) {
        if (request.func == "buyEquipZK") delay = 1;
    };
    wire().reply("buyEquipZK", restocked);
    wire().reply("buyEquipZK", restocked);
    const Amount books = game().items.getItemCount(15);
    tap("btn_buyall");
    tap("确定");
    // Another list comes while the purchases are on their way.
    kit().screens.switchTo(route::ShopUI{ShopStock::from(Reply(*Value::parse(shopList(1, 0, piece))))});
    wait(1.5);
    EXPECT_THAT(problems(), IsEmpty());
    // Both purchases still reach the bag, two books each. Their replacement goods belong to cells
    // of the old list, so the new one keeps its single good.
    EXPECT_EQ(game().items.getItemCount(15), books + 4);
    EXPECT_EQ(shop().goodsCount(), 1u);
}

} // namespace
} // namespace ember
