/*
 * Fills the local store or starts a canned account, opens the bag screen, taps its widgets and
 * then reads back texts, toasts, requests and balances. A test that stages its own pieces calls
 * startEmpty first, then own or the ledger, and opens the bag last. Replies set with replyWith or
 * refuse have to be in place before the tap or opening that sends the request. Two records are
 * compared: the client's in game() and items(), and the sandbox server's in player().
 */
#include "bag/bag_test.h"
#include "contracts/game_parts.h"
#include "features/bag/bag_rules.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

using BagScreenTest = BagTest;
using namespace etype;

TEST_F(BagScreenTest, SortsTheGuidesPieceThenStacksThenTheBestPieces) {
    startEmpty();
    const EquipRecord inOrder[] = {{.isguiding = true}, {.advp = 13}, {.gemstr = "101"}, {.uplv = 1},
                                   {.star = 1},         {.lv = 10},   {.score = 1},      {}};
    // Ids count down from 8 while the rows run from the foremost kind of piece to the plain one,
    // so the guiding piece gets 8, the empty row gets 1, and the expected order reads as falling
    // ids.
    for (EquipId eid = 8; EquipRecord record : inOrder) {
        record.eid = eid--;
        record.etype = belt;
        own(record);
    }
    // A worn piece is not in the bag, so 9 must be missing from the list below.
    own({.eid = 9, .etype = belt, .euser = 1});
    // Item 7 and an item with count 0 take no cell. The 7 and the 4 in the expected list are
    // therefore pieces, and just 20 and 11 are stacks, the higher id first.
    game().ledger.addItemArr(RewardItem::parse("11|1,20|1,7|1,4|0"), false);

    std::vector<Amount> listed;
    for (const auto& entry : bagEntries(items(), [](const auto&) { return true; }))
        listed.push_back(entry.piece ? entry.piece->eid : entry.itemid);
    EXPECT_THAT(listed, ElementsAre(8, 20, 11, 7, 6, 5, 4, 3, 2, 1));

    openBag();
    // Eight loose pieces and two stacks make 10.
    EXPECT_EQ(text("bag_capacity"), "10/80");
    // The screen hands out a weak reference to the guiding cell, so the cell must still be on
    // screen when it is locked here.
    touch(bag().getGuidingEquip().lock()->worldBox().center());
    EXPECT_THAT(calls(), ElementsAre("EquipDetail 8"));
}

TEST_F(BagScreenTest, OpeningReadsTheCountsAnewEvenWhenRefused) {
    startEmpty();
    game().ledger.addItemArr(RewardItem::parse("20|2,15|1"), false);
    game().user.s1 = 12;
    // The reply replaces the local count of item 15, 1 by 9. Item 3 is sent as 0 yet shows x12,
    // because its count also includes user.s1.
    replyWith("getAllItem", R"([1,[{"itemid":15,"count":9},{"itemid":3,"count":0}]])");
    open("bagUI");
    EXPECT_THAT(textsOf("mark_count"), ElementsAre("x2", "x9", "x12"));

    // Emptying stack 20 locally, before an opening that the server refuses, shows that the cells
    // are rebuilt from the local store even without a fresh reply.
    items().reduceItem(20, 2);
    refuse("getAllItem", "no");
    bag().doOpenNormal();
    settle();
    EXPECT_THAT(textsOf("mark_count"), ElementsAre("x9", "x12"));
    EXPECT_THAT(sent("getAllItem"), ElementsAre("{}", "{}"));
}

TEST_F(BagScreenTest, TheShownGridFollowsTheStoreOnceTheHandlerReturns) {
    startEmpty();
    openBag();
    EXPECT_EQ(text("bag_capacity"), "0/80");

    // These changes go past the screen, straight into the store. The grid catches up during
    // settle, so reading it before that would show the old cells.
    game().ledger.addItemArr(RewardItem::parse("20|2,15|1"), false);
    own({.eid = 1, .etype = belt});
    settle();
    EXPECT_THAT(textsOf("mark_count"), ElementsAre("x2", "x1"));
    // Capacity counts cells and not quantities: two stacks and one piece make 3, although item 20
    // has a count of 2.
    EXPECT_EQ(text("bag_capacity"), "3/80");
}

TEST_F(BagScreenTest, AFullBagMakesItsCellsAsTheyComeIntoView) {
    start("late");
    open("bagUI");
    EXPECT_EQ(text("bag_capacity"), "250/250");
    auto& grid = dynamic_cast<ListView&>(*widget("scv_equipList").node);
    // With 250 cells filled, fewer than 50 nodes may exist at first. A grid that built them all at
    // opening would fail here.
    EXPECT_LT(grid.content().children().size(), 50);
    // The content grows as cells are made, so one scroll need not reach the real end. The 80
    // rounds are an upper bound, and extra ones must add no cells beyond 250.
    for (int page = 0; page < 80; ++page) grid.scrollToBottom();
    EXPECT_EQ(grid.content().children().size(), 250);
}

