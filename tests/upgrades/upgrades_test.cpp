/*
 * Opens the upgrade dialogs on pieces made for the test, taps their buttons, and checks the prices
 * shown, the commands sent and the toasts. A piece, like the coins, is set up both in the client's
 * store and in the sandbox player's record, because the client shows prices from its own copy
 * while the sandbox answers from the other. After a reply, expectSameAsServer compares the two,
 * which catches an upgrade that the client booked differently. Where a test scripts the reply
 * itself, it checks the dialog's labels instead.
 */
#include "contracts/upgrades.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "features/upgrades/equip_xilian.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules.h"
#include "sandbox/wire.h"
#include "support/client_test.h"

namespace ember {
namespace {

class UpgradesTest : public ClientTest {
protected:
    void SetUp() override { start("late"); }

    /// Puts the piece in the bag, on both sides. Its level is a multiple of 5, or 1.
    Equip own(sandbox::Piece piece) {
        // The id, template and first property are overwritten here, so values that a caller gives
        // for them are lost.
        piece.eid = nextId_++;
        piece.ceid = sandbox::templateOf(piece.lv, 0, 1, piece.etype);
        piece.p1 = prop::maxHp;
        piece.p1value = 100;
        // The sandbox's piece reaches the client as JSON text, so the client reads its own
        // separate object, and neither side can change the other's by accident.
        const Equip held = readEquip(*Value::parse(sandbox::Json(sandbox::give(player(), piece)).dump()));
        game().items.addEquipToBag(held, false);
        return held;
    }
    // Coins set on one side alone would make the dialog and the sandbox disagree on what can be
    // paid.
    void holdCoins(Amount coins) { game().user.ucoin = player().ucoin = coins; }
    void show(const Route auto& route) {
        kit().dialogs.showDialog(route);
        settle();
    }
    // Looks the piece up afresh, because an upgrade can put a new object in the store. After a
    // reroll, the pointer from own() still holds the old table.
    Equip now(const Equip& piece) { return game().items.find(piece->eid); }
    // Builds a command's argument text: for piece 900001 and the rest ",1,1" it gives
    // "[900001,1,1]".
    static std::string ids(const Equip& piece, const std::string& rest = "") {
        return "[" + toText(piece->eid) + rest + "]";
    }

