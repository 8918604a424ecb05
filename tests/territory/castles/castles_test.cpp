/*
 * Checks the castle table, the readers of castle replies and the border drawing without launching
 * the client. The table tests compare cells, ids and territories with one another; the reader
 * tests feed small JSON lists with entries that must be left out. The `Borders` tests draw on an
 * empty stage through a projection that returns cells unchanged, so that line positions can be
 * compared with cell coordinates directly.
 */
#include "features/territory/castles/borders.h"
#include "support/engine_test.h"

namespace ember::territory {
namespace {

TEST(CastleTable, FindsEachCastleByItsCellAndNothingElse) {
    // Id 0 stands for no castle here: (101,100) lies just one cell beside castle 501 and must not
    // find it.
    const struct {
        int x, y, id;
    } cases[] = {{28, 28, 101},   {172, 172, 108}, {52, 148, 202}, {100, 52, 205}, {124, 124, 304},
                 {124, 100, 402}, {100, 100, 501}, {50, 50, 0},    {101, 100, 0},  {0, 0, 0}};
    for (const auto& one : cases) {
        const world::CastleSite* found = world::castleAt({one.x, one.y});
        EXPECT_EQ(found ? found->id : 0, one.id) << one.x << "," << one.y;
    }
    for (const auto& site : world::castleSites) {
        // Ids carry the level in their hundreds: 202 / 100 is 2.
        EXPECT_EQ(site.id / 100, site.level);
        EXPECT_EQ(castleById(site.id)->cell, site.cell);
        EXPECT_TRUE(territoryHolds(site, site.cell.x, site.cell.y) &&
                    territoryHolds(site, site.cell.x + 1, site.cell.y + 1))
            << site.id;
    }
    EXPECT_EQ(castleById(109), nullptr);
}

TEST(CastleTable, TheInnerTerritoriesTileTheMiddleAndTheOuterOnesOverlapNothing) {
    for (int x = 1; x <= 200; ++x) {
        for (int y = 1; y <= 200; ++y) {
            // Level 1 territories count as outer, all others as inner. The cell (100,100) must
            // give one inner and no outer; a cell outside 41 to 160 may belong to one outer
            // territory or to none.
            int inner = 0, outer = 0;
            for (const auto& site : world::castleSites)
                if (territoryHolds(site, x, y)) ++(site.level == 1 ? outer : inner);
            const bool middle = x >= 41 && x <= 160 && y >= 41 && y <= 160;
            ASSERT_EQ(inner, middle ? 1 : 0) << x << "," << y;
            // The sum catches an outer territory that overlaps an inner one as well as two outer
            // ones that overlap.
            ASSERT_LE(inner + outer, 1) << x << "," << y;
        }
    }
}

TEST(CastleTable, ReadsOwnersOfCastleCellsAloneAndRecordsByOrder) {
    // Numbers may come as text. The second entry is no castle's cell and the third has no x, so
    // one owner remains, under castle id 501.
    const auto list = Value::parse(R"([{"x":"100","y":100,"cid":"7"},{"x":50,"y":50,"cid":3},{"y":28}])");
    const CastleOwners owners = castleOwners(*list);
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners.at(501).cid, 7);
    EXPECT_EQ(owners.at(501).pos, (CellPos{100, 100}));
    EXPECT_TRUE(castleOwners(*Value::parse("{}")).empty());

    // Records are keyed by `order`, so the entry without one is dropped.
    const auto records = castleRecords(
        *Value::parse(R"([{"order":"11","level":5,"cid":7,"uname":"铁壁"},{"level":1,"uname":"无序"}])"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(11).level, 5);
    EXPECT_EQ(records.at(11).cid, 7);
    EXPECT_EQ(records.at(11).name, "铁壁");
}

class Borders : public EngineTest {
protected:
    /// Cells as points, so that a side's ends read as cells.
    static Vec2 asCells(Vec2 cell) { return cell; }
    TerritoryBorders borders;
};

TEST_F(Borders, RunATenthOfACellInsideEachTerritory) {
    borders.draw(scene, {}, 0, asCells);
    EXPECT_EQ(borders.size(), 84u);
    EXPECT_EQ(scene.children().size(), 84u);
    // Castle 101 holds cells 17 to 40, whose outer edges lie at 16.5 and 40.5; a tenth inwards
    // gives 16.6 and 40.4. Sides 1 and 3 start at opposite corners.
    EXPECT_EQ(borders.startOf(101, 1), Vec2(16.6, 16.6));
    EXPECT_EQ(borders.startOf(101, 3), Vec2(40.4, 40.4));
    EXPECT_EQ(borders.startOf(501, 1), Vec2(88.6, 64.6));
    EXPECT_EQ(borders.startOf(501, 3), Vec2(112.4, 136.4));
    for (const auto& site : world::castleSites)
        for (int side = 1; side <= 4; ++side) EXPECT_EQ(borders.colorOf(site.id, side), border::free);
}

TEST_F(Borders, TakeTheOwnersColoursAndChangeOnlyWhenThePlayersGuildChanges) {
    // Keyed by castle id, with the guild and then the cell. Guild 0 means that nobody holds the
    // castle, so 103 stays free although it has an entry.
    const CastleOwners owners{{101, {7, {28, 28}}}, {102, {9, {28, 100}}}, {103, {0, {28, 172}}}};
    borders.draw(scene, owners, 7, asCells);
    EXPECT_EQ(borders.colorOf(101, 2), border::own);
    EXPECT_EQ(borders.colorOf(102, 2), border::rival);
    EXPECT_EQ(borders.colorOf(103, 2), border::free);

    // The old guild comes before the new one: going from 7 to 0 turns castle 101 from own to
    // rival.
    borders.recolour(owners, 7, 0);
    EXPECT_EQ(borders.colorOf(101, 4), border::rival);
    EXPECT_EQ(borders.colorOf(102, 4), border::rival);
    borders.recolour(owners, 0, 9);
    EXPECT_EQ(borders.colorOf(102, 1), border::own);
    EXPECT_EQ(borders.colorOf(101, 1), border::rival);
    EXPECT_EQ(borders.colorOf(103, 1), border::free);
}

TEST_F(Borders, ADrawingAnewLeavesNoLineOfTheOldSetBehind) {
    borders.draw(scene, {}, 0, asCells);
    // The doubled projection tells the new set from the old by position as well as by colour.
    borders.draw(scene, {{101, {7, {28, 28}}}}, 0, [](Vec2 cell) { return cell * 2; });
    settle();
    EXPECT_EQ(scene.children().size(), 84u);
    EXPECT_EQ(borders.colorOf(101, 1), border::rival);
    borders.moveBy({1, -1});
    // 16.6 doubled is 33.2; moved by (1, -1) that gives (34.2, 32.2).
    EXPECT_EQ(borders.startOf(101, 1), Vec2(34.2, 32.2));
    borders.remove();
    settle();
    EXPECT_TRUE(scene.children().empty());
}

} // namespace
} // namespace ember::territory
