/*
 * Tests the list from which pieces of equipment are picked: for wearing, for the furnace, for
 * inheriting, for devouring and for a suit. A test fills the store, opens the list through the bag
 * service, reads rows and tick boxes, taps, and compares the journal with the choice expected.
 * Most pieces carry their id as their score, so the scores read from the rows tell which pieces
 * are listed and in what order. The automatic choices, which open no list, are checked as well,
 * and so is the header with the worn piece.
 */
#include "bag/bag_test.h"
#include "contracts/game_parts.h"
#include "engine/widgets/scroll_view.h"
#include "kit/view.h"
#include "model/user.h"

namespace ember {
namespace {

using namespace etype;

class PickerTest : public BagTest {
protected:
    void SetUp() override { startEmpty(); }

    /// A piece whose score is its id, unless it has one.
    Equip add(EquipRecord record) {
        // A piece without a kind becomes a bracer, so a test names the kind just where it matters.
        if (record.etype == 0) record.etype = bracer;
        if (record.score == 0) record.score = static_cast<double>(record.eid);
        return own(std::move(record));
    }
    void openToWear(EquipId current, int slot, int job = heroJob) {
        // The callback stands for whoever asked for a piece. It is bound to the fixture's lifetime
        // and writes the choice among the neighbours' lines.
        bag().doOpenSelectEquip(current, slot, job, {lifetime, [this](Equip piece, int to, bool held) {
                                                         journal.push_back("wear " + toText(piece->eid) +
                                                                           " in " + toText(to) +
                                                                           (held ? " for another" : ""));
                                                     }});
        settle();
    }

