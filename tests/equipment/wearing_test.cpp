/*
 * Drives the client against the test server to check how pieces are worn, replaced, locked, sold
 * and bought through their cards. A test starts a ready-made character, acts by service calls or
 * taps, and compares requests, toasts, alerts and the client's store. A refusal, delay or canned
 * reply has to be set up before the tap that sends the request.
 */
#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "equipment/equipment_test.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

using WearingTest = EquipmentTest;

TEST_F(WearingTest, TakingOffAndWearingMoveThePieceAndThePower) {
    startOnCharacter("late");
    // This handle keeps the record after the slot empties, so the same ring can be offered again
    // below.
    const Equip ring = worn(10);
    const Amount power = game().user.zhanli;
    const int inBag = game().items.bagNum();
    game().services.get<EquipmentService>().dressEquip(nullptr, 10, false);
    settle();
    EXPECT_THAT(sent("setEquip2"), ElementsAre("[0,7,2]"));
    EXPECT_EQ(game().items.bagNum(), inBag + 1);
    // The toast expected below is built from this negative difference, which brings its own minus
    // sign.
    ASSERT_LT(game().user.zhanli, power);
    EXPECT_THAT(toasts(), Contains("战力" + toText(game().user.zhanli - power)));
    EXPECT_THAT(alert(), IsEmpty());

    refuse("setEquip2", "不行");
    game().services.get<EquipmentService>().dressEquip(ring, 10, false);
    settle();
    EXPECT_THAT(toasts(), Contains("不行"));
    // The refusal leaves the slot empty and is used up by that one request, so the pick from the
    // list below succeeds.
    EXPECT_EQ(worn(10), nullptr);

    tap("equip_10");
    pickFirst();
    EXPECT_EQ(worn(10)->euser, 2);
    EXPECT_EQ(text("lbl_zhanli"), toText(game().user.zhanli));
    expectSameAsServer();
}

TEST_F(WearingTest, ReplacingAnEnhancedPieceOffersItsStones) {
    startOnCharacter("late");
    const Equip old = worn(1);
    // Both values are set in the server's record and in the client's, because the two sides are
    // compared at the end.
    old->lv = player().pieces.at(old->eid).lv = 40;
    old->uplv = player().pieces.at(old->eid).uplv = 6;
    tap("equip_1");
    tap("btn_change");
    pickFirst();
    EXPECT_THAT(alert(), ElementsAre("更换装备", "是否拆除被更换装备上的强化石？\n你将获得2200强化石。"));
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("拆除成功,获得2200强化石"));
    expectSameAsServer();
}

TEST_F(WearingTest, ReapplyingAWornPieceLightsNoMark) {
    startOnCharacter("late");
    const int inBag = game().items.bagNum();
    // A copy gives the store a new record for an id that is already worn. One request wears it
    // again, with no new mark and the same bag count.
    game().items.updateEquip(std::make_shared<EquipRecord>(*worn(9)));
    settle();
    EXPECT_THAT(sent("setEquip2"), ElementsAre("[" + toText(worn(9)->eid) + ",6,2]"));
    EXPECT_THAT(game().user.newSlots, IsEmpty());
    EXPECT_FALSE(isMarked(6) || isMarked(9));
    EXPECT_EQ(game().items.bagNum(), inBag);
    EXPECT_THAT(alert(), IsEmpty());
}

TEST_F(WearingTest, ThePromptMovesOnAfterAWearAndMarksWhatIsDeclined) {
    startOnCharacter("late");
    worn(2)->uplv = 0;
    int closings = 0;
    kit().dialogs.showDialog(route::NewEquipWarm{{{hero, 2}, {hero, 9}}, {lifetime, [&] { ++closings; }}});
    refuse("setEquip2", "不行");
    // The refusal hits the first attempt, so the prompt asks about the helmet again; the second
    // attempt wears it and the prompt moves on to slot 9.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(text("lbl_message"), "你熔炼出一个好的人物头盔装备,现在确定更换吗?");
        tap("btn_yes");
        pickFirst();
    }
    EXPECT_EQ(text("lbl_message"), "你熔炼出一个好的人物护腕装备,现在确定更换吗?");
    tap("btn_cancel");
    EXPECT_TRUE(isMarked(9));
    EXPECT_FALSE(isMarked(2));
    EXPECT_EQ(closings, 1);
}

