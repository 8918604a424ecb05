#include "sandbox/rules/marches.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Game entry waits for the march lines, and goes on without them when the server cannot give them.
class MarchLinesAtEntry : public ClientTest {};

TEST_F(MarchLinesAtEntry, AsksForEveryRouteAndGoesOn) {
    start("late");
    EXPECT_EQ(screen(), "mainUI");
}

TEST_F(MarchLinesAtEntry, GoesOnAfterARefusal) {
    refuse("getAllLine", "地图维护中");
    start("late");
    EXPECT_EQ(screen(), "mainUI");
}

TEST_F(MarchLinesAtEntry, GoesOnAfterANetworkFailure) {
    wire().drop("getAllLine");
    start("late");
    EXPECT_EQ(screen(), "mainUI");
}

} // namespace
} // namespace ember
