/*
 * Checks the rules for equipment, medals, the guide's hints and portraits. Pieces are built by
 * piece from a few JSON fields, so a field that a case leaves out takes the reader's default.
 * Cases that need names or template levels use the Equipment fixture with its small tables; the
 * rest call the model without tables.
 */
#include "model/medals.h"
#include "model/portraits.h"
#include "model/tables_fixture.h"
#include "model/user.h"

namespace ember {
namespace {

// Takes the fields without their braces; an empty text gives a piece with nothing but defaults.
Equip piece(std::string_view fields) {
    return readEquip(json("{" + std::string(fields) + "}"));
}

class Equipment : public TablesTest {
protected:
    Equipment() {
        load(
            R"({"cfg_equip": [{"eid": "1", "ename": "Dagger", "lv": "1"}, {"eid": "2", "ename": "Sword", "lv": "41"}],
                 "cfg_pet": [{"pid": "3", "pname": "Valour", "plv": "2"}],
                 "cfg_name": [{"nid": "26", "name": "Life", "ntype": "1"}]})");
    }
};

TEST(Enhancement, GrowsFasterEveryFiveLevels) {
    EXPECT_EQ(getRealPvalue(100.9, 0), 100);
    // The first five levels add 10% each, the next five 15%, then 20%, then 25%. Level 7 gives 50
    // + 2 * 15 = 80% more, and level 16 gives 50 + 75 + 100 + 25 = 250% more.
    EXPECT_EQ(getRealPvalue(100, 7), 180);
    EXPECT_EQ(getRealPvalue(100, 10), 225);
    EXPECT_EQ(getRealPvalue(100, 16), 350);
}

TEST(Enhancement, AddsAScoreByKindLevelAndSuit) {
    // An unenhanced piece scores 0, and so does the unknown kind 99 below. Fields count alike as
    // numbers or as text.
    EXPECT_EQ(piece(R"("etype": 1, "lv": 8, "uplv": 0)")->upscore(), 0);
    EXPECT_EQ(piece(R"("etype": "1", "lv": "8", "uplv": "7", "star": 9)")->upscore(), 140);
    EXPECT_EQ(piece(R"("etype": 5, "lv": 8, "uplv": 7)")->upscore(), 16);
    EXPECT_EQ(piece(R"("etype": 8, "lv": 12, "uplv": 7, "ismain": 1)")->upscore(), 224);
    EXPECT_EQ(piece(R"("etype": 99, "lv": 8, "uplv": 7)")->upscore(), 0);
}

TEST(Enhancement, CostsStonesByBandAndKind) {
    const auto price = [](std::string_view fields) {
        const EquipUpInfo info = getEquipUpInfo(*piece(fields));
        return std::pair<Amount, int>(info.stones, info.percent);
    };
    // The percent is what the next level adds: 10 at level 0 and 15 from level 5, as in the growth
    // above. At the same levels, kind 7 costs half the stones of kind 5.
    EXPECT_THAT(price(R"("etype": 1, "lv": 43)"), testing::Pair(112, 10));
    EXPECT_THAT(price(R"("etype": 5, "lv": 20, "uplv": 5)"), testing::Pair(180, 15));
    EXPECT_THAT(price(R"("etype": 7, "lv": 20, "uplv": 5)"), testing::Pair(90, 15));
    EXPECT_THAT(price(R"("etype": 1, "lv": 0)"), testing::Pair(0, 10));
}

TEST_F(Equipment, IsComparedByScoreEnhancementArtifactAndLevel) {
    // Each pair ties on the earlier criteria and gives the worse piece an advantage in a later
    // one, which fixes their order. In the last pair the template's level decides, 41 against 1,
    // and the piece's own lv of 99 does not count.
    const std::pair<const char*, const char*> betterAndWorse[] = {
        {R"("score": 11)", R"("score": 10, "etype": 1, "lv": 50, "uplv": 9)"},
        {R"("score": 10, "etype": 1, "lv": 50, "uplv": 1)", R"("score": 10, "advp": 52)"},
        {R"("score": 10, "advp": 52, "ceid": 1)", R"("score": 10, "ceid": 2)"},
        {R"("score": 10, "ceid": 2)", R"("score": 10, "ceid": 1, "lv": 99)"}};
    for (const auto& [better, worse] : betterAndWorse) {
        EXPECT_TRUE(equipCompare(tables, piece(better), piece(worse))) << better;
        EXPECT_FALSE(equipCompare(tables, piece(worse), piece(better))) << better;
    }
    // The scores differ by a fraction alone, and that does not make the first piece the better
    // one.
    EXPECT_FALSE(
        equipCompare(tables, piece(R"("score": 101.7, "etype": 1, "uplv": 9)"), piece(R"("score": 101.2)")));
    EXPECT_TRUE(equipCompare(tables, nullptr, nullptr));
    EXPECT_FALSE(equipCompare(tables, nullptr, piece("")));
}

TEST_F(Equipment, IsNamedAfterItsTemplate) {
    EXPECT_EQ(getEquipName(tables, *piece(R"("ceid": 1)")), "Lv.5 Dagger");
    // The level comes from the template, 41 shown as 45, and not from the piece's lv of 3.
    EXPECT_EQ(getEquipName(tables, *piece(R"("ceid": 2, "lv": 3, "uplv": 4)")), "Lv.45 Sword+4");
    EXPECT_EQ(getEquipName(tables, *piece(R"("ceid": 3)")), "错误装备");
}

TEST_F(Equipment, ListsDamageBoundsOnlyAsRanges) {
    // Ids 10 and 11 merge into one line that comes first, though 26 is given before them. Id 50
    // without its partner 51 is left out.
    EXPECT_EQ(propLines(tables, Props::parse("26|40,11|9,10|5,50|3")), "物理伤害  5-9\nLife +40\n");
    EXPECT_EQ(propLines(tables, Props::parse("50|3,51|4")), "魔法伤害  3-4\n");
}

TEST_F(Equipment, MedalsGrowWithTheirLevelAndThePlayers) {
    const auto medal = MedalRecord::from(json(R"({"cpid": "3", "plv": "4"})"));
    // The name shows the template's level 2, not the record's 4.
    EXPECT_EQ(getPetName(tables, medal), "Lv.2 Valour");
    EXPECT_EQ(getPetName(tables, {}), "错误勋章");
    EXPECT_EQ(getPetProps(tr, medal, 30), "生命值+1317\n魔法值+375\n");
}

TEST(Guide, HintsOnlyAtARealImprovementOfAPlainPiece) {
    User user;
    const auto hints = [&user](std::string_view old, std::string_view next) {
        return user.isCanRevealNew(*piece(old), *piece(next));
    };
    // Sits right on the limits: level 9 or star 0 below is already refused, and so is an old piece
    // with an equal score of 6.
    constexpr auto fine = R"("star": 1, "lv": 10, "score": 6)";
    EXPECT_TRUE(hints(R"("score": 5)", fine));
    // The last two old pieces have no score, so the enhancement and the suit mark are what block
    // the hint.
    for (const char* old : {R"("score": 6)", R"("uplv": 1)", R"("ismain": 1)"})
        EXPECT_FALSE(hints(old, fine)) << old;
    EXPECT_FALSE(hints("", R"("star": 0, "lv": 10, "score": 6)"));
    EXPECT_FALSE(hints("", R"("star": 1, "lv": 9, "score": 6)"));
    user.guideIndex3 = 4;
    EXPECT_FALSE(hints("", fine));
}

TEST(Portraits, FollowJobAndSex) {
    EXPECT_EQ(getUserImg(1, 1), "res/hero/imghero_005.png");
    EXPECT_EQ(getUserImg(3, 0), "res/hero/imghero_004.png");
    EXPECT_EQ(getUserImg(0, 1), "");
    EXPECT_EQ(getUserHeadImg(2, 1, true), "res/hero/hero_001_1.png");
    // An unknown job still gets a head picture, while the full portrait above is left empty.
    EXPECT_EQ(getUserHeadImg(0, 2), "res/hero/hero_000.png");
}

} // namespace
} // namespace ember