    ListView& list() { return dynamic_cast<ListView&>(*widget("equip_list").node); }
    Ui row(std::size_t index) { return list().row(index); }
    /// The scores of the rows.
    std::vector<int> listed() {
        const std::string before = "装备评分 ";
        std::vector<int> scores;
        for (std::size_t index = 0; index < list().rowCount(); ++index) {
            const std::string header = row(index).rich("pnl_main_props").text();
            // std::stoi stops at the first character after the digits, so text behind the score
            // does no harm.
            scores.push_back(std::stoi(header.substr(header.find(before) + before.size())));
        }
        return scores;
    }
    void tapRow(std::size_t index, const char* part = "chk_box") {
        // A row may lie outside the visible part of the list, where a touch would miss it, so it
        // is scrolled into view before its position is read.
        list().reveal(list().row(index));
        touch(row(index).node(part).worldBox().center());
        settle();
    }
    /// A letter a row: ticked, open, or without a box.
    std::string ticks() {
        std::string letters;
        for (std::size_t index = 0; index < list().rowCount(); ++index) {
            const CheckBox& box = row(index).check("chk_box");
            // Visibility is asked first: a hidden box counts as none, whatever its state.
            letters += !box.isVisible() ? '-' : box.isSelected() ? 'x' : 'o';
        }
        return letters;
    }
};

TEST_F(PickerTest, OffersTheUnwornPiecesOfTheSlotAndJobBestFirst) {
    // Piece 5 is the one being replaced. Just 1 and 9 may be offered: 20 and 21 are not of the
    // hero's job, 22 is worn and 23 is a ring.
    add({.eid = 5, .ejob = heroJob, .euser = 2});
    add({.eid = 1, .ejob = heroJob, .lv = 20});
    add({.eid = 9, .ejob = heroJob, .lv = 21});
    add({.eid = 20, .ejob = 0});
    add({.eid = 21, .ejob = 1});
    add({.eid = 22, .ejob = heroJob, .euser = 1});
    add({.eid = 23, .etype = ring, .ejob = heroJob});
    game().user.ulv = 14;
    openToWear(5, 9);
    // Piece 9 is listed although level 14 is too low for it; the refusal comes with the tap, and
    // at 15 it goes through.
    EXPECT_THAT(listed(), ElementsAre(9, 1));
    EXPECT_EQ(picture("img_thebest"), "res/ui/images2/img_126.png");
    EXPECT_FALSE(shows("btn_ok"));

    tapRow(0, "btn_sell");
    EXPECT_THAT(told(), ElementsAre("无法穿比自己等级高10级的装备"));
    game().user.ulv = 15;
    tapRow(0, "btn_sell");
    EXPECT_FALSE(isOpen("BagSelect"));

    // The score of the worn piece, 22, beats the 9 at the top of the list, so no row is marked as
    // best.
    openToWear(22, 6);
    EXPECT_FALSE(shows("img_thebest")) << "the worn piece is better";
    openToWear(0, 6);
    EXPECT_FALSE(shows("pnl_head"));
    tapRow(1, "btn_sell");
    // The first choice replaces piece 5, the second had no current piece; the end of the first
    // line tells them apart.
    EXPECT_THAT(calls(), ElementsAre("wear 9 in 9 for another", "wear 1 in 6"));
}

TEST_F(PickerTest, APieceTakenOffIsOfferedToTheOthers) {
    // The partner has the hero's job, so what one of them takes off may suit the other.
    hire(50, heroJob);
    add({.eid = 1, .etype = belt, .ejob = heroJob, .euser = 1});
    add({.eid = 2, .etype = boots, .ejob = heroJob, .euser = 50, .euser2 = 1});
    openToWear(1, belt);
    EXPECT_TRUE(shows("lbl_message"));
    tap("btn_dis");
    openToWear(2, boots);
    tap("btn_dis");
    // The null piece clears the slot, and then the other one gets the mark: the partner for the
    // hero's belt, the hero for the partner's boots.
    EXPECT_THAT(calls(),
                ElementsAre("dress none 3 0", "mark partner 50 3", "partner wears none 4 0", "mark hero 4"));
    EXPECT_FALSE(isOpen("BagSelect"));
}

TEST_F(PickerTest, TicksUpToSixUnlockedPiecesForTheFurnace) {
    add({.eid = 8, .star = 1, .islock = true});
    // A higher id has a lower level here, from 9 down to 3, so weakest first gives 7 to 1. The
    // locked piece follows; the artifact, the one with a gem and the worn one are left out.
    for (int eid = 1; eid <= 7; ++eid) add({.eid = eid, .lv = 10 - eid});
    add({.eid = 20, .advp = 13});
    add({.eid = 21, .gemstr = "101"});
    add({.eid = 22, .euser = 1});
    bag().doOpenRonglianEquip();
    EXPECT_THAT(listed(), ElementsAre(7, 6, 5, 4, 3, 2, 1, 8));
    EXPECT_EQ(row(0).label("lbl_hint").text(), "可提供2熔炼值");
    EXPECT_EQ(row(7).label("lbl_hint").text(), "装备已锁定");

    tapRow(7, "item_img");
    EXPECT_EQ(ticks(), "ooooooo-");
    for (std::size_t index = 0; index < 7; ++index) tapRow(index, "item_img");
    // With six ticked, the seventh row loses its box and its tap does nothing.
    EXPECT_EQ(ticks(), "xxxxxx--");
    tapRow(2);
    // Unticking one gives the seventh row its box back.
    EXPECT_EQ(ticks(), "xxoxxxo-");
    tap("btn_ok");
    // Rows 0, 1, 3, 4 and 5 are ticked, which are 7, 6, 4, 3 and 2; they are handed on by rising
    // id.
    EXPECT_THAT(calls(), ElementsAre("EquipRonglian [2,3,4,6,7]"));
}

TEST_F(PickerTest, InheritsOntoOnePieceEvenOneThatTheFurnaceHadLockedOut) {
    const Equip source = add({.eid = 30, .advp = 13});
    add({.eid = 1, .euser = 51});
    add({.eid = 2, .euser = 2});
    add({.eid = 3, .euser = 50});
    add({.eid = 4, .euser = 1});
    add({.eid = 5, .islock = true});
    add({.eid = 20, .advp = 13});
    add({.eid = 21, .etype = ring});
    // Opened and closed first, because the furnace takes the box from a locked piece; nothing of
    // that may remain for the list opened next.
    bag().doOpenRonglianEquip();
    touch({4, 4});
    EXPECT_FALSE(isOpen("BagSelect"));

    bag().doOpenChuanchengEquip(source);
    // The hero's piece leads, then those of 2, 50 and 51, and the unworn one comes last, although
    // its score is the highest.
    EXPECT_THAT(listed(), ElementsAre(4, 2, 3, 1, 5));
    EXPECT_EQ(row(1).image("img_thebest").picture(), "res/ui/images2/img_73.png");
    EXPECT_EQ(row(2).image("img_thebest").picture(), "res/ui/images2/img_74.png");
    EXPECT_FALSE(shows("btn_dis"));
    tapRow(4);
    tapRow(0, "item_img");
    // A single target is allowed: once row 4 is ticked the others lose their boxes, and the tap on
    // row 0 changes nothing.
    EXPECT_EQ(ticks(), "----x");
    tap("btn_ok");
    bag().doOpenChuanchengEquip(source);
    tap("btn_ok");
    // The second list starts without a tick, and confirming it hands on no target.
    EXPECT_THAT(calls(), ElementsAre("EquipChuancheng 30 5", "EquipChuancheng 30 none"));
}

TEST_F(PickerTest, DevoursOtherFreeArtifacts) {
    const Equip devourer = add({.eid = 30, .advp = 13});
    add({.eid = 1, .lv = 20, .star = 4, .advp = 13});
    add({.eid = 2, .lv = 10, .star = 4, .advp = 13});
    add({.eid = 3, .star = 3, .islock = true, .advp = 13});
    add({.eid = 20});
    add({.eid = 21, .euser = 1, .advp = 13});
    add({.eid = 22, .advp = 13, .gemstr = "101"});
    // The choice made by itself leaves out the locked piece 3, which the list below shows without
    // a box. Both leave out the devourer, the worn piece and the one with a gem.
    EXPECT_EQ(equipToString(bag().pickForDevouring(devourer)), "2,1");
    bag().doOpenTunshi(devourer);
    EXPECT_THAT(listed(), ElementsAre(3, 2, 1));
    tapRow(2);
    EXPECT_EQ(ticks(), "-ox");
    tap("btn_ok");
    EXPECT_THAT(calls(), ElementsAre("EquipTunshi 30 1"));
}

TEST_F(PickerTest, ChoosesTheSixWeakestByItself) {
    EXPECT_THAT(bag().pickForSmelting(), IsEmpty());
    add({.eid = 1, .ismain = 1});
    add({.eid = 2, .star = 3, .isguiding = true});
    add({.eid = 3, .lv = 20});
    add({.eid = 4, .lv = 10});
    add({.eid = 5, .islock = true});
    // Fewer stars go first, then the lower level; piece 1 comes last for its ismain, in spite of
    // having no star. The locked one is skipped.
    EXPECT_EQ(equipToString(bag().pickForSmelting()), "4,3,2,1");
    for (int eid = 6; eid <= 9; ++eid) add({.eid = eid, .lv = eid * 5, .star = 1});
    // The four new ones have one star and push out 2 with its three stars and the main piece 1.
    EXPECT_EQ(equipToString(bag().pickForSmelting()), "4,3,6,7,8,9");
    game().user.isGuiding = true;
    // While the player is being guided, the piece marked for the guide is the whole choice.
    EXPECT_EQ(equipToString(bag().pickForSmelting()), "2");
    EXPECT_FALSE(isOpen("BagSelect"));
}

TEST_F(PickerTest, OffersTheOrangePiecesOfASuitWhateverThePlayersLevel) {
    constexpr int orangeBelt = 32106;
    // The one that fits, even though it is worn. The others each miss one condition: 2 has three
    // stars, 3 is of level 50, and 4 gets another ceid from make().
    add({.eid = 1, .ceid = orangeBelt, .etype = belt, .euser = 1, .lv = 60, .star = 4});
    add({.eid = 2, .ceid = orangeBelt, .etype = belt, .lv = 60, .star = 3});
    add({.eid = 3, .ceid = orangeBelt, .etype = belt, .lv = 50, .star = 4});
    add({.eid = 4, .etype = belt, .lv = 60, .star = 4});
    Equip chosen;
    // The suit piece asked for is the belt's ceid with a digit added: 10 * 32106 + 1 = 321061.
    bag().doOpenMakeSuitOrange(10 * orangeBelt + 1, 60,
                               {lifetime, [&chosen](Equip piece) { chosen = std::move(piece); }});
    EXPECT_THAT(listed(), ElementsAre(1));
    tap("使 用");
    EXPECT_EQ(chosen, items().find(1));
}

TEST_F(PickerTest, HoldsItsListStillForAGuide) {
    // Nine rows are more than the list can show at once; with fewer there would be nothing to
    // scroll.
    for (int eid = 1; eid <= 9; ++eid) add({.eid = eid, .ejob = heroJob});
    openToWear(0, bracer);
    const auto scrolls = [this] {
        drag({320, 400}, {320, 700});
        return list().offset().y > 0;
    };
    // The guide gets weak references to the best row and its button, so they have to be locked
    // before use.
    EXPECT_EQ(bag().getBestOne().lock().get(), &list().row(0));
    EXPECT_TRUE(bag().getFirstEquipButton().lock()->isWithin(list().row(0)));
    EXPECT_FALSE(scrolls());
    // Gives the list back its scrolling after the guide.
    bag().resetList();
    EXPECT_TRUE(scrolls());
}

// Stands apart from PickerTest because it needs the ready-made equipment of another account, which
// startEmpty() would leave out.
class WornHeaderTest : public BagTest {};

TEST_F(WornHeaderTest, TheWornPieceShowsWholeAboveTheList) {
    start("late");
    const EquipId weapon = game().items.wornId(hero, etype::weapon);
    bag().doOpenSelectEquip(weapon, etype::weapon, game().user.ujob, {lifetime, [](Equip, int, bool) {}});
    settle();
    const Ui header = Ui(kit().dialogs.built("BagSelect")->root()).in("pnl_head");
    const std::string body = header.rich("pnl_equip_props").text();
    EXPECT_THAT(body, HasSubstr("套装,已装备")) << "the ready-made weapon is a suit piece";
    EXPECT_THAT(body, HasSubstr("星神器"));
    EXPECT_EQ(header.scroll("scv_head").size().height, header.node("bag_item_select").size().height)
        << "nothing of it is scrolled out of sight";
    EXPECT_GT(widget("equip_list").box.height, 100) << "the list keeps room below";
}

} // namespace
} // namespace ember
