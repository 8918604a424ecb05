/*
 * Tests the making of equipment: suit pieces forged from an orange piece and fragments, artifacts
 * paid for with reputation, and the question whether to activate a full suit. The fixtures build
 * on one another: ForgingTest starts the account, SuitForgeTest picks an orange weapon and writes
 * a recipe for the suit piece made from it, and WornMaterialTest puts that weapon on first. The
 * sandbox's server keeps its own recipe and stock, so expectSameAsServer() shows whether the
 * client booked the same as the server did.
 */
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/suits.h"
#include "equipment/equipment_test.h"
#include "features/suits/suit_forge.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

class ForgingTest : public EquipmentTest {
protected:
    ForgingTest() { start("late"); }

    void show(const Route auto& route) {
        kit().dialogs.showDialog(route);
        settle();
    }
    // Reads a dialog as it was built, even after it was closed; rowFor() below relies on this.
    Ui dialog(const char* name) { return kit().dialogs.built(name)->root(); }
    Ui firstRow(const char* name, const char* list) { return dialog(name).list(list).row(0); }
};

class SuitForgeTest : public ForgingTest {
protected:
    SuitForgeTest() {
        // Changes the client's recipe only, so a forge that passes the client's check can still be
        // refused by the server.
        client().tables.cfgTz.put(suitId, *Value::parse(R"({"red": "5", "yellow": "3", "blue": "2"})"));
    }

    // Puts the orange piece in by taps and then drops the requests made on the way, so that a test
    // sees only those of its own forge.
    void openWithMaterial() {
        show(route::EquipSuitForge{SuitKind::from(game().tables.cfgEquip[suitId])});
        tap("img_material");
        tap("使 用");
        forgetRequests();
    }
    // at(0) throws when there is no such piece, so a forge that yielded nothing can't pass
    // unnoticed.
    Equip forged() {
        return game()
            .items.piecesWhere([this](const EquipRecord& piece) { return piece.ceid == suitId; })
            .at(0);
    }
    /// The only orange weapon of level 90.
    Equip findOrange() {
        const auto pieces = game().items.piecesWhere([](const EquipRecord& piece) {
            return piece.isOrangeEquip() && piece.lv == 90 && piece.etype == etype::weapon;
        });
        return pieces.at(0);
    }

    // Initialised before the constructor's body but after ForgingTest has started the account
    // whose pieces are searched.
    const Equip orange = findOrange();
    // Must stay declared after orange, from which it is worked out: a ceid of 123 would give 1231.
    const Amount suitId = 10 * orange->ceid.number() + 1;
};

TEST(Recipes, SuitsAreThoseOfTheJobWithinTenLevelsHighestFirst) {
    const Lang lang;
    ConfigData tables(lang);
    // The last row belongs to job 2 and must not show up for job 1, although its level and type
    // are those of the first.
    for (const char* row :
         {R"({"eid": 1, "lv": 40, "etype": 1, "ejob": 1})", R"({"eid": 2, "lv": 45, "etype": 8, "ejob": 1})",
          R"({"eid": 3, "lv": 45, "etype": 2, "ejob": 1})", R"({"eid": 4, "lv": 40, "etype": 1, "ejob": 2})"})
        tables.cfgEquipSuit.push_back(*Value::parse(row));
    const auto idsAt = [&](int level) {
        std::vector<int> ids;
        for (const Value& kind : forgeableSuits(tables, 1, level)) ids.push_back(kind["eid"].integer());
        return ids;
    };
    EXPECT_THAT(idsAt(25), ElementsAre(1));
    EXPECT_THAT(idsAt(34), ElementsAre(1));
    // Level 45 comes into reach at 35, exactly ten below, and not yet at 34. Higher levels go
    // first, and within level 45 etype 2 stands before etype 8, which gives 3, 2, 1.
    EXPECT_THAT(idsAt(35), ElementsAre(3, 2, 1));
}

TEST_F(SuitForgeTest, TheListLeadsToTheCardAndTheForgeAndIsBuiltOnce) {
    const Value& kind = game().tables.cfgEquip[suitId];
    open("EquipSuitSelect");
    const Ui row = firstRow("EquipSuitSelect", "suit_list");
    EXPECT_EQ(row.label("lbl_name").text(), "Lv.90 " + kind["ename"].text());
    EXPECT_EQ(row.label("lbl_main").text(), "伤害 " + kind["p1min"].text() + " - " + kind["p2min"].text());
    EXPECT_EQ(row.label("lbl_yellow").text(), "3");
    tap("img_equip#1");
    EXPECT_TRUE(isOpen("EquipBriefDetail"));
    tap("btn_buy");
    tap("btn_cancel");

    // The level changes between the two openings, yet the rows of the first are kept, and the
    // first button still leads to the Lv.90 suit.
    game().user.ulv = 100;
    open("EquipSuitSelect");
    tap("btn_forge#1");
    EXPECT_EQ(text("lbl_title"), kind["ename"].text() + "打造");
    EXPECT_EQ(text("lbl_result_level"), "Lv.90");
}