TEST_F(BagScreenTest, BuysCapacityAndLeavesTheLimitToTheServer) {
    start("mid");
    open("bagUI");
    const Amount diamonds = game().user.ug;
    tap("btn_buycap");
    // The limit is 250 and a purchase adds 10, so from a capacity of 80 there are (250 - 80) / 10
    // = 17 purchases left.
    EXPECT_THAT(alert(), ElementsAre("购买背包",
                                     "购买一次可以增加10个背包空间，需要花费 100 钻石，您还可以购买 17 次"));
    tap("btn_yes");
    EXPECT_THAT(text("bag_capacity"), testing::EndsWith("/90"));
    EXPECT_EQ(game().user.ug, diamonds - 100);

    // Both sides have to be raised: the client's number gives the "0" in the question, the
    // server's makes it refuse.
    game().user.bag = player().bag = 250;
    tap("btn_buycap");
    EXPECT_THAT(alert()[1], HasSubstr("购买 0 次"));
    // The client still sends the request with no purchases left; the refusal and its message come
    // from the server.
    tap("btn_yes");
    EXPECT_THAT(sent("buyBag"), ElementsAre("{}", "{}"));
    EXPECT_THAT(told(), ElementsAre("背包已达到最大容量"));
}

TEST_F(BagScreenTest, SellsThePlainPiecesOfAQuality) {
    startEmpty();
    // Ids run from 1 to 8 in this order. The first two rows are plain, and each later one has a
    // single trait that must keep it from being sold.
    const EquipRecord greens[] = {
        {}, {}, {.islock = true}, {.uplv = 1}, {.luck = 1}, {.gemstr = "101"}, {.advp = 13}, {.euser = 1}};
    for (EquipId eid = 1; EquipRecord record : greens) {
        record.eid = eid++;
        record.etype = belt;
        record.star = star::green;
        own(record);
    }
    own({.eid = 9, .etype = belt, .star = star::blue});
    const Amount coins = game().user.ucoin;
    openBag();
    tap("btn_sellmul");
    // The label counts more than a sale takes: it says 6, but pieces 1 and 2 are the ones that go.
    EXPECT_EQ(text("lbl_star_1"), "绿色装备 *6");

    // A refused sale must leave the dialog open, or the next button could not be tapped.
    refuse("sellEquipByStar", "不行");
    tap("btn_star_2");
    EXPECT_THAT(told(), ElementsAre("不行"));
    // After the status come the coins, the stones and the number of pieces sold. No ids are sent,
    // so the client itself works out which pieces to remove.
    replyWith("sellEquipByStar", "[1,700,4,2]");
    tap("btn_star_1");
    EXPECT_THAT(sent("sellEquipByStar"), ElementsAre("[2]", "[1]"));
    EXPECT_THAT(told(), ElementsAre("共卖出2件 获得700金币 4强化石"));
    EXPECT_FALSE(isOpen("BagSellMul"));
    // Piece 8 is worn and 9 is of another quality, so both outlast the sale.
    EXPECT_EQ(equipToString(items().piecesWhere([](const auto&) { return true; })), "3,4,5,6,7,8,9");
    EXPECT_EQ(game().user.ucoin, coins + 700);
    EXPECT_EQ(text("bag_capacity"), "7/80") << "six pieces and the stones";
}

TEST_F(BagScreenTest, BooksTheSaleOfOnePiece) {
    startEmpty();
    own({.eid = 1, .etype = belt});
    own({.eid = 2, .etype = belt});
    openBag();
    const Amount coins = game().user.ucoin;
    // Feeds a ready-made reply to the booking step. The toast appears during settle, so told()
    // must come after it.
    const auto sell = [this](EquipId eid, const char* reply) {
        bag().doSellEquip(eid, EquipSale::from(Reply(*Value::parse(reply))));
        settle();
        return told();
    };
    // The refusal must leave piece 1 in the store, since the next line sells the same id.
    EXPECT_THAT(sell(1, R"([0,"已锁定"])"), ElementsAre("卖出装备失败已锁定"));
    EXPECT_THAT(sell(1, "[1,20,0,0]"), ElementsAre("获得 20金币"));
    EXPECT_THAT(sell(2, "[1,300,2,1]"), ElementsAre("获得 300金币 2强化石 1祝福油"));
    EXPECT_EQ(game().user.ucoin, coins + 320);
    // Both pieces are gone, and what they brought, one cell of oil and one of stones, is all that
    // is left.
    EXPECT_THAT(textsOf("lbl_name"), ElementsAre("祝福油", "强化石"));
}

