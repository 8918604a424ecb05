/*
 * Checks how pieces are smelted into forge points and how new ones are forged from materials. Many
 * tests queue a canned reply before the tap, because the server does not know their pieces or must
 * answer in a set way. Others let the test server do the sums and then compare its books with the
 * client's. The smelt request waits for the fire effect, so tests let time pass unless they switch
 * the effects off.
 */
#include "contracts/furnace.h"

#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/wire.h"
#include "support/client_test.h"

namespace ember {
namespace {

using sandbox::Json;
using testing::SizeIs;

class FurnaceTest : public ClientTest {
protected:
    void SetUp() override { start("late"); }

    void openWith(std::vector<Equip> pieces) {
        kit().screens.switchTo(route::EquipRonglian{std::move(pieces)});
        settle();
        // Drops the requests made by opening the screen, so that a test sees those of the smelt
        // alone.
        forgetRequests();
    }
    /// A piece that only the client knows, made like the hero's weapon.
    Equip spare(EquipId eid, int quality = star::white, int suit = 0) {
        const EquipRecord& like = *game().items.worn(hero, etype::weapon);
        const auto piece = std::make_shared<EquipRecord>(
            EquipRecord{.eid = eid, .ceid = like.ceid, .etype = 1, .lv = 1, .star = quality, .ismain = suit});
        // The server has no such piece, so a test that smelts it has to queue the answer itself.
        game().items.addEquipToBag(piece, false);
        return piece;
    }
    std::string record(EquipId eid, int kind, int advp = 0) {
        // The ceid comes from what the hero wears of that kind, so records must be built before a
        // test empties the slot.
        return Json{{"eid", eid},    {"ceid", game().items.worn(hero, kind)->ceid.number()},
                    {"etype", kind}, {"ejob", game().user.ujob},
                    {"lv", 60},      {"star", 4},
                    {"advp", advp},  {"score", 9'000'000}}
            .dump();
    }
    void smeltAndWait() {
        tap("btn_ronglian");
        // The request leaves after the fire has burnt, so with the effects on the tap alone is not
        // enough.
        wait(1.3);
    }
    void hold(Amount first, Amount second, Amount third) {
        for (const auto& [itemid, count] : {std::pair{61, first}, {62, second}, {63, third}})
            holdItem(itemid, count);
    }
    void expectBooksAgree() {
        EXPECT_EQ(game().user.ronglian, player().forgepoint);
        EXPECT_EQ(game().user.ug, player().ug);
        // Equal counts, together with each of the server's pieces being found below, mean that
        // both sides hold the same ids.
        EXPECT_EQ(game().items.userEquips().size(), player().pieces.size());
        for (const auto& [eid, piece] : player().pieces) EXPECT_TRUE(game().items.find(eid)) << eid;
        for (const auto& [id, count] : player().items) EXPECT_EQ(game().items.getItemCount(id), count) << id;
    }
};

TEST_F(FurnaceTest, SmeltsItsOwnPickAndFetchesOnlyStaleInformation) {
    player().forgepoint = 600;
    open("EquipRonglian");
    EXPECT_THAT(commands(), ElementsAre("getForgeInfonew", "getForgeEquip"));
    EXPECT_EQ(text("lbl_forgepoint"), "600");
    const auto picked = game().items.userEquips().size();
    // The second value is the gain: 600 points and 37 make 637.
    replyWith("delEquipnew", "[1,37,[],0,0,0,0,0,0]");
    smeltAndWait();
    EXPECT_LT(game().items.userEquips().size(), picked);
    EXPECT_THAT(toasts(), Contains("成功！获得 37 点熔炼值！"));
    EXPECT_EQ(text("lbl_forgepoint"), "637");
    EXPECT_EQ(game().user.ronglian, 637);

    EXPECT_THAT(sent("getForgeInfonew"), SizeIs(1));
    // After a minute the forge information counts as stale, so the second opening asks for it
    // again.
    wait(61);
    open("EquipRonglian");
    EXPECT_THAT(sent("getForgeInfonew"), SizeIs(2));
}

TEST_F(FurnaceTest, SendsTheConfirmedPiecesOnceAndRemovesExactlyThem) {
    openWith({spare(1), spare(2), spare(3)});
    tap("slot_2");
    // The points come as text and an empty object stands where other replies have a list; both
    // must be read without a failure toast.
    replyWith("delEquipnew", R"([1,"4",{},0,0,0,0,0,0])");
    tap("btn_ronglian");
    EXPECT_TRUE(shows("fire"));
    // While the fire burns, neither this tap, nor another smelt, nor a new set of pieces may
    // change what is sent: 1 and 3, once.
    tap("slot_1");
    tap("btn_ronglian");
    openWith({spare(4)});
    tap("btn_ronglian");
    EXPECT_THAT(sent("delEquipnew"), IsEmpty());
    wait(3);
    EXPECT_THAT(sent("delEquipnew"), ElementsAre(R"(["1,3",false])"));
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("失败"))));
    EXPECT_FALSE(game().items.find(1) || game().items.find(3));
    EXPECT_TRUE(game().items.find(2) && game().items.find(4));
}

