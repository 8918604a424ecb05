/*
 * Tests the card of a single item: which buttons and count it shows, where its buttons lead, and
 * what a use or a purchase changes. A test puts items into the store, opens the card by its route,
 * prepares the server's reply and taps; it then compares the commands sent, the journal, the
 * toasts, the store and the user's money. The first tests walk through tables of ways to other
 * features, the later ones cover boxes, fragments and the shops. The shops are played by a parent
 * that notes its calls in the same journal.
 */
#include "bag/bag_test.h"
#include "contracts/game_parts.h"
#include "contracts/throne_home.h"
#include "kit/z_order.h"
#include "model/shop.h"
#include "model/user.h"

namespace ember {
namespace {

using Source = route::ItemDetail::Source;

// Opens the card directly by its route, without the bag behind it unless a test calls openBag().
class ItemCardTest : public BagTest {
protected:
    void SetUp() override { startEmpty(); }

    void show(const route::ItemDetail& card) {
        kit().dialogs.showDialog(card);
        // Opening a card may send commands of its own; they are dropped, so that commands() and
        // sent() tell what the button did.
        forgetRequests();
    }
    void hold(int itemid, Amount count) {
        // Sets the count instead of adding to it, so that a loop starts each round with the same
        // stack whatever the last one used up.
        items().setItemCount(itemid, count);
        show({itemid, Source::Bag});
    }
    Texts buttons() {
        Texts names;
        for (const auto& each : widgets()) {
            // Takes the direct children of the button row, in drawing order. A root has no parent,
            // hence the check before its name is read.
            if (each.node->parent() && each.node->parent()->name() == "row_buttons")
                names.push_back(each.name);
        }
        return names;
    }
    bool cardIsOpen() { return isOpen("ItemDetail"); }
};

// One row of a table: an item, the button to tap, the traffic this causes and the single thing
// that comes of it.
struct Way {
    int itemid;
    const char* button;
    /// The commands that it sends, in order, each with its reply.
    std::vector<std::pair<std::string, std::string>> exchange;
    /// The route opened, or the toast.
    const char* outcome;
    // Whether the card is still there afterwards. The default suits a way that leads elsewhere; a
    // refusal may go either way, so its row has to say.
    bool staysOpen = false;
};

class ItemWaysTest : public ItemCardTest {
protected:
    // Runs the rows in order within one game, so what an earlier row has loaded is still known to
    // the later ones.
    void follow(const std::vector<Way>& ways) {
        for (const auto& way : ways) {
            SCOPED_TRACE("item " + toText(way.itemid) + ": " + way.outcome);
            hold(way.itemid, 1);
            Texts expected;
            for (const auto& [command, reply] : way.exchange) {
                // The replies must be ready before the tap sets off the commands.
                replyWith(command, reply);
                expected.push_back(command);
            }
            tap(way.button);
            Texts outcomes = calls();
            // Routes and toasts go into one list, and exactly one entry is expected: a way that
            // opened a route and also raised a toast would fail.
            for (const auto& toast : told()) outcomes.push_back(toast);
            EXPECT_THAT(outcomes, ElementsAre(way.outcome));
            // Compares the whole list, so an extra command, a missing one or a wrong order fails
            // too.
            EXPECT_EQ(commands(), expected);
            EXPECT_EQ(cardIsOpen(), way.staysOpen);
        }
    }

