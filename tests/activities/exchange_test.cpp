/*
 * Plays purchases through the coin, exchange and honour shop dialogs and compares the request
 * sent, the amounts held and the labels shown. The client tests run against the sandbox, with
 * planted replies or refusals where a fixed situation is needed; two plain tests check catalogue
 * and price rules without a client. Coin amounts and VIP allowances are computed from the game's
 * own tables, whereas catalogue names, quantities and honour prices are written out and must
 * change with the data.
 */
#include "contracts/game_parts.h"
#include "features/activities/exchange/rules.h"
#include "model/config_data.h"
#include "model/guild.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/guild_works.h"
#include "support/client_test.h"

namespace ember {
namespace {

using exchange::Catalogue;

class ExchangeTest : public ClientTest {
protected:
    ExchangeTest() { start("late"); }

    // The cast is there because game() is reached through a non-const object; only the diamond
    // count is read.
    Amount diamonds() const { return const_cast<ExchangeTest*>(this)->game().user.ug; }
    /// Says yes to the alert that asks.
    void agree() { tap("btn_yes"); }
};

TEST_F(ExchangeTest, EachWayInOpensItsShop) {
    const std::pair<std::function<void()>, std::string> ways[] = {
        {[this] { open("shopUI"); }, "ShopBuyCoin"},
        {[this] { open("MiningUI"); }, "ShopBuyCoin"},
        {[this] { open("pvpUI"); }, "ShopExchange"},
        {[this] { open("clubMember"); }, "ShopExchange"},
    };
    // Matched with ways by position, so an entry added to one array needs its partner at the same
    // place in the other.
    const char* buttons[] = {"btn_coin", "btn_coin", "btn_shop", "btn_exchange"};
    for (std::size_t at = 0; at < std::size(ways); ++at) {
        ways[at].first();
        tap(buttons[at]);
        EXPECT_TRUE(isOpen(ways[at].second)) << buttons[at];
        kit().dialogs.closeDialog(ways[at].second);
    }
    // The fifth way in goes through the helper, whose planted list holds entry 3; its button must
    // lead to the coin shop.
    replyWith("dailyHelper", R"([1,{"3":{"count":5}}])");
    open("Helper");
    tap("btn_go");
    EXPECT_TRUE(isOpen("ShopBuyCoin"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(ExchangeTest, CoinsAreBoughtAtTheRowOfTheNextPurchaseUntilTheDayIsSpent) {
    // The second argument is the number of the purchase, counted from 1: purchase 1 finds a row
    // and 0 gives null. The result is dereferenced at once, so the table must hold a row for the
    // first purchase.
    const Value& first = *exchange::coinPriceRow(game().tables.cfgBuyCoin, 1);
    EXPECT_EQ(first["min"].integer(), 1) << "the first purchase of the day";
    EXPECT_EQ(exchange::coinPriceRow(game().tables.cfgBuyCoin, 0), nullptr);

    open("shopUI");
    tap("btn_coin");
    const Amount allowed = game().tables.cfgVip[game().user.vip.number()]["buycoin"].whole();
    EXPECT_EQ(text("lbl_vip"), "您当前等级为VIP12，每天可以购买" + toText(allowed) + "次");
    EXPECT_EQ(text("lbl_left"), "剩余购买次数：" + toText(allowed));
    const Amount coins = exchange::coinsOffered(first, 80);
    EXPECT_EQ(text("lbl_coin"), "金币：" + toText(coins));
    EXPECT_EQ(text("lbl_price"), "售价：" + first["price"].text() + "钻石");

    // Read just before the tap, so that the differences below hold this one purchase and nothing
    // else.
    const Amount before = game().user.ucoin, ug = diamonds();
    tap("btn_buy");
    EXPECT_THAT(sent("buyCoin"), ElementsAre("{}"));
    EXPECT_THAT(toasts(), Contains("金币 +" + toText(coins)));
    EXPECT_EQ(game().user.ucoin, before + coins);
    EXPECT_EQ(diamonds(), ug - first["price"].whole());
    EXPECT_EQ(text("lbl_left"), "剩余购买次数：" + toText(allowed - 1));
    EXPECT_EQ(text("lbm_coin"), toText(before + coins)) << "the shop's header follows";

    // One purchase is already made, so buying the rest takes the label from allowed - 1 to 0 and
    // the user's buycoin to allowed.
    tap("btn_buyall");
    EXPECT_THAT(alert(), Contains("是否购买全部金币?\n"));
    agree();
    EXPECT_EQ(text("lbl_left"), "剩余购买次数：0");
    EXPECT_EQ(game().user.buycoin, allowed);

    // The dialog does not block the button at zero. The request goes out, the refusal arrives as a
    // toast and the count stays at its limit. The two entries are this tap and the first one,
    // since buying the rest is a different request.
    tap("btn_buy");
    EXPECT_THAT(sent("buyCoin"), testing::SizeIs(2)) << "sent whatever the count shows";
    EXPECT_THAT(toasts(), Contains("今日购买次数已用完,提升VIP等级可以增加购买次数"));
    EXPECT_EQ(game().user.buycoin, allowed);
}

TEST_F(ExchangeTest, OpenedFromTheShopItShowsTheShopsHeaderAnew) {
    open("shopUI");
    // The shop stayed open while a payment and a level came in.
    User& user = game().user;
    // The model is changed directly, with no reply that could refresh the shop below, so right
    // numbers in the new header must have been read when the coin dialog opened.
    user.ug += 600;
    user.ucoin += 7;
    ++user.ulv;
    user.vip = user.vip.number() + 1;
    tap("btn_coin");
    // The header in view over the shop.
    EXPECT_EQ(text("lbm_ug#1"), toText(user.ug));
    EXPECT_EQ(text("lbm_coin#1"), toText(user.ucoin));
    EXPECT_EQ(text("lbm_lv#1"), "等级：" + toText(user.ulv) + "级");
    EXPECT_EQ(text("bmf_vip#1"), "V" + toText(user.vip.number()));
}

TEST(ExchangeCatalogue, ListsByLevelWithTheQuantityOfTheLevel) {
    // Returns the names in the order of the catalogue, so the ElementsAre checks pin the order as
    // well as the contents.
    const auto names = [](int level) {
        std::vector<std::string> shown;
        for (const auto& entry : exchange::listedEntries(Catalogue::Reputation, level))
            shown.push_back(entry.shownName(level));
        return shown;
    };
    // Levels 34 and 35 lie on either side of a threshold: four entries become seven. The stones'
    // quantity equals the level, 34, 35 and 40, while the last entry grows from 2 at level 35 to 5
    // at level 40.
    EXPECT_THAT(names(34), ElementsAre("双属性神器", "特殊属性神器", "强化石*34", "技能书"));
    EXPECT_THAT(names(35), ElementsAre("双属性神器", "特殊属性神器", "强化石*35", "技能书", "火精石*2",
                                       "土精石*2", "冰精石*2"));
    EXPECT_THAT(names(40), Contains("冰精石*5"));
    EXPECT_THAT(names(40), Contains("强化石*40"));
    EXPECT_EQ(exchange::listedEntries(Catalogue::Contribution, 1).size(), 5u);
    EXPECT_EQ(exchange::catalogueOf("Club"), Catalogue::Contribution);
}

TEST_F(ExchangeTest, ReputationBuysItemsAndLeadsToTheForgeForArtifacts) {
    open("pvpUI");
    tap("btn_shop");
    const Amount reputation = game().items.getItemCount(item::reputation);
    const Amount stones = game().items.getItemCount(item::stones);
    EXPECT_EQ(text("lbl_currency"), "我的声望");
    EXPECT_EQ(text("lbl_num"), toText(reputation));
    tap("btn_buy#3");
    // The 80 stones are the player's level, by the same rule that gives 34 stones at level 34, so
    // this text depends on the level of the starting player.
    EXPECT_THAT(alert(), Contains("确定消耗500声望兑换强化石*80"));
    agree();
    EXPECT_THAT(sent("itemChange"), ElementsAre("[3]"));
    EXPECT_EQ(game().items.getItemCount(item::reputation), reputation - 500);
    EXPECT_EQ(game().items.getItemCount(item::stones), stones + 80);
    EXPECT_EQ(text("lbl_num"), toText(reputation - 500));
    kit().dialogs.closeDialog("ShopExchange");
    // The arena screen was opened before the purchase and is not opened again, so its label must
    // have been refreshed underneath the shop.
    EXPECT_EQ(text("lbl_honor"), toText(reputation - 500)) << "the arena's own count follows";

    // The second entry is an artifact. Its button closes the shop and opens the forge, and the
    // single itemChange on record is still the one for the stones.
    tap("btn_shop");
    tap("btn_buy#2");
    EXPECT_FALSE(isOpen("ShopExchange"));
    EXPECT_TRUE(isOpen("EquipTeshuDazao"));
    EXPECT_THAT(sent("itemChange"), testing::SizeIs(1)) << "an artifact is forged, not exchanged";
}

TEST_F(ExchangeTest, ContributionIsTakenFromTheGuildsCopy) {
    open("clubMember");
    tap("btn_exchange");
    // The sandbox's figure and the client's copy are set to the same 5000, so that both sides
    // judge the later purchase from the same balance.
    sandbox::contributionOf(player()).donate = 5000;
    game().guild.donate = 5000;
    // Refuses the first purchase only. With 5000 in hand against a price of 10000 the client still
    // sends [77], and a refusal must leave its copy untouched.
    refuse("changeItemByDonate", "公会贡献不足");
    tap("btn_buy#1");
    EXPECT_THAT(alert(), Contains("确定消耗10000公会贡献兑换迁城令*1"));
    agree();
    EXPECT_THAT(toasts(), Contains("公会贡献不足"));
    EXPECT_EQ(game().guild.donate, 5000);

    const Amount protections = game().items.getItemCount(item::homeProtection);
    tap("btn_buy#2");
    agree();
    // The refused request is on record too. The second one costs 4000, which takes the copy from
    // 5000 to 1000.
    EXPECT_THAT(sent("changeItemByDonate"), ElementsAre("[77]", "[78]"));
    EXPECT_EQ(game().guild.donate, 1000);
    EXPECT_EQ(text("lbl_num"), "1000");
    EXPECT_EQ(game().items.getItemCount(item::homeProtection), protections + 1);
}

TEST(HonourShopRefresh, IsNeverFree) {
    // Pairs of refreshes already made and the price of the next one: 10 at 0, 30 at 1 and 2, 80 at
    // 3 and 5, and 150 at 6 and still at 20.
    const std::pair<int, Amount> prices[] = {{0, 10}, {1, 30},  {2, 30},  {3, 80},
                                             {5, 80}, {6, 150}, {20, 150}};
    for (const auto& [made, price] : prices) EXPECT_EQ(exchange::honourRefreshPrice(made), price) << made;
}

TEST_F(ExchangeTest, TheHonourShopShowsWhatIsLeftAndReloadsOnceAllSixAreBought) {
    // Four places are listed. One is zero and 1100002 also stands among the bought goods, so two
    // panels remain. The reset of 2 makes the next refresh cost 30.
    replyWith("getHonorShop", R"([1,{"goods":"400001,0,1100002,1200003","buys":"0,1100002","reset":2}])");
    open("HonorShop");
    EXPECT_TRUE(shows("神器碎片"));
    EXPECT_TRUE(shows("200荣誉"));
    EXPECT_TRUE(shows(game().tables.getItemName(12)));
    EXPECT_TRUE(shows("pnl_buy_2"));
    EXPECT_FALSE(shows("pnl_buy_3")) << "the bought goods and the zeros are left out";
    EXPECT_FALSE(shows("lbl_count"));

    tap("btn_refresh");
    EXPECT_THAT(alert(), Contains("刷新荣誉商店需要30荣誉,是否继续?"));
    // The alert asks for 30 because the planted reply claims two refreshes. The sandbox knows of
    // none and charges 10, and the client's balance must follow the sandbox and not the price in
    // the alert.
    const Amount honour = game().items.getItemCount(item::honour);
    agree();
    EXPECT_EQ(game().items.getItemCount(item::honour), honour - 10)
        << "the first refresh of the sandbox's day";
    EXPECT_TRUE(shows("pnl_buy_6"));

    const Amount left = game().items.getItemCount(item::honour);
    tap("btn_buy#1");
    EXPECT_THAT(toasts(), Contains(testing::StartsWith("兑换成功!获得")));
    EXPECT_LT(game().items.getItemCount(item::honour), left);
    EXPECT_EQ(text("lbl_honor"), toText(game().items.getItemCount(item::honour)));
    EXPECT_FALSE(shows("pnl_buy_6"));
    // A bought panel disappears and the next one becomes the first, so tapping #1 again buys the
    // next goods. Five taps here and the one above make six. The two getHonorShop requests are the
    // opening and the reload after the sixth purchase.
    for (int bought = 1; bought < 6; ++bought) tap("btn_buy#1");
    EXPECT_THAT(sent("getHonorShop"), testing::SizeIs(2)) << "the sixth purchase fetches a new list";
    EXPECT_TRUE(shows("pnl_buy_6"));
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
