/*
 * Draws pieces, items, medals and players into one cell and descriptions into one rich text, then
 * reads the resulting nodes back. SetUp attaches both to the scene, which owns them, and the tests
 * reach them through slot and tip. A test draws into the same panel several times, so its expected
 * lists also prove that the marks of the earlier drawing are gone.
 */
#include "kit/slots.h"
#include "bag/bag_test.h"
#include "contracts/game_parts.h"
#include "kit/tooltips.h"
#include "model/user.h"

namespace ember {
namespace {

using namespace etype;

class SlotsTest : public BagTest {
protected:
    // The game is started before the two nodes are attached to its scene, and slot points at a
    // panel inside the loaded cell layout, not at the cell itself.
    void SetUp() override {
        startEmpty();
        Node& cell = engine().stage.scene().attach(engine().layouts.load("res/ui/bag-item.json"), 20);
        cell.setPosition({200, 200});
        slot = &Ui(cell).panel("item_img");
        tip = &engine().stage.scene().attach(std::make_shared<RichText>(engine().stage), 20);
        tip->setWidth(500);
        tip->setPosition({40, 900});
    }

    /// Each mark's text, or else its picture's name.
    Texts marks() const {
        Texts found;
        // Looks at direct children with the mark_ prefix, so the item picture and the gems nested
        // inside mark_sockets do not show up.
        for (const auto& child : slot->children()) {
            if (!child->name().starts_with("mark_")) continue;
            const auto* label = dynamic_cast<const Label*>(child.get());
            const auto* image = dynamic_cast<const Image*>(child.get());
            // A picture path is cut after its last slash, so "res/ui/images/img_157.png" becomes
            // "img_157.png". Without a slash rfind gives npos, and npos + 1 wraps to 0, which
            // keeps the whole name.
            found.push_back(label   ? label->text()
                            : image ? image->picture().substr(image->picture().rfind('/') + 1)
                                    : child->name());
        }
        return found;
    }
    // Returns all the marks now on the slot, not just the added ones, so leftovers from an earlier
    // drawing would show.
    Texts draw(const Equip& piece, const EquipLook& look = {}) {
        game().slots.setEquipImg(*slot, piece, look);
        return marks();
    }
    Color colorOf(const std::string& start) const {
        for (const auto& run : tip->runs()) {
            if (run.text.starts_with(start)) return run.style.color;
        }
        // A missing line has to fail the test, as a default colour could satisfy an EXPECT_NE.
        throw Error("no run " + start);
    }