    const std::pair<std::string, std::string> opening{"getSysPvtOpen", R"([1,3,""])"};
};

TEST_F(ItemWaysTest, ItemsLeadToWhereTheyAreSpent) {
    // Past the gates that the next test runs into: 41 is beyond the 40th boss, level 35 opens
    // mining, and the horse record opens PetUpgrade.
    game().user.umid = 41;
    game().user.ulv = 35;
    game().user.userHorse = HorseRecord{.hlv = 1};
    // Wraps the given fields into a whole reply; with "" it is a player without any progress.
    const auto progress = [](const char* floors) {
        return std::pair("getMyPvtInfo", std::string("[1,{") + floors + "}]");
    };
    // The level comes as a string and still reaches the route as the 4 in "MiningToolUpgrade 4 1".
    const std::pair mine{"getGemInfo", R"([1,{"autolv":"4"}])"};
    const std::pair home{"getMyManor", R"([1,{"food":0,"wood":5}])"};
    // The code 2 in place of 1 means that there is no home yet, which is an answer and not an
    // error.
    const std::pair noHome{"getMyManor", "[2]"};
    const std::pair pool{"getWishInfo", "[1,{}]"};
    // The order of the rows matters: the second row of 55 loads the home, so the third asks for
    // getWishInfo alone. The skills arrive as 20301, 20101 and are handed on sorted. For 76,
    // maxtid values of 1001 and 2001 count as no boss beaten, while 1005 or 3002 is enough,
    // whichever of the fields holds it.
    follow({
        {608, "btn_gem", {}, "GemUp 608"},
        {3, "btn_gofor", {}, "SweepBoss 40 1"},
        {11, "btn_use", {}, "SweepBoss 40 1"},
        {14, "btn_use", {}, "PetUpgrade"},
        {15,
         "btn_use",
         {{"getskill", R"([1,[{"skillid":20301},{"skillid":20101}]])"}},
         "SkillNew [20101,20301] 1"},
        {15, "btn_use", {{"getskill", R"([0,"不行"])"}}, "不行", true},
        {16, "btn_use", {}, "equipUI"},
        {52, "btn_gofor", {opening, progress("")}, "SkyTower"},
        {54, "btn_use", {}, "该物品暂时无法使用", true},
        {55, "btn_gofor", {noHome}, "请先建造家园才能购买碎片"},
        {55, "btn_gofor", {home, pool}, "ThroneVow"},
        {55, "btn_gofor", {pool}, "ThroneVow"},
        {56, "btn_build", {}, "MiningMerge"},
        {56, "btn_gofor", {mine, {"getGemInfo2", "[1,[0]]"}}, "MineMap"},
        {57, "btn_gofor", {mine}, "MineMap"},
        {57, "btn_use", {mine}, "MiningToolUpgrade 4 1"},
        {62, "btn_use", {}, "EquipRonglian forging"},
        {75, "btn_use", {{"getDarkTowerInfo", "[1,{}]"}}, "DarkTower 1 1"},
        {75, "btn_use", {{"getDarkTowerInfo", "[2]"}}, "DarkTower 0 1"},
        {75, "btn_use", {{"getDarkTowerInfo", R"([3,"不行"])"}}, "不行"},
        {76,
         "btn_use",
         {opening, progress(R"("maxtid1":1001,"maxtid2":2001)")},
         "击败至少一个BOSS后才可扫荡"},
        {76, "btn_use", {opening, progress(R"("maxtid1":1005)")}, "QuickBattle 1 1005"},
        {76, "btn_use", {opening, progress(R"("maxtid1":1001,"maxtid3":3002)")}, "QuickBattle 1 1001"},
        {77, "btn_use", {home, {"getMoveLine", "[1,{}]"}}, "ThroneMap"},
        {77, "btn_use", {noHome}, "ThroneMy"},
        {78, "btn_use", {home}, "ThroneState"},
        {78, "btn_use", {{"getMyManor", R"([0,"不行"])"}}, "不行"},
    });
}

TEST_F(ItemWaysTest, GatesStopThem) {
    // Even the gate of the 16th boss is closed at 16: umid has to be past the number in the
    // message.
    game().user.umid = 16;
    // The level stays at 30, short of the 35 for mining. Item 14 is refused although level 5 is
    // long reached, because no horse record is set. The rows of 51 and 76 send getSysPvtOpen
    // before they are refused, the others send nothing.
    follow({
        {3, "btn_gofor", {}, "击杀第18个BOSS开启BOSS扫荡"},
        {14, "btn_use", {}, "人物等级5级开启坐骑", true},
        {51, "btn_gofor", {opening}, "击杀第40个BOSS开启精英副本"},
        {55, "btn_gofor", {}, "击杀第20个BOSS开启佣兵", true},
        {56, "btn_gofor", {}, "人物达到35级时开启挖矿"},
        {57, "btn_use", {}, "人物达到35级时开启挖矿"},
        {61, "btn_use", {}, "击杀第16个BOSS开启熔炉", true},
        {75, "btn_use", {}, "击杀第35个BOSS开启黑暗之塔", true},
        {76, "btn_use", {opening}, "击杀第40个BOSS开启精英副本"},
        {77, "btn_use", {}, "击杀第20个BOSS开启家园"},
        {78, "btn_use", {}, "击杀第20个BOSS开启家园"},
    });
}

TEST_F(ItemCardTest, ShowsTheButtonsAndTheCountOfItsSource) {
    items().addItem(3, 5);
    game().user.s1 = 40;
    // Each row holds the card, its buttons and its count marks. The bag's card names no count and
    // takes the 5 from the store; those of the shop and the exchange show the number they were
    // given.
    const std::tuple<route::ItemDetail, Texts, Texts> cards[] = {
        {{3, Source::Bag}, {"btn_gofor"}, {"x5"}},
        {{17, Source::Bag}, {"btn_close1"}, {}},
        {{56, Source::Shop, 8}, {"btn_gofor", "btn_buy"}, {"x8"}},
        {{14, Source::Information, 1}, {}, {}},
        {{12, Source::Exchange, 6}, {}, {"x6"}}};
    for (const auto& [card, shown, count] : cards) {
        // The next card is opened without closing the last. The exact comparison below would fail
        // if the old one still showed its buttons or its mark.
        show(card);
        EXPECT_EQ(buttons(), shown) << card.itemid;
        EXPECT_EQ(textsOf("mark_count"), count) << card.itemid;
    }
    // A touch in the corner, outside the card, closes it.
    touch({4, 4});
    EXPECT_FALSE(cardIsOpen());
}

TEST_F(ItemCardTest, OpensGemBagsUntilTheStackIsGone) {
    items().addItem(12, 3);
    openBag();
    tap("小宝石袋");
    replyWith("openGem", "[1,[101]]");
    tap("btn_one");
    EXPECT_EQ(text("mark_count"), "x2");
    // Gem ids may come as strings or as numbers; both kinds stand in one reply here.
    replyWith("openGem", R"([1,["101",301]])");
    tap("btn_ten");
    wait(0.3);
    // The button for ten asks for what is left: 3 - 1 = 2.
    EXPECT_THAT(sent("openGem"), ElementsAre("[12,1]", "[12,2]"));
    EXPECT_THAT(told(), ElementsAre("获得1级红宝石一个", "获得1级蓝宝石一个"));
    EXPECT_FALSE(cardIsOpen());
    // With the card gone these are the marks of the bag: gem 101 came twice, gem 301 once.
    EXPECT_THAT(textsOf("mark_count"), ElementsAre("x1", "x2"));
}

TEST_F(ItemCardTest, BoxesGiveTheirContents) {
    struct Box {
        int itemid;
        const char *button, *command, *param;
        Amount left;
    };
    // Both rows of 31 leave 3 of 5, though one asks for ten and the other for one: the reply is
    // the same, and its two rewards decide how many boxes are taken. The others lose one.
    for (const auto& box : {Box{31, "btn_ten", "openPvpBox", "[10]", 3},
                            {31, "btn_one", "openPvpBox", "[1]", 3},
                            {32, "btn_use", "useItem", "[32]", 4},
                            {33, "btn_use", "openBaoZangBox", "{}", 4},
                            {84, "btn_use", "useItem", "[84]", 4}}) {
        SCOPED_TRACE(box.itemid);
        // Coins and books pile up from box to box, so each round compares with what it found.
        const Amount coins = game().user.ucoin, books = items().getItemCount(15);
        hold(box.itemid, 5);
        replyWith(box.command, R"([1,[{"itemid":1,"count":100},{"itemid":15,"count":2}]])");
        tap(box.button);
        EXPECT_THAT(sent(box.command), ElementsAre(box.param));
        Texts expected{"获得金币*100", "获得技能书*2"};
        // Item 84 tells its rewards without the line of success, and its card closes although four
        // are left.
        if (box.itemid != 84) expected.insert(expected.begin(), "使用成功");
        EXPECT_EQ(told(), expected);
        EXPECT_EQ(items().getItemCount(box.itemid), box.left);
        EXPECT_EQ(items().getItemCount(15), books + 2);
        EXPECT_EQ(game().user.ucoin, coins + 100);
        EXPECT_EQ(cardIsOpen(), box.itemid != 84);
    }
}

TEST_F(ItemCardTest, BuildsAnArtifactFromTenFragments) {
    hold(4, 15);
    // The new piece comes as a full record. Its ceid 11003 is the one that make() gives to level
    // 10, as the toast says.
    replyWith("useItem", R"([1,{"eid":77,"ceid":11003,"etype":1,"ejob":1,"advp":13}])");
    tap("btn_build");
    EXPECT_THAT(sent("useItem"), ElementsAre("[4]"));
    EXPECT_THAT(told(), ElementsAre("获得新装备：Lv.10 旅人长剑"));
    EXPECT_THAT(calls(), ElementsAre("EquipDetail 77"));
    EXPECT_TRUE(items().find(77));
    // Ten of the fifteen are used, and the card stays to show the other five.
    EXPECT_EQ(text("mark_count"), "x5");
}

TEST_F(ItemCardTest, AUseThatBringsNotWhatTheItemGivesTakesNothing) {
    // The fragments make a piece, the gift holds rewards: a reply without them is a fault, not a use.
    for (const auto& [itemid, button] : {std::pair{4, "btn_build"}, {32, "btn_use"}}) {
        SCOPED_TRACE(itemid);
        hold(itemid, 15);
        // A code of success with nothing behind it.
        replyWith("useItem", "[1]");
        tap(button);
        EXPECT_EQ(items().getItemCount(itemid), 15);
        EXPECT_THAT(problems(), ElementsAre(HasSubstr("the reply to useItem does not fit")));
    }
}

TEST_F(ItemCardTest, ALateReplyLeavesAnotherItemsCardAlone) {
    hold(32, 1);
    // The reply must still be under way when the second card opens, and the wait below must
    // outlast it.
    wire().delay("useItem", 1);
    tap("btn_use");
    hold(20, 7);
    wait(1.2);
    // The use itself still counts: the late reply takes the item from the store and leaves the
    // open card as it is.
    EXPECT_EQ(items().getItemCount(32), 0);
    EXPECT_EQ(text("mark_count"), "x7");
}

// Plays the shop behind the card and notes what it is told after a purchase. The owner passed in
// bounds the life of the handle that the card receives.
struct Shop final : ShopParent {
    Shop(Texts& notes, Owner owner) : ShopParent(std::move(owner)), journal(notes) {}
    int addBuy(Amount goodsId) override {
        journal.push_back("bought " + toText(goodsId));
        // Returns the total including this purchase; a test can set buys beforehand to begin near
        // a threshold.
        return ++buys;
    }
    void replaceGoods(int index, const ShopGoods& goods) override {
        journal.push_back(toText(index) + " is " + toText(goods.eid));
    }
    void draw() override { journal.push_back("draw"); }
    void raiseRate(Amount by) override { journal.push_back("rate +" + toText(by)); }
    void getShopItem() override { journal.push_back("reload"); }