    void expectSameAsServer() {
        EXPECT_EQ(game().user.ucoin, player().ucoin);
        EXPECT_EQ(game().user.ug, player().ug);
        for (const auto& [itemid, row] : game().tables.cfgItem) {
            const int id = static_cast<int>(itemid);
            // Of the ids up to 10, only the stones are compared.
            if (id == item::stones || id > 10) {
                EXPECT_EQ(game().items.getItemCount(id), sandbox::countOf(player(), id)) << id;
            }
        }
        // With equal counts, finding each of the sandbox's pieces by id is enough to show that the
        // client holds no extra one.
        ASSERT_EQ(game().items.userEquips().size(), player().pieces.size());
        // Generic, because the two sides keep their pieces in different types that share these
        // field names.
        const auto state = [](const auto& p) {
            return std::tuple(p.uplv, p.advp, p.advlv, p.advexp, p.luck, p.pstr, p.sock, p.sock1, p.gemstr);
        };
        for (const auto& [eid, piece] : player().pieces)
            EXPECT_EQ(state(*game().items.find(eid)), state(piece));
    }

private:
    // Counts up with each own() call and starts again for each test, since every test gets a new
    // fixture.
    Amount nextId_ = 900001;
};

TEST_F(UpgradesTest, EnhancingCostsByKindAndLevelAndStopsAtTheCap) {
    holdCoins(60000);
    holdItem(item::stones, 30);
    const std::tuple<sandbox::Piece, const char*, const char*> cases[] = {
        {{.etype = 2, .lv = 10}, "10/30", "20000/60000"},
        {{.etype = 2, .lv = 60, .uplv = 5}, "540/30", "1080000/60000"},
        {{.etype = 1, .lv = 10}, "25/30", "50000/60000"}};
    // The price in coins is 2000 times the stones: 10 stones go with 20000, 540 with 1080000. The
    // last row's dialog stays open, and the taps below act on it.
    for (const auto& [piece, stones, coins] : cases) {
        show(route::EquipQianghua{own(piece)});
        EXPECT_EQ(text("lbl_stones"), stones);
        EXPECT_EQ(text("lbl_coins"), coins);
    }
    tap("btn_enhance");
    EXPECT_THAT(toasts(), testing::IsSupersetOf({"强化成功！", "金币-50000", "强化石-25"}));
    EXPECT_EQ(game().user.ucoin, 10000);
    EXPECT_TRUE(shows("已强化到装备的最高强化等级"));
    tap("btn_enhance");
    EXPECT_THAT(toasts(), Contains("10级装备最高只能强化到+1"));
    // The second tap met the cap and was stopped in the client, so only the first one was sent.
    EXPECT_EQ(sent("upEquip").size(), 1U);

    // Now 10000 coins and 5 stones are left against a price of 20000 and 10. Both fall short, and
    // the toast names the coins.
    show(route::EquipQianghua{own({.etype = 2, .lv = 10})});
    tap("btn_enhance");
    EXPECT_THAT(toasts(), Contains("强化失败： 金币不足"));
    expectSameAsServer();
}

TEST_F(UpgradesTest, EnhancingAWornPieceWearsItAnew) {
    const Equip weapon = game().items.worn(hero, etype::weapon);
    // Set to 0 on both sides, so that the piece is below its cap and the two records still agree.
    weapon->uplv = player().pieces.at(weapon->eid).uplv = 0;
    show(route::EquipQianghua{weapon});
    tap("btn_enhance");
    EXPECT_THAT(sent("setEquip2"), ElementsAre(ids(weapon, ",1,1")));
    expectSameAsServer();
}

TEST_F(UpgradesTest, ALateReplyIsBookedWithoutTakingTheDialogFromAnotherPiece) {
    const Equip first = own({.etype = 2, .lv = 10}), second = own({.etype = 1, .lv = 10});
    holdItem(item::stones, 30);
    show(route::EquipQianghua{first});
    // Nothing settles between this tap and the next dialog, so the reply arrives while the second
    // piece is shown. The first piece takes 10 of the 30 stones, and the open dialog must count
    // the 20 left against its own 25.
    Driver::tap("btn_enhance");
    show(route::EquipQianghua{second});
    EXPECT_EQ(now(first)->uplv, 1);
    EXPECT_EQ(text("lbl_stones"), "25/20");
    expectSameAsServer();
}

TEST_F(UpgradesTest, InheritingMovesTheAttributesForAPriceThatFollowsTheTarget) {
    const Equip source = own({.etype = 1, .lv = 20, .advp = 52, .advlv = 3, .advexp = 10});
    const Equip target = own({.etype = 1, .lv = 45});
    // One coin short of the price for the level 45 target. The same source costs 25000 with a
    // level 10 target.
    holdCoins(1274999);
    show(route::EquipChuancheng{source});
    tap("btn_do");
    EXPECT_THAT(toasts(), Contains("请选择要传承到哪件装备"));
    tap("item_img_main");
    EXPECT_TRUE(isOpen("BagSelect"));
    // No row was ticked, so the dialog returns without a target and has no price to show.
    tap("btn_ok");
    EXPECT_EQ(text("lbl_coins"), "需要金币：--");

    show(route::EquipChuancheng{source, own({.etype = 1, .lv = 10})});
    EXPECT_EQ(text("lbl_coins"), "需要金币：25000 (当前拥有 1274999)");
    show(route::EquipChuancheng{source, target});
    tap("btn_do");
    EXPECT_THAT(toasts(), Contains("传承失败： 金币不足"));
    EXPECT_FALSE(isOpen("EquipChuancheng"));

    holdCoins(1275000);
    forgetRequests();
    show(route::EquipChuancheng{source, target});
    EXPECT_EQ(text("lbl_coins"), "需要金币：1275000 (当前拥有 1275000)");
    tap("btn_do");
    EXPECT_THAT(sent("transAdvp"), ElementsAre(ids(source, "," + toText(target->eid))));
    EXPECT_EQ(std::tuple(now(source)->advp, now(target)->advp, game().user.ucoin), std::tuple(0, 52, 0));
    expectSameAsServer();
}

TEST_F(UpgradesTest, DevouringWarnsOfPreciousPiecesAndBooksWhatComesBack) {
    const Equip artifact = own({.etype = 1, .lv = 30, .advp = 52, .advlv = 1});
    const Equip plain = own({.etype = 2, .lv = 10, .uplv = 1, .luck = 2, .advp = 47, .advlv = 1});
    const Equip precious = own({.etype = 2, .lv = 20, .ismain = 1, .advp = 34047, .advlv = 2, .advexp = 4});
    holdCoins(1000000);
    show(route::EquipTunshi{artifact});
    EXPECT_EQ(text("lbl_exp"), "0/1");
    tap("btn_devour");
    EXPECT_THAT(toasts(), Contains("请选择要吞噬的神器"));

    // The second material brings up the question, and nothing may be devoured before the yes. The
    // ids then travel as one quoted list, as in [900001,"900002,900003"].
    show(route::EquipTunshi{artifact, std::vector{plain, precious}});
    EXPECT_EQ(text("lbl_coins"), "需要金币：900000 (当前拥有 1000000)");
    tap("btn_devour");
    EXPECT_THAT(alert(), ElementsAre("提示", "您吞噬的装备里有双属性神器及套装,是否继续?"));
    tap("btn_yes");
    EXPECT_THAT(sent("upAdvp"),
                ElementsAre(ids(artifact, ",\"" + toText(plain->eid) + "," + toText(precious->eid) + "\"")));
    EXPECT_THAT(toasts(), Contains("获得 2 蓝色套装碎片！"));
    EXPECT_EQ(text("lbl_level"), "Lv.3");
    EXPECT_EQ(text("lbl_exp"), "2/8");
    EXPECT_FALSE(shows("lbl_coins"));
    expectSameAsServer();
}

TEST_F(UpgradesTest, DevouringPricesPassThirtyTwoBitsAndAnEmptyChoiceIsSent) {
    const Equip artifact = own({.etype = 1, .lv = 100, .advp = 14052, .advlv = 1});
    // Both this sum and the price of 5000000000 lie above 4294967295, so an amount cut to 32 bits
    // anywhere on the way would show up in the label or in the remainder.
    holdCoins(6000000000);
    show(route::EquipTunshi{
        artifact, std::vector{own({.etype = 2, .lv = 10, .advp = 47, .advlv = 25, .advexp = 9999})}});
    EXPECT_EQ(text("lbl_exp"), "0/2");
    EXPECT_EQ(text("lbl_coins"), "需要金币：5000000000 (当前拥有 6000000000)");
    tap("btn_devour");
    EXPECT_EQ(game().user.ucoin, 1000000000);

    forgetRequests();
    // Confirming the picker with nothing chosen differs from never opening it: here the request
    // goes out with an empty list and the sandbox refuses it, while an untouched dialog asks for a
    // choice.
    tap("img_material_4");
    tap("btn_ok");
    tap("btn_devour");
    EXPECT_THAT(sent("upAdvp"), ElementsAre(ids(artifact, ",\"\"")));
    EXPECT_THAT(toasts(), Contains(testing::StartsWith("吞噬失败： ")));
    tap("btn_auto");
    // The colon before and the space after the zero make this match a price of exactly 0, not one
    // like 50000.
    EXPECT_THAT(text("lbl_coins"), Not(HasSubstr("：0 ")));
    expectSameAsServer();
}

TEST_F(UpgradesTest, RerollingChangesTheKindsAndKeepsTheValues) {
    // Two pairs of kind and value: kind 26 with 120 and kind 31 with 40. A reroll may change 26
    // and 31, but 120 and 40 must remain.
    const Equip piece = own({.etype = 2, .lv = 40, .star = 2, .pstr = "26|120,31|40"});
    show(route::EquipXilian{piece});
    tap("btn_reroll");
    EXPECT_NE(now(piece)->ptable, piece->ptable);
    EXPECT_THAT(std::map(now(piece)->ptable.begin(), now(piece)->ptable.end()),
                testing::UnorderedElementsAre(testing::Pair(testing::_, 120), testing::Pair(testing::_, 40)));
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("额外获得"))));
    // Called on the dialog directly; its toast of an extra gain is what sets it apart from the
    // plain reroll.
    kit().dialogs.get<EquipXilian>().refine();
    settle();
    EXPECT_THAT(toasts(), Contains(HasSubstr("额外获得")));
    refuse("resetEquip", "不行");
    tap("btn_reroll");
    EXPECT_THAT(toasts(), Contains("洗练失败： 不行"));
    expectSameAsServer();
}