TEST_F(WearingTest, TheCardOffersWhatThePieceAllows) {
    startOnCharacter("mid");
    // Each pair stands on both sides of a limit: enhancing is offered from level 11, locking from
    // 16 and gems from 36.
    const std::tuple<int, const char*, bool> cases[] = {
        {10, "btn_qianghua", false}, {11, "btn_qianghua", true}, {15, "btn_lock", false},
        {16, "btn_lock", true},      {35, "btn_gem", false},     {36, "btn_gem", true}};
    const auto piece = std::make_shared<EquipRecord>(*worn(1));
    for (const auto& [level, button, offered] : cases) {
        piece->lv = level;
        showCard({piece});
        EXPECT_EQ(shows(button), offered) << level;
    }
    tap("btn_change");
    EXPECT_THAT(toasts(), Contains("当前装备已装备在你身上"));
    showCard({.piece = piece, .others = std::vector<Equip>()});
    for (const char* button : {"btn_change", "btn_share", "btn_lock", "btn_qianghua", "btn_buy"})
        EXPECT_FALSE(shows(button));
}

TEST_F(WearingTest, LockingGuardsASaleAndOrangeAsksFirst) {
    startOnCharacter("late");
    const Equip piece = game().items.piecesWhere([](const EquipRecord& each) { return each.islock; }).at(0);
    showCard({piece});
    tap("btn_sell");
    EXPECT_THAT(toasts(), Contains("装备已锁定，请解锁再出售"));

    showCard({piece});
    // The reply comes half a second later, when another piece's card is showing. It must still
    // unlock the piece that was tapped, or the lock would stop the sale below.
    wire().delay("lockEquip", 0.5);
    tap("btn_lock");
    showCard({worn(1)});
    wait(1);
    EXPECT_THAT(sent("lockEquip"), ElementsAre("[" + toText(piece->eid) + ",0]"));

    showCard({piece});
    tap("btn_sell");
    EXPECT_THAT(alert(), ElementsAre("卖出装备", "确定卖出橙装吗？"));
    tap("btn_yes");
    EXPECT_EQ(game().items.find(piece->eid), nullptr);
    expectSameAsServer();
}

/// A shop that only counts how much the cards raise its rate.
struct ShopWithRate final : ShopParent {
    using ShopParent::ShopParent;
    void draw() override {}
    void raiseRate(Amount by) override { rate += by; }
    Amount rate = 0;
};

TEST_F(WearingTest, BothCardsBuyAndCountTheirOwnWay) {
    ShopWithRate shop{lifetime};
    startOnCharacter("mid");
    const Amount coins = game().user.ucoin, stones = game().items.getItemCount(item::mountStone);
    const auto buy = [this] {
        replyWith("buyEquipZK", R"([2,{"itemid":14,"count":3,"price":70,"buytype":1},{}])");
        tap("btn_buy");
    };
    showCard({.piece = worn(1), .goods = ShopPlace{shop.handle(), 0}});
    buy();
    const auto kind = Value::parse(
        R"({"eid":7,"picindex":1203,"lv":36,"star":9,"p1":10,"p2":11,"p1max":8,"p2min":12,"ename":"剑"})");
    kit().dialogs.showDialog(route::EquipBriefDetail{EquipKind::from(*kind), ShopPlace{shop.handle(), 0}});
    // Level 36 in the record shows as 40, and the damage runs from p1max 8 to p2min 12, not from
    // p1 to p2.
    EXPECT_EQ(text("pnl_props"), "LV:40 剑\n伤害 8 - 12\n随机4个副属性");
    buy();
    // The full card raises the rate by the price, 70, and the brief one by 1. Each purchase costs
    // 70 coins and brings 3 stones.
    EXPECT_EQ(shop.rate, 71);
    EXPECT_EQ(game().user.ucoin, coins - 140);
    EXPECT_EQ(game().items.getItemCount(item::mountStone), stones + 6);
}

TEST_F(WearingTest, APurchaseCountsOneAndTwoAsSuccessAndSurvivesABadReply) {
    ShopWithRate shop{lifetime};
    startOnCharacter("mid");
    struct Case {
        const char* reply;
        Amount rate;
        bool isProblem;
    };
    // A reply that starts with 2 raises the rate by its price, one with 1 brings a piece, and one
    // with 3 shows its message. The reply that is cut short comes last, so no other case can meet
    // its problem report.
    const Case cases[] = {
        {R"([2,{"itemid":14,"count":1,"price":5,"buytype":1},{}])", 5, false},
        {R"([1,{"eid":950,"ceid":11003,"etype":1,"ejob":1},{}])", 0, false},
        {R"([3,"售罄"])", 0, false},
        {"[2]", 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply);
        shop.rate = 0;
        showCard({.piece = worn(1), .goods = ShopPlace{shop.handle(), 0}});
        wire().reply("buyEquipZK", std::string("[1,") + each.reply + "]");
        tap("btn_buy");
        EXPECT_EQ(shop.rate, each.rate);
        EXPECT_EQ(!problems().empty(), each.isProblem);
    }
    EXPECT_NE(game().items.find(950), nullptr);
    EXPECT_THAT(toasts(), Contains("售罄"));
}

} // namespace
} // namespace ember