TEST_F(FurnaceTest, AsksBeforePreciousPieces) {
    const Equip orange = spare(1, star::orange), suit = spare(2, star::orange, 1);
    // The suit piece is orange too, yet alone it is named just as a suit. Both names appear when a
    // plain orange piece lies beside it.
    const std::pair<std::vector<Equip>, std::string> cases[] = {
        {{orange}, "橙色装备"}, {{suit}, "套装"}, {{orange, suit}, "橙色装备和套装"}};
    for (const auto& [pieces, named] : cases) {
        openWith(pieces);
        smeltAndWait();
        EXPECT_THAT(alert(), ElementsAre("熔炼确认", "即将被熔炼的装备中含有" + named + "，是否继续？"));
        EXPECT_THAT(sent("delEquipnew"), IsEmpty());
        kit().alerts.closeAlert();
    }
}

TEST_F(FurnaceTest, AFailedSmeltKeepsThePiecesAndCanBeRepeated) {
    openWith({spare(1)});
    // Without effects the request leaves on the tap itself, so the attempts below need no wait.
    tap("chk_effects");
    // Three attempts fail in different ways: a lost reply, one that does not fit, and a refusal.
    // The piece must outlast them all.
    wire().drop("delEquipnew");
    tap("btn_ronglian");
    kit().alerts.closeAlert();
    // A reply that does not fit books nothing and lets the player try again.
    replyWith("delEquipnew", "[1]");
    tap("btn_ronglian");
    EXPECT_THAT(toasts(), ElementsAre("服务器错误"));
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("does not fit")));
    refuse("delEquipnew", "炉火已熄");
    tap("btn_ronglian");
    EXPECT_THAT(toasts(), Contains("熔炼失败:炉火已熄"));
    EXPECT_THAT(sent("delEquipnew"), SizeIs(3));
    EXPECT_FALSE(shows("fire"));
    EXPECT_TRUE(game().items.find(1));
    // This tap takes the piece out of its slot, so nothing is left to smelt.
    tap("slot_1");
    tap("btn_ronglian");
    EXPECT_THAT(toasts(), Contains("请选择熔炼装备！"));
}

TEST_F(FurnaceTest, BooksByProductsAndOffersTheLatestBetterPiece) {
    openWith({spare(1)});
    const auto before = game().items.userItems();
    const std::string recast = "[[0," + record(7, 1) + "],[0," + record(8, 2) + "]]";
    // With both slots empty, either new piece could be worn; the later one in the reply, the
    // helmet, is the one offered.
    for (const int slot : {1, 2}) game().items.setWorn(hero, slot, 0);
    replyWith("delEquipnew", "[1,2," + recast + R"(,"3",4,5,6,7,8])");
    smeltAndWait();
    // The last six values go to these items in this order: 3 gains 3, given as text, then 51 gains
    // 4, and so on up to 16, which gains 8.
    for (const auto& [id, gain] : std::map<int, int>{{3, 3}, {51, 4}, {52, 5}, {53, 6}, {4, 7}, {16, 8}})
        EXPECT_EQ(game().items.userItems().at(id), before.at(id) + gain) << id;
    EXPECT_THAT(text("lbl_message"), HasSubstr("头盔"));
    EXPECT_FALSE(shows("mark_level"));
    tap("btn_cancel");
    EXPECT_TRUE(shows("mark_level")) << "the next pieces are in the slots";
}

TEST_F(FurnaceTest, AGuidedSmeltAsksNothingAndMarksWhatItBrings) {
    // While guiding, an orange piece raises no question, the request carries true, and the new
    // piece is marked instead of offered.
    game().user.isGuiding = true;
    openWith({spare(1, star::orange)});
    replyWith("delEquipnew", "[1,2,[[0," + record(7, 1) + "]],0,0,0,0,0,0]");
    game().items.setWorn(hero, 1, 0);
    EXPECT_FALSE(game().services.get<FurnaceService>().isGuidedSmeltDone());
    smeltAndWait();
    EXPECT_THAT(sent("delEquipnew"), ElementsAre(R"(["1",true])"));
    EXPECT_TRUE(game().services.get<FurnaceService>().isGuidedSmeltDone());
    EXPECT_TRUE(game().items.find(7)->isguiding);
    EXPECT_FALSE(isOpen("NewEquipWarm"));
}