    Texts& journal;
    int buys = 0;
};

TEST_F(ItemCardTest, BuysInTheEquipmentShop) {
    // As the lifetime of a shop's dialog, which ends first when the dialog goes.
    Lifetime shopOpen;
    auto shop = std::make_unique<Shop>(journal, shopOpen);
    const User before = game().user;
    // Leaves settle() to the caller, which lets the last purchase below close the shop while its
    // reply is under way.
    const auto buy = [&](const std::string& reply) {
        show({15, Source::Shop, 3, shop->handle(), 900, 4});
        replyWith("buyEquipRW", reply);
        Driver::tap("btn_buy");
    };
    buy(R"([2,{"itemid":15,"count":3,"price":500,"buytype":1},{"eid":901}])");
    // The card closes before the reply has been dealt with.
    EXPECT_FALSE(cardIsOpen());
    settle();
    EXPECT_THAT(sent("buyEquipRW"), ElementsAre("[900]"));
    // The goods number 900 is what was bought; 901 is the piece that takes its place at index 4.
    EXPECT_THAT(calls(), ElementsAre("bought 900", "4 is 901", "draw", "rate +1"));
    // The code 1 is a refusal here: its text is told, nothing is paid and the shop hears nothing.
    buy(R"([1,"不行"])");
    settle();
    // For a piece, count holds its record instead of a number. buytype 1 is paid from ucoin and 2
    // from ug, as the sums at the end show.
    buy(R"([2,{"itemid":6,"count":{"eid":5,"ceid":11003,"etype":1,"ejob":1},"price":20,"buytype":2},{"eid":902}])");
    // The lifetime ends before the shop is destroyed, so the reply finds no parent to call. The
    // piece and the payment are booked all the same.
    shopOpen.end();
    shop.reset();
    settle();

    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_THAT(told(), ElementsAre("购买3个技能书成功", "不行", "购买旅人长剑成功"));
    EXPECT_EQ(items().bagNum(), 2);
    EXPECT_EQ(game().user.ucoin, before.ucoin - 500);
    EXPECT_EQ(game().user.ug, before.ug - 20);
}

TEST_F(ItemCardTest, ExchangesHonourAndGuildGoods) {
    Shop shop(journal, lifetime);
    // The purchases below become the fifth and the sixth. The fifth only draws, the sixth also
    // asks for a reload.
    shop.buys = 4;
    items().addItem(item::honour, 100);
    for (int purchase = 0; purchase < 2; ++purchase) {
        show({15, Source::HonourShop, 1, shop.handle(), 1500001});
        // The command carries the goods number 1500001, but the shop is told of buyeid, the 8.
        replyWith("buyHonorShop", R"([1,{"itemid":15,"count":2,"price":30,"buyeid":8}])");
        tap("btn_buy");
        EXPECT_THAT(sent("buyHonorShop"), ElementsAre("[1500001]"));
        EXPECT_THAT(told(), ElementsAre("兑换成功!获得技能书*2"));
    }
    EXPECT_THAT(calls(), ElementsAre("bought 8", "draw", "bought 8", "draw", "reload"));
    // Two purchases at 30 each: 100 - 60 = 40.
    EXPECT_EQ(items().getItemCount(item::honour), 40);

    game().user.clubid = 33;
    show({15, Source::GuildShop, 1, shop.handle()});
    // The guild shop sends the item with the clubid, and its reply names no price; the parent
    // merely draws again.
    replyWith("buyClub", R"([1,{"itemid":15,"count":1}])");
    tap("btn_buy");
    EXPECT_THAT(sent("buyClub"), ElementsAre("[15,33]"));
    EXPECT_THAT(calls(), ElementsAre("draw"));
    // Two from each honour purchase and one from the guild: 2 + 2 + 1 = 5.
    EXPECT_EQ(items().getItemCount(15), 5);
}

TEST_F(ItemCardTest, APieceOfATemplateThatTheTablesLackIsLeftOutAndTold) {
    Shop shop(journal, lifetime);
    items().addItem(item::honour, 100);
    const Amount diamonds = game().user.ug;
    show({15, Source::Shop, 3, shop.handle(), 900, 4});
    // The reply is well formed, but cfg_equip has no row for its ceid. Both shops have to log this
    // and carry on.
    replyWith(
        "buyEquipRW",
        R"([2,{"itemid":6,"count":{"eid":5,"ceid":999999,"etype":1},"price":20,"buytype":2},{"eid":901}])");
    tap("btn_buy");
    show({15, Source::HonourShop, 1, shop.handle(), 1500001});
    replyWith("buyHonorShop", R"([1,{"itemid":6,"count":{"eid":6,"ceid":999999},"price":30,"buyeid":8}])");
    tap("btn_buy");
    wait(1);

    // The missing row must not end in the crash layer.
    EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr);
    EXPECT_THAT(problems(),
                ElementsAre("error: cfg_equip has no row 999999", "error: cfg_equip has no row 999999"));
    EXPECT_EQ(items().bagNum(), 0);
    // What was paid is paid, and the shops go on.
    EXPECT_EQ(game().user.ug, diamonds - 20);
    EXPECT_EQ(items().getItemCount(item::honour), 70);
    EXPECT_THAT(calls(), ElementsAre("bought 900", "4 is 901", "draw", "rate +1", "bought 8", "draw"));
}

} // namespace
} // namespace ember