    // Plain pointers into nodes that the scene owns; they must not be used once the scene has
    // dropped them.
    Panel* slot = nullptr;
    RichText* tip = nullptr;
};

using testing::UnorderedElementsAre;

TEST_F(SlotsTest, MarksFollowThePieceAndGoWithIt) {
    const Equip piece = make({.etype = ring,
                              .lv = 6,
                              .star = 2,
                              .uplv = 3,
                              .islock = true,
                              .advp = 14013,
                              .sock = 3,
                              .gemstr = "0,305,112"});
    // Drawn twice on purpose: the unordered match still counts elements, so a second drawing that
    // added marks instead of replacing them would fail.
    draw(piece);
    EXPECT_THAT(draw(piece), UnorderedElementsAre("Lv10", "+3", "img_157.png", "mark_glow", "mark_flames",
                                                  "mark_sockets"));
    EXPECT_EQ(slot->picture(), "res/ui/images/img_38.png");
    Texts gems;
    // There is one child for each of the three sockets. The 0 in gemstr leaves its socket without
    // a child, which is listed as an empty string, so positions are checked too.
    for (const auto& socket : slot->find("mark_sockets")->children())
        gems.push_back(socket->children().empty() ? ""
                                                  : dynamic_cast<Image&>(*socket->children()[0]).picture());
    EXPECT_THAT(gems, ElementsAre("", "res/ui/icon/icon_31.png", "res/ui/icon/icon_29.png"));

    // The lock, the +3, the flames and the sockets of the ring must vanish. An advp of 13 brings
    // no flames, while 14013 above did.
    EXPECT_THAT(draw(make({.etype = belt, .star = 2, .advp = 13, .ismain = 1})),
                UnorderedElementsAre("Lv5", "mark_glow"));
    EXPECT_EQ(slot->picture(), "res/ui/images/img_41.png");
    // In shop mode an uplv of 2 adds no "+2" mark.
    EXPECT_THAT(draw(make({.etype = belt, .star = 9, .uplv = 2}), {SlotMode::Shop}),
                UnorderedElementsAre("Lv5", "img_298.png", "mark_glow"));
    EXPECT_EQ(slot->picture(), "res/ui/images/img_40.png");
    EXPECT_THAT(draw(make({.etype = weapon}), {SlotMode::TaskGrow}), ElementsAre("旅人长剑"));

    // Puts a full set of marks back, so that the empty list after the silhouettes proves they were
    // cleared.
    draw(piece);
    for (const auto& [number, outline] : {std::pair{1, 208}, {8, 207}, {9, 213}, {10, 214}}) {
        Slots::setSilhouette(*slot, number);
        EXPECT_EQ(picture("item"), "res/ui/button/btn_" + toText(outline) + ".png");
    }
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_EQ(slot->picture(), "res/ui/images/img_36.png");
}

TEST_F(SlotsTest, ShowsWhetherAPieceIsOfUse) {
    const Equip worn = own({.eid = 1, .etype = belt, .ejob = heroJob, .euser = 1, .score = 100});
    const auto belted = [](int job, double score) {
        return make({.etype = belt, .ejob = job, .score = score});
    };
    // The level text is switched off, so the lists below hold nothing but the verdict on the
    // piece.
    const EquipLook inBag{.compare = true, .markJob = true, .showLevel = false};
    EquipLook inShop = inBag;
    inShop.mode = SlotMode::Shop;

    // An equal score counts as no improvement: 100 against the worn 100 gets the mark, 101 does
    // not. In the shop a better piece gets a mark of its own.
    EXPECT_THAT(draw(belted(heroJob, 100), inBag), ElementsAre("img_280.png"));
    EXPECT_THAT(draw(belted(heroJob, 101), inBag), IsEmpty());
    EXPECT_THAT(draw(belted(heroJob, 101), inShop), ElementsAre("img_279.png"));
    // The worn piece is not held against itself, though its score ties with the one in its place.
    EXPECT_THAT(draw(worn, inBag), IsEmpty());
    // A piece with job 0 gets no mark, even with 5 points against 100.
    EXPECT_THAT(draw(belted(0, 5), inBag), IsEmpty());
    EXPECT_THAT(draw(belted(1, 5), inBag), ElementsAre("img_288.png"));
    // Before this, job 1 fits nobody. The new partner has that job and wears no belt, so 5 points
    // are already a gain and the mark goes.
    hire(50, 1);
    EXPECT_THAT(draw(belted(1, 5), inBag), IsEmpty());
}

TEST_F(SlotsTest, DrawsItemsPlayersAndMedalsInPlace) {
    const Slots& slots = game().slots;
    // A count of 0 leaves the number out and keeps the name. With TaskGrow, name and count share
    // one label instead of two.
    slots.setItemImg(*slot, 15, 0);
    EXPECT_THAT(marks(), ElementsAre("技能书"));
    slots.setItemImg(*slot, 15, 4);
    EXPECT_THAT(marks(), UnorderedElementsAre("技能书", "x4"));
    slots.setItemImg(*slot, 15, 4, {.mode = SlotMode::TaskGrow});
    EXPECT_THAT(marks(), ElementsAre("技能书*4"));
    // Item 0 stands for an empty slot: the marks go and a placeholder picture is set.
    slots.setItemImg(*slot, 0);
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_EQ(picture("item"), "res/equip/0.png");

    slots.setPetImg(*slot, {.cpid = 203, .auraid = 26, .islock = true}, Slots::Holder::Bag);
    EXPECT_EQ(picture("item"), "res/petsoul/2.png");
    EXPECT_THAT(marks(), UnorderedElementsAre("mark_glow", "img_157.png"));
    // A default medal is drawn over the locked one, before the slot goes on to show players.
    slots.setPetImg(*slot, {}, Slots::Holder::Bag);

    Slots::setUserItemImg(*slot, {1, 1, "甲", 12});
    // The second player must fully replace the first, name and level alike.
    Slots::setUserItemImg(*slot, {2, 1, "乙", 34});
    EXPECT_THAT(marks(), UnorderedElementsAre("乙", "Lv.34"));
    EXPECT_EQ(picture("item"), "res/hero/hero_001.png");
}

TEST_F(SlotsTest, DescribesAPieceWithThePreviewOfItsEnhancement) {
    // At uplv 2 the values grow by a fifth: 100-200 shows as 120-240 and 10-20 as 12-24. The
    // preview adds what one more level gives, a tenth of the base. The bonus from pstr stays at
    // its plain 7.
    const Equip sword = make({.etype = weapon,
                              .ejob = 1,
                              .lv = 8,
                              .uplv = 2,
                              .score = 321,
                              .pstr = "12|7",
                              .p1 = 10,
                              .p2 = 11,
                              .p1value = 100,
                              .p2value = 200,
                              .p3value = 10,
                              .p4value = 20});
    game().tooltips.showEquipDetails(*tip, sword, {.enhancementPreview = true});
    EXPECT_EQ(tip->text(),
              "Lv.10 旅人长剑+2\n只有 勇士 可以装备\n装备评分 321+35 \n"
              "物理伤害 120-240 +10-20\n魔法伤害 12-24 +1-2\n暴击 +7");
    // One level on a value of 50 gives 55.
    game().tooltips.showAssEquipDetails(*tip, make({.etype = belt, .uplv = 1, .p1value = 50}));
    EXPECT_EQ(tip->text(), "生命值 +55");
}

TEST_F(SlotsTest, SuitAndArtifactLinesShowWhatIsActive) {
    constexpr Color active{36, 255, 0};
    // Three pieces of the suit are worn. The belt described below is not, and must not be counted.
    // The type doubles as the id, which keeps the ids distinct.
    for (const int kind : {weapon, helmet, boots}) own({.eid = kind, .etype = kind, .euser = 1, .ismain = 1});
    const Equip piece = make({.etype = belt, .advp = 46, .advlv = 3, .ismain = 1});
    const auto describe = [&](const TooltipParts& parts) {
        game().tooltips.showAssEquipDetails(*tip, piece, parts);
        return tip->text();
    };

    EXPECT_THAT(describe({}), HasSubstr("水猴套装,已装备3/5"));
    EXPECT_EQ(colorOf("[3]"), active);
    // With three worn, the line for three pieces is lit and the one for four is not.
    EXPECT_NE(colorOf("[4]"), active);
    // A given suitPiecesWorn takes the place of the count from the store.
    EXPECT_THAT(describe({.suitPiecesWorn = 5}), HasSubstr("已装备5/5"));
    const std::string start = "生命值 +0 \n3星神器：\n物理穿透 +12";
    EXPECT_EQ(describe({.suit = false}), start);
    // Level 0 shows the first step, +4, as not yet active. Level 5 shows the third step, +12, as
    // active and the greatest for a piece of 3 stars, so levels beyond 3 add nothing.
    EXPECT_EQ(describe({.suit = false, .wholeBodyLevel = 0}),
              start + "\n物理穿透 +4 [全身强化+1激活 未激活]");
    EXPECT_EQ(describe({.suit = false, .wholeBodyLevel = 5}),
              start + "\n物理穿透 +12 [全身强化+3激活 已激活]\n当前星级最大值");
}

TEST_F(SlotsTest, OnlyThePlayersOwnSocketsLeadToTheGems) {
    // The uid is not the player's, so the socket is drawn but a tap on it leads nowhere.
    const Equip piece = make({.eid = 7, .uid = 1, .etype = belt, .sock = 1, .sock1 = 2, .gemstr = "201"});
    game().tooltips.showAssEquipDetails(*tip, piece, {.gems = true});
    EXPECT_THAT(tip->text(), HasSubstr("1级绿宝石 生命值 +120"));
    EXPECT_EQ(picture("gem_socket"), "res/ui/images/img_37.png");
    tap("gem_socket");
    EXPECT_THAT(calls(), IsEmpty());
    // The piece is a shared handle, and the text is not built again. The second tap works because
    // the owner is checked at the tap, not when the socket is drawn.
    piece->uid = game().user.uid;
    tap("gem_socket");
    EXPECT_THAT(calls(), ElementsAre("GemEmbed 7"));
}

TEST_F(SlotsTest, DescribesAMedal) {
    // A bvalue of 150 at blv 2 reads as 3.0%.
    game().tooltips.showPetDetails(*tip,
                                   {.cpid = 203, .plv = 3, .pjob = 3, .auraid = 14, .bvalue = 150, .blv = 2});
    EXPECT_EQ(
        tip->text(),
        "Lv.3 坚毅勋章\n\n只有 法师 可以装备\n\n生命值+1089\n魔法值+310\n\nLv.2战意光环\n\n伤害加成+3.0%");
}

} // namespace
} // namespace ember