TEST_F(BagScreenTest, StaysInStepWithTheServerThroughSalesAndBoxes) {
    start("late");
    open("bagUI");
    tap("btn_sellmul");
    tap("btn_star_3");
    // Looked up after the bulk sale, which spares pieces with luck. at(0) throws if the account
    // has none, so the test cannot pass without selling one.
    const EquipId lucky =
        items().piecesWhere([](const EquipRecord& piece) { return piece.luck > 0; }).at(0)->eid;
    bag().doSellEquip(lucky, EquipSale::from(ask("sellEquip", {lucky})));
    for (const auto& [itemid, button] : {std::pair{4, "btn_build"},
                                         {12, "btn_ten"},
                                         {13, "btn_one"},
                                         {31, "btn_ten"},
                                         {32, "btn_use"},
                                         {33, "btn_use"},
                                         {84, "btn_use"}}) {
        const Amount before = items().getItemCount(itemid);
        kit().dialogs.showDialog(route::ItemDetail{itemid, route::ItemDetail::Source::Bag});
        tap(button);
        // Asks just for a fall, because the buttons do not all use up the same number.
        EXPECT_LT(items().getItemCount(itemid), before) << itemid;
    }

    auto held = items().userItems();
    // The store can keep a used-up stack with count 0, and such an entry would make the comparison
    // with the server's map fail.
    std::erase_if(held, [](const auto& stack) { return stack.second == 0; });
    EXPECT_EQ(held, player().items);
    EXPECT_EQ(items().userEquips().size(), player().pieces.size());
    EXPECT_EQ(game().user.ucoin, player().ucoin);
    EXPECT_EQ(game().user.ug, player().ug);
    wait(2); // so many toasts stack up beyond the screen
}

TEST_F(BagScreenTest, FiltersKeepTheStacksAndTheItemTabKeepsOnlyThem) {
    startEmpty();
    own({.eid = 1, .etype = ring, .star = 1});
    own({.eid = 2, .etype = ring, .advp = 13});
    own({.eid = 3, .etype = belt, .star = 1, .ismain = 1});
    own({.eid = 4, .etype = ring, .euser = 1});
    items().addItem(20, 1);
    openBag();
    // Button, name shown afterwards, and cells filled. The filled cells are the matching loose
    // pieces plus the stack of item 20: two rings and the stack give 3. Ring 4 is worn and counts
    // nowhere.
    const std::tuple<const char*, const char*, const char*> filters[] = {{"戒指*2", "戒指", "3/80"},
                                                                         {"绿色*2", "绿色", "3/80"},
                                                                         {"套装*1", "套装", "2/80"},
                                                                         {"神器*1", "神器", "2/80"},
                                                                         {"所有装备*3", "所有装备", "4/80"}};
    for (const auto& [button, name, fill] : filters) {
        open("BagFilter");
        // An empty object in place of the item list must not clear the store, as the fill below
        // still includes item 20.
        replyWith("getAllItem", "[1,{}]");
        tap(button);
        EXPECT_EQ(text("lbl_filtername"), name);
        EXPECT_EQ(text("bag_capacity"), fill) << name;
    }

    bag().setGuideIcon("item");
    EXPECT_TRUE(bag().checkGuideIcon("item"));
    EXPECT_FALSE(bag().checkGuideIcon("role"));
    // Opening the item tab takes away its guide icon and hides the sell button along with the
    // pieces.
    tap("btn_item");
    EXPECT_THAT(textsOf("lbl_name"), ElementsAre("旅人徽记"));
    EXPECT_FALSE(bag().checkGuideIcon("item") || shows("btn_sellmul"));
    tap("btn_equip#1"); // the bottom bar has one too
    // The last filter, all pieces, still holds: three loose pieces and the stack.
    EXPECT_EQ(textsOf("lbl_name").size(), 4);
    EXPECT_TRUE(shows("btn_sellmul"));
}

TEST_F(BagScreenTest, LeadsToTheSettingsAndBehindItsGateToTheFurnace) {
    startEmpty();
    openBag();
    tap("btn_filter");
    // umid is the boss still to be beaten, so 16 means fifteen kills and 17 is the first value
    // that opens the furnace.
    game().user.umid = 16;
    tap("btn_ronglian");
    EXPECT_THAT(told(), ElementsAre("击杀第16个BOSS开启熔炉"));
    game().user.umid = 17;
    tap("btn_ronglian");
    // The refused tap must leave no trace here, just its toast.
    EXPECT_THAT(calls(), ElementsAre("BattleSet", "EquipRonglian []"));
}

} // namespace
} // namespace ember
