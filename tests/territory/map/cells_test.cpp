#include <gtest/gtest.h>

#include "model/world_cell.h"

namespace ember {
namespace {

TEST(WorldCells, CarryTheCastleAnchorAndTheTreasureMarkToTheDialogs) {
    const auto part =
        WorldCell::from(*Value::parse(R"({"x":29,"y":29,"type":9,"x1":"28","y1":28,"cid":3,"cname":"城"})"));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->castleAnchor(), (CellPos{28, 28}));
    EXPECT_TRUE(part->isCastle());

    // A rest cell whose anchor lies off the map has none, and tells so.
    const auto lost = WorldCell::from(*Value::parse(R"({"x":29,"y":29,"type":9,"x1":0,"y1":28})"));
    EXPECT_EQ(lost->castleAnchor(), (CellPos{}));

    const auto boss = WorldCell::from(*Value::parse(R"({"x":5,"y":6,"type":4,"bossid":7,"baozang":1})"));
    EXPECT_EQ(boss->baozang, 1);
    EXPECT_EQ(boss->castleAnchor(), (CellPos{5, 6}));
    // What still takes the server's form reads back the same cell.
    const auto again = WorldCell::from(recordOf(*part));
    EXPECT_EQ(again->anchor, part->anchor);
    EXPECT_EQ(again->cname, "城");
    EXPECT_EQ(WorldCell::from(recordOf(*boss))->baozang, 1);
}

} // namespace
} // namespace ember