TEST_F(SuitForgeTest, ShortFragmentsAndRefusalsChangeNothing) {
    holdItem(item::redFragment, 4);
    openWithMaterial();
    // The need stands before the stock: 5 needed, 4 held. Being one short turns the label red,
    // while blue, with enough held, stays white.
    EXPECT_EQ(text("lbl_red"), "5/4");
    EXPECT_EQ(dialog("EquipSuitForge").label("lbl_red").style().color, color::red);
    EXPECT_EQ(dialog("EquipSuitForge").label("lbl_blue").style().color, color::white);
    tap("btn_suit_forge");
    EXPECT_THAT(toasts(), Contains("合成用碎片数量不足"));
    EXPECT_THAT(commands(), IsEmpty());

    holdItem(item::redFragment, 5);
    tap("btn_suit_forge"); // The server's own recipe asks for more.
    EXPECT_THAT(sent("taoZhuangEquip"), ElementsAre("[" + toText(suitId) + "," + toText(orange->eid) + "]"));
    EXPECT_FALSE(isOpen("EquipDetail"));
    expectSameAsServer();
}

TEST_F(SuitForgeTest, AForgeSpendsThePieceAndTheFragmentsButNeverBelowNothing) {
    openWithMaterial();
    // Driver::tap() leaves the answer outstanding, so the stock can be cut between the client's
    // check and the booking.
    Driver::tap("btn_suit_forge");
    // The recipe takes 2 blue ones and 1 is left, so the booking has to stop at 0 instead of going
    // to -1.
    game().items.setItemCount(item::blueFragment, 1);
    settle();
    EXPECT_THAT(toasts(), Contains("获得新装备：" + getEquipName(game().tables, *forged())));
    EXPECT_EQ(game().items.find(orange->eid), nullptr);
    EXPECT_TRUE(isOpen("EquipDetail"));

    kit().dialogs.closeDialog("EquipDetail");
    // 900 were held before the forge, and 5 are spent.
    EXPECT_EQ(text("lbl_red"), "5/895");
    EXPECT_EQ(text("lbl_blue"), "2/0");
    // The orange piece was used up and the dialog has no material now, so this tap ends in a toast
    // and sends nothing.
    tap("btn_suit_forge");
    wait(1);
    EXPECT_THAT(toasts(), Contains("请放入相应橙装素材"));
    EXPECT_EQ(sent("taoZhuangEquip").size(), 1);
}

class WornMaterialTest : public SuitForgeTest {
protected:
    WornMaterialTest() {
        // These amounts have to agree with what the server takes, because both tests compare the
        // two sides after a granted forge.
        client().tables.cfgTz.put(suitId, *Value::parse(R"({"red": "240", "yellow": "120", "blue": "60"})"));
        // With the material worn, the forge also has to settle what becomes of the slot.
        game().services.get<EquipmentService>().dressEquip(orange, etype::weapon, false);
        settle();
        openWithMaterial();
    }
};

TEST_F(WornMaterialTest, TheNewPieceTakesTheSlotWhenItComesBackWorn) {
    const Amount before = game().user.zhanli;
    tap("btn_suit_forge");
    EXPECT_EQ(worn(etype::weapon), forged());
    EXPECT_GT(game().user.zhanli, before);
    expectSameAsServer();
}

TEST_F(WornMaterialTest, TheSlotIsEmptiedWhenItComesBackInTheBag) {
    // Changed on the server alone. The client still holds the weapon as worn and learns from the
    // answer that the new piece lies in the bag; a slot left as it was would name a piece that is
    // gone.
    player().pieces.at(orange->eid).euser = 0;
    tap("btn_suit_forge");
    EXPECT_EQ(game().items.wornId(hero, etype::weapon), 0);
    expectSameAsServer();
}

TEST_F(ForgingTest, TheActivationQuestionShowsTheCountersAndGivesOneAnswer) {
    User& user = game().user;
    // 9 may be bought and 2 were, which leaves the 7 shown last.
    client().tables.cfgVip.put(user.vip.number(), *Value::parse(R"({"tzbuy": "9"})"));
    user.userSuitActivated = 5;
    user.userSuitFreeActivate = 1;
    user.userSuitBuyActivate = 2;
    Texts answers;
    // Closing comes first and must add nothing to answers. The other two add one entry each, so
    // the list at the end also shows that no button answers twice.
    for (const char* button : {"btn_close", "btn_fight", "btn_activate"}) {
        show(route::EquipSuitActivate{{lifetime, [&] { answers.emplace_back("activate"); }},
                                      {lifetime, [&] { answers.emplace_back("fight"); }},
                                      60,
                                      "鸡蛇套装"});
        EXPECT_EQ(text("lbl_message"), "您身上已装备齐Lv60鸡蛇套装，是否激活？");
        EXPECT_THAT((Texts{text("lbl_activated"), text("lbl_free"), text("lbl_bought"), text("lbl_buyable")}),
                    ElementsAre("5", "1", "2", "7"));
        tap(button);
        EXPECT_FALSE(isOpen("EquipSuitActivate"));
    }
    EXPECT_THAT(answers, ElementsAre("fight", "activate"));
}