TEST_F(FurnaceTest, AForgeOfferOfAKindThatTheTablesLackIsShownWithoutIt) {
    kit().dialogs.showDialog(
        route::EquipRonglianBriefDetail{readEquip(*Value::parse(R"({"eid":7,"ceid":0})"))});
    settle();
    EXPECT_TRUE(isOpen("EquipRonglianBriefDetail"));
    EXPECT_FALSE(shows("lbl_error"));
    EXPECT_THAT(problems(), Contains("error: cfg_equip has no row 0"));
}

TEST_F(FurnaceTest, ForgingNeedsTheLevelAndTheOffers) {
    refuse("getForgeInfonew", "稍后再试");
    open("EquipRonglian");
    tap("btn_forge");
    EXPECT_THAT(toasts(), Contains("请退出界面,重新刷新"));
    // One level below the limit of 30, so the dialog must not stay open.
    game().user.ulv = 29;
    open("EquipRonglianDazao");
    EXPECT_THAT(toasts(), Contains("人物达到30级时开启普通打造"));
    EXPECT_FALSE(isOpen("EquipRonglianDazao") || shows("Panel_23"));
}

TEST_F(FurnaceTest, TheMaterialsHeldDecideBetweenRequestingAndForging) {
    // The labels read needed/held: with one of item 61, "(2/1)" is one short, so the button offers
    // a request instead of forging.
    hold(1, 7, 7);
    replyWith("getForgeEquip", "[1,[" + record(7, 1, 12) + "," + record(8, 2) + "]]");
    open("EquipRonglianDazao");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"(2/1)", "(1/7)", "一键请求"}));
    EXPECT_FALSE(shows("need_3"));
    replyWith("oneKeyRequest", "[1]");
    tap("btn_action");
    EXPECT_THAT(sent("oneKeyRequest"), ElementsAre("[8]"));

    hold(7, 7, 7);
    tap("pnl_artifact");
    EXPECT_EQ(text("btn_action"), "打造");
    refuse("dazaoEquip", "背包已满");
    tap("btn_action");
    EXPECT_THAT(toasts(), Contains("失败： 背包已满"));
    // The reply's counts come off the 7 held of each: 61 loses 9 and stops at 0, 62 keeps 7, and
    // 63 is left with 5.
    replyWith("dazaoEquip", R"([1,[{"itemid":61,"count":9},{"itemid":63,"count":2}],)" + record(9, 1) + "]");
    tap("btn_action");
    EXPECT_THAT(sent("dazaoEquip"), ElementsAre("[7]", "[7]"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"(7/0)", "(7/7)", "(7/5)"}));
    tap("pnl_artifact");
    EXPECT_THAT(text("pnl_props"), HasSubstr("伤害"));
    EXPECT_FALSE(shows("btn_buy"));
}

TEST_F(FurnaceTest, MakesRerollsAndForgesAtTheServersPrices) {
    player().forgepoint = 600;
    open("EquipRonglianDazao");
    tap("btn_material");
    // Needed/held again: the first material took 500 of the 600 points, and the 100 left cannot
    // pay for another.
    EXPECT_EQ(text("lbl_points"), "500/100");
    tap("btn_material");
    EXPECT_THAT(toasts(), Contains("熔炼值不足"));
    tap("pnl_artifact");
    tap("btn_reroll");
    EXPECT_THAT(alert(), ElementsAre("刷新", "是否用200钻石进行刷新？"));
    tap("确定");
    EXPECT_THAT(sent("randEquip"), ElementsAre("[2]"));
    tap("btn_action");
    EXPECT_THAT(toasts(), Contains(HasSubstr("获得新装备:")));
    tap("btn_close");
    EXPECT_EQ(text("lbl_forgepoint"), "100");
    expectBooksAgree();
}

TEST_F(FurnaceTest, ExchangesWithOtherPlayers) {
    hold(0, 30, 0);
    open("EquipRonglianDazao");
    tap("pnl_artifact");
    tap("btn_requests");
    tap("btn_tab_2");
    tap("btn_exchange#1");
    EXPECT_THAT(sent("requireList"), ElementsAre("[61]", "[63]", "[63]"));
    // One of the 30 held goes to the other player. One of another material comes back, which is
    // why the label below ends in "/1)".
    EXPECT_EQ(text("lbl_mine_count"), "29");
    tap("btn_close");
    EXPECT_EQ(text("lbl_own_count"), "29");
    EXPECT_THAT(text("lbl_need"), HasSubstr("/1)"));
    expectBooksAgree();

    tap("btn_action");
    tap("btn_record");
    EXPECT_THAT(texts(), Contains(HasSubstr("交换给你了1个")));
}

} // namespace
} // namespace ember