TEST_F(UpgradesTest, EveryOutcomeOfABlessingButARefusalSpendsTheMaterials) {
    holdItem(16, 9);
    holdItem(17, 9);
    show(route::WishSystem{own({.etype = 2, .lv = 50})});
    EXPECT_FALSE(shows("btn_advanced"));
    tap("btn_bless");
    EXPECT_EQ(text("lbl_chance"), "90%");
    EXPECT_EQ(text("lbl_oil"), "7/2");
    expectSameAsServer();

    show(route::WishSystem{own({.etype = 2, .lv = 40, .luck = 8})});
    // Starts from luck 8 with 7 oil and 9 charms. The refusal changes nothing, [3] costs a point
    // of luck, [2] leaves it and [1] adds one. Each outcome but the refusal takes one oil, and an
    // advanced blessing one charm as well, which ends at luck 9 with 3 and 7.
    const std::tuple<bool, const char*, int, const char*, const char*> steps[] = {
        {false, "[0,\"不行\"]", 8, "7/1", "9/1"},
        {false, "[3]", 7, "6/1", "9/1"},
        {true, "[2]", 7, "5/1", "8/1"},
        {true, "[1]", 8, "4/1", "7/1"},
        {false, "[1]", 9, "3/1", "7/1"}};
    for (const auto& [advanced, reply, luck, oil, charms] : steps) {
        replyWith(advanced ? "upLuckH" : "upLuck", reply);
        tap(advanced ? "btn_advanced" : "btn_bless");
        EXPECT_THAT((Texts{text("lbl_luck"), text("lbl_oil"), text("lbl_charm")}),
                    ElementsAre("幸运值：" + toText(luck), oil, charms));
    }
    forgetRequests();
    tap("btn_advanced");
    EXPECT_THAT(toasts(), Contains("幸运值到达上限"));
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(UpgradesTest, ASocketCostsCoinsThenDiamondsUnlessAHammerIsHeld) {
    // Kept from before the first socket, since each currency is spent once: coins for opening it,
    // diamonds for changing it.
    const Amount coins = game().user.ucoin, diamonds = game().user.ug;
    holdItem(item::smallHammer, 0);
    show(route::GemEmbed{own({.etype = 2, .lv = 25})});
    tap("btn_socket");
    EXPECT_THAT(alert(), ElementsAre("装备开孔", "确定消耗50000金币开孔"));
    tap("btn_yes");
    EXPECT_EQ(game().user.ucoin, coins - 50000);
    // The hammer pays for one change without a question. The next tap finds none left and asks for
    // diamonds.
    holdItem(item::smallHammer, 1);
    tap("btn_socket");
    EXPECT_TRUE(shows("消耗小铜锤*1"));
    tap("btn_socket");
    EXPECT_THAT(alert(), ElementsAre("装备换孔", "确定消耗20钻石换孔"));
    tap("btn_yes");
    EXPECT_EQ(game().user.ug, diamonds - 20);
    expectSameAsServer();
}

TEST_F(UpgradesTest, AGemOfTheSocketsKindGoesInAndComesBackOut) {
    const Equip piece = own({.etype = 2, .lv = 40, .sock = 1, .sock1 = 3});
    // Gem 301 is missing from the list because none is held, and 201 because it does not fit this
    // socket, although five are.
    holdItem(301, 0);
    holdItem(302, 1);
    holdItem(201, 5);
    show(route::GemEmbed{piece});
    EXPECT_EQ(text("lbl_kind"), "可镶嵌魔法值宝石");
    tap("btn_choose");
    EXPECT_FALSE(shows(game().tables.getItemName(201)) || shows(game().tables.getItemName(301)));
    tap(game().tables.getItemName(302));
    EXPECT_THAT(sent("onGem"), ElementsAre(ids(piece, ",302")));
    expectSameAsServer();
    tap("卸下");
    EXPECT_EQ(game().items.getItemCount(302), 1);
    expectSameAsServer();
}

TEST_F(UpgradesTest, CombiningStaysOnTheGemUntilTooFewAreLeft) {
    // One upgrade takes three, so one is left and the dialog still shows gem 203.
    holdItem(203, 4);
    show(route::GemUp{203});
    tap("btn_upgrade");
    EXPECT_THAT(toasts(), Contains("升级成功," + game().tables.getItemName(204) + " +1"));
    EXPECT_THAT(text("lbl_cost"), HasSubstr("*3(当前拥有:1)"));
    tap("btn_upgrade");
    EXPECT_THAT(toasts(), Contains(HasSubstr("不足")));
    expectSameAsServer();

    show(route::GemUp{208});
    EXPECT_EQ(text("lbl_next"), "当前宝石为最高等级");
    show(route::GemUp{});
    tap("btn_upgrade");
    EXPECT_THAT(toasts(), Contains("请选择要升级的宝石"));
    holdItem(101, 3);
    tap("img_gem");
    tap("btn_select#1");
    tap("btn_upgrade");
    // The tap with one gem left was sent too, as the second [203]. The tap without a chosen gem
    // sent nothing.
    EXPECT_THAT(sent("upGemRW"), ElementsAre("[203]", "[203]", "[101]"));
}

} // namespace
} // namespace ember