using Kind = route::EquipTeshuDazao::Kind;

TEST_F(ForgingTest, ArtifactsCostReputationAndTheOpenerHearsWhatIsLeft) {
    struct Case {
        Kind kind;
        std::string command, title, price;
        Amount left;
        int advp;
    };
    // The cases draw on one stock, so their order matters: 30000 - 2000 = 28000, then 28000 -
    // 10000 = 18000. The second advp holds two properties in one number, 14 * 1000 + 52.
    for (const Case& each : {Case{Kind::Single, "dazaoAdvEquip", "打造新属性神器", "2000", 28000, 52},
                             Case{Kind::Double, "dazaoAdv2Equip", "打造双属性神器", "10000", 18000, 14052}}) {
        // No stock left over can be -1, so this value would show that the opener wasn't told.
        Amount heard = -1;
        show(route::EquipTeshuDazao{each.kind, {lifetime, [&](Amount left) { heard = left; }}});
        EXPECT_EQ(text("lbl_cost"), "打造神器消耗声望:" + each.price);
        tap("btn_forge#1");
        EXPECT_THAT(alert(), ElementsAre(each.title, each.title + "需要消耗" + each.price + "声望"));
        tap("打造");

        // The newest piece stands at the end of the pieces.
        const Equip artifact = game().items.userEquips().rbegin()->second;
        EXPECT_THAT(sent(each.command), ElementsAre("[" + toText(artifact->ceid) + "]"));
        EXPECT_EQ(std::tuple(artifact->lv, artifact->ejob, artifact->ismain, artifact->advp),
                  std::tuple(80, game().user.ujob, 0, each.advp));
        EXPECT_EQ(heard, each.left);
        EXPECT_FALSE(isOpen("EquipTeshuDazao"));
        EXPECT_TRUE(isOpen("EquipDetail"));
        expectSameAsServer();
        kit().dialogs.closeDialog("EquipDetail");
    }
}

TEST_F(ForgingTest, ShortReputationIsLeftToTheServerToRefuse) {
    // One short of the 2000 that the artifact costs. The client still asks its question and sends
    // the request; the refusal arrives as a toast and the dialog stays open.
    holdItem(item::reputation, 1999);
    open("EquipTeshuDazao");
    EXPECT_EQ(text("lbl_reputation"), "我的声望: 1999");
    tap("btn_forge#1");
    tap("打造");
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("不足")));
    EXPECT_TRUE(isOpen("EquipTeshuDazao"));
    expectSameAsServer();
}

TEST_F(ForgingTest, TheArtifactRowsFollowTheKindAndTheLevel) {
    // Each call goes through a full opening and cancels it again, so the next one can show how far
    // the rows are kept or replaced.
    const auto rowFor = [this](Kind kind, int level) {
        game().user.ulv = level;
        show(route::EquipTeshuDazao{kind});
        tap("btn_cancel");
        return firstRow("EquipTeshuDazao", "artifact_list");
    };
    const auto line = [this](int id) {
        return game().tables.getPropStr(id, game().tables.prop(id).artifactValue);
    };
    // 79 counts as the tens of 70, and 80 starts the next.
    const Ui single = rowFor(Kind::Single, 79);
    EXPECT_THAT(single.label("lbl_name").text(), HasSubstr("Lv.70 "));
    EXPECT_EQ(single.label("lbl_artifact").text(), line(52));
    EXPECT_FALSE(single.has("mark_flames"));
    // Compares the nodes themselves: with the same kind and level the rows are kept. This has to
    // happen before level 80 is shown, which changes them.
    EXPECT_EQ(&rowFor(Kind::Single, 79).root(), &single.root());
    EXPECT_THAT(rowFor(Kind::Single, 80).label("lbl_name").text(), HasSubstr("Lv.80 "));

    const Ui twofold = rowFor(Kind::Double, 80);
    // A double artifact shows both properties, 52 on the first line and 14 on the second.
    EXPECT_EQ(twofold.label("lbl_artifact").text(), line(52) + "\n" + line(14));
    EXPECT_TRUE(twofold.has("mark_flames"));
    // Four openings have passed by now, so new rows replace the old ones and aren't added to them.
    EXPECT_EQ(dialog("EquipTeshuDazao").list("artifact_list").rowCount(), 8);
}

} // namespace
} // namespace ember
