/*
 * Checks the arithmetic under the territory map through plain calls, with no screen or server:
 * cell to screen and back, the keys that name cells and nodes, the pictures of ground and frame,
 * boss figures, and the ring of cells asked for and dropped when the view moves. The map spans 1
 * to 200 on both axes, and many cases lie just outside it, because the frame is drawn there. The
 * last test covers the cell record, which accepts or rejects a server's object and tells a merge
 * from a redraw.
 */
#include <gmock/gmock.h>

#include "features/territory/map/cell_nodes.h"
#include "features/territory/map/cell_store.h"
#include "features/territory/map/projection.h"
#include "features/territory/map/ring.h"
#include "model/world_cell.h"

namespace ember::territory {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(MapGeometry, TheProjectionAndItsInverseMeetOnEveryCell) {
    const Projection view{{100.5, 42.25}, {320, 568}};
    EXPECT_DOUBLE_EQ(view.at({101.5, 42.25}).x - view.screen.x, 190.8);
    EXPECT_DOUBLE_EQ(view.at({101.5, 42.25}).y - view.screen.y, -95.4);
    EXPECT_DOUBLE_EQ(view.at({100.5, 43.25}).y - view.screen.y, 95.4);
    for (const CellPoint cell : {CellPoint{1, 1}, {200, 200}, {0, 201}, {-3, 57.5}, {99.75, 42.1}}) {
        const CellPoint back = view.back(view.at(cell));
        EXPECT_NEAR(back.x, cell.x, 1e-9);
        EXPECT_NEAR(back.y, cell.y, 1e-9);
    }
    // A point inside a diamond, near its corner, belongs to that cell; halves round upward.
    const Vec2 middle = view.at({7, 9});
    // Both axes move right by 190.8, so 180 pixels is 180 / 381.6 = 0.47 of a cell on each and
    // rounds back to (7, 9). At 190.8 each axis gains exactly one half and goes up to (8, 10).
    EXPECT_EQ(view.cellUnder(middle + Vec2(180, 0)), (CellPos{7, 9}));
    EXPECT_EQ(view.cellUnder(middle + Vec2(0, 90)), (CellPos{7, 9}));
    EXPECT_EQ(view.cellUnder(middle + Vec2(190.8, 0)), (CellPos{8, 10}));
    // Minus one half goes up to 0, where std::round would give -1.
    EXPECT_EQ((CellPoint{-0.5, 2.5}.nearest()), (CellPos{0, 3}));
}

TEST(MapGeometry, KeysTagsAndDepthsOfTheCorners) {
    EXPECT_EQ(world::cellKey(1, 1), 0);
    EXPECT_EQ(world::nodeTag(1, 1), 10000);
    // Keys run x first, 200 * (x - 1) + (y - 1), so the last cell has 39999 and its tag is 49999.
    EXPECT_EQ(world::cellKey(200, 200), 200 * 199 + 199);
    EXPECT_EQ(world::nodeTag(200, 200), 10000 + 200 * 199 + 199);
    EXPECT_EQ(world::depthOf(1, 200), 200 * 200 + 1);
    EXPECT_EQ(world::depthOf(200, 1), world::arrowDepth);
}

TEST(MapGeometry, CellsOffTheMapKeepKeysOfTheirOwn) {
    // (x, 201) has the cell key of (x + 1, 1), and the frame's keys go negative.
    ASSERT_EQ(world::cellKey(5, 201), world::cellKey(6, 1));
    std::set<int> keys;
    for (int x = -4; x <= 205; ++x) {
        for (const int y : {-4, -1, 0, 1, 2, 199, 200, 201, 205}) keys.insert(storeKey(x, y));
    }
    // The set swallows repeats, so the full 210 * 9 = 1890 entries prove that no two cells share a
    // store key.
    EXPECT_THAT(keys, SizeIs(210 * 9));
    EXPECT_EQ(storeKey(7, 9), world::cellKey(7, 9));
}

TEST(MapTerrain, FrameCornersEdgesRoadsAndTheVoid) {
    struct Case {
        int x, y;
        std::string picture;
        double mirror;
    };
    // The far edges reuse the near edges' pictures with a scale of -1, while (0, 1) and (1, 0)
    // beside the first corner have their own. The last two cases lie nine cells from the castle at
    // (100, 100), the furthest its road reaches.
    const Case cases[] = {
        {0, 0, "10005", 1},   {201, 201, "10005", -1}, {201, 0, "10006", 1},     {0, 201, "10006", -1},
        {0, 1, "10003", 1},   {0, 2, "10004", 1},      {201, 1, "10004", -1},    {1, 0, "10002", 1},
        {2, 0, "10001", 1},   {5, 201, "10001", -1},   {-1, 0, "10009", 1},      {0, -1, "10009", 1},
        {-3, -7, "10009", 1}, {202, 100, "10009", 1},  {100, 109, "20025", 1.8}, {91, 100, "20025", 1.8},
    };
    for (const Case& each : cases) {
        const auto piece = terrainAt(each.x, each.y);
        ASSERT_TRUE(piece) << each.x << "," << each.y;
        EXPECT_EQ(piece->picture, "res/terrain/" + each.picture + ".png") << each.x << "," << each.y;
        EXPECT_EQ(piece->scale.x, each.mirror) << each.x << "," << each.y;
        EXPECT_FALSE(piece->standing);
    }
    // Ten cells away and on the castle itself there is no road.
    for (const CellPos cell : {CellPos{100, 110}, {100, 100}}) {
        const auto piece = terrainAt(cell.x, cell.y);
        EXPECT_TRUE(!piece || piece->picture != "res/terrain/20025.png");
    }
    int decorated = 0;
    for (int x = 1; x <= 200; ++x) {
        for (int y = 150; y <= 160; ++y) {
            const int number = decorationAt(x, y);
            ASSERT_LE(number, 23);
            if (number == 0) continue;
            ++decorated;
            // A decorated cell may still get no piece or a flat one, so the picture is compared
            // only where a standing piece came back.
            if (const auto piece = terrainAt(x, y); piece && piece->standing) {
                EXPECT_EQ(piece->picture, "res/terrain/" + std::to_string(20000 + number) + ".png");
            }
        }
    }
    EXPECT_GT(decorated, 100);
}

TEST(MapTerrain, BossesHitPointsAndFacing) {
    // The second argument is a share in ten-thousandths: 250 * 2500 / 10000 = 62.5, cut to 62.
    EXPECT_EQ(bossHitPoints(5, 2500), (std::pair<Amount, Amount>{250, 62}));
    EXPECT_EQ(bossHitPoints(5, 0), (std::pair<Amount, Amount>{250, 0}));
    // The product of the two passes 32 bits long before the levels that bosses reach.
    EXPECT_EQ(bossHitPoints(95, 10000).second, 2'500'000);
    EXPECT_EQ(bossHitPoints(295, 9999).first, 202'500'000);
    EXPECT_EQ(bossHitPoints(295, 9999).second, 202'479'750);
    EXPECT_TRUE(bossMirrored(4, 6));
    EXPECT_FALSE(bossMirrored(3, 6));
}

TEST(MapRing, ThreeCellsAcrossAsksForSixtyOneAndDropsTwentySeven) {
    const CellPos from{100, 100};
    const Ring ring = ringBetween(from, {103, 100});
    // The window reaches four cells each way: 81 around (103, 100), less the 4 * 5 that lie within
    // two cells of the old centre, leaves 61. Dropped are the columns 96 to 98 of the old window,
    // 3 * 9.
    EXPECT_THAT(ring.wanted, SizeIs(61));
    EXPECT_THAT(ring.dropped, SizeIs(27));
    for (const CellPos cell : ring.dropped) EXPECT_LE(cell.x, 98);
    for (const CellPos cell : ring.wanted)
        EXPECT_TRUE(std::abs(cell.x - from.x) >= 3 || std::abs(cell.y - from.y) >= 3);
    EXPECT_EQ(ring.request().substr(0, 24), "99|96,99|97,99|103,99|10");
}

TEST(MapRing, NearTheEdgeNoCellOffTheMapIsAsked) {
    const Ring ring = ringBetween({6, 195}, {1, 200});
    for (const CellPos cell : ring.wanted) EXPECT_TRUE(world::onMap(cell.x, cell.y));
    // Only x 1 to 5 and y 196 to 200 of the new window are on the map, and 2 * 2 of those lie
    // close to the old centre.
    EXPECT_THAT(ring.wanted, SizeIs(5 * 5 - 2 * 2));
    EXPECT_THAT(ring.dropped, SizeIs(81 - 4 * 4));
}

TEST(WorldCellRecord, ReadsLenientlyAndMergesWhatIsNotDrawn) {
    const auto cell = WorldCell::from(*Value::parse(
        R"({"x": "12", "y": 30, "type": "6", "level": 3, "uid": "5000001", "uname": "甲", "rob": 0, "store": 10,
            "temphp": 99999999999})"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->temphp, 99999999999);
    EXPECT_EQ(cell->key(), world::cellKey(12, 30));
    for (const char* bad : {R"({"x": 0, "y": 5, "type": 1})", R"({"x": 3, "y": 201, "type": 1})",
                            R"({"x": 3, "y": 3, "type": 17})", R"({"x": 3, "y": 3, "type": -1})", "[]", "{}"})
        EXPECT_FALSE(WorldCell::from(*Value::parse(bad))) << bad;

    WorldCell newer = *cell;
    newer.uname = "乙";
    newer.store = 20;
    // Owner name and store are not drawn, so a change in them must not cost a new node; the merge
    // then takes the store but leaves the old name.
    EXPECT_FALSE(cell->drawsDifferently(newer));
    WorldCell kept = *cell;
    kept.takeDataFrom(newer);
    EXPECT_EQ(kept.store, 20);
    EXPECT_EQ(kept.uname, "甲");
    newer.rob = 1;
    EXPECT_TRUE(cell->drawsDifferently(newer));
}

} // namespace
} // namespace ember::territory
