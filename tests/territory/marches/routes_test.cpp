/*
 * Tests the routes of marching armies, first as plain rules and then on the map. The rules cover
 * how many arrows a route carries, whether it is near the view, its colour, and how records are
 * read and their ends placed. On the map, RouteBook holds the routes loaded at game entry, shows
 * those near the view and later asks only for orders above the highest it knows. Marches meant for
 * the entry load must be launched before start; those launched later arrive with a poll.
 */
#include "maplines_fixture.h"
#include "model/marches.h"

namespace ember {
namespace {

TEST(MarchRules, ArrowsComeOneEveryTwentyPointsBetweenOneAndAThousand) {
    // Length over 20, rounded down and held between 1 and 1000: 399 / 20 = 19.95 gives 19, 10 is
    // lifted to 1, and 1e6 would give 50000 but stops at 1000.
    const std::pair<double, int> cases[] = {{0, 1}, {10, 1}, {100, 5}, {399, 19}, {1e6, 1000}};
    for (const auto& [length, arrows] : cases) EXPECT_EQ(arrowCount(length), arrows) << length;
}

TEST(MarchRules, ARouteIsNearWhenAnEndOrItsLineComesCloseToTheView) {
    struct Case {
        MapPoint a, b, centre;
        bool near;
    };
    const Case cases[] = {
        {{100, 100}, {104, 96}, {100.4, 100.4}, true}, // an end within 4 cells
        {{90, 80}, {90, 120}, {95, 100}, true},        // 5 cells beside its line, between its ends
        {{90, 80}, {90, 120}, {97, 100}, false},       // 7 cells away
        {{90, 80}, {90, 90}, {90, 100}, false},        // beyond its end, though on its line
        {{50, 50}, {50, 50}, {53, 53}, true},          // a route to its own cell, within 4
        {{50, 50}, {50, 50}, {56, 50}, false},
    };
    // In the fifth case the centre is 3 cells off on both axes, about 4.24 in a straight line, and
    // still counts as near. Its route has length zero, so there is no direction to measure a
    // distance from.
    for (const Case& each : cases)
        EXPECT_EQ(isNearView(each.a, each.b, each.centre), each.near)
            << each.centre.x << "," << each.centre.y;
}

TEST(MarchRules, ColoursSayWhoseAndAgainstWhom) {
    const MarchRoute againstMe{.uid = 7, .touid = 1}, mine{.uid = 1, .touid = 9, .tocid = 3},
        againstGuild{.uid = 7, .tocid = 3}, guilds{.uid = 7, .cid = 3}, others{.uid = 7, .cid = 8};
    EXPECT_STREQ(routeColour(againstMe, 1, 3), "red");
    // This route also heads for the player's own guild, 3, yet is green: being one's own comes
    // before the target's guild.
    EXPECT_STREQ(routeColour(mine, 1, 3), "green");
    EXPECT_STREQ(routeColour(againstGuild, 1, 3), "yellow");
    EXPECT_STREQ(routeColour(guilds, 1, 3), "blue");
    EXPECT_STREQ(routeColour(others, 1, 3), "white");
    // With 0 as the player's guild, guild fields the route leaves unset must not match it and turn
    // the route yellow or blue.
    EXPECT_STREQ(routeColour(others, 1, 0), "white") << "no guild is nobody's guild";
}

TEST(MarchRules, RoutesOffTheMapOrNotRecordsAreLeftOut) {
    const auto lines = Value::parse(R"([{"order":"3","fx":1,"fy":2,"tx":200,"ty":"5","tsleft":"12.5"},
                                        {"order":4,"fx":0,"fy":2,"tx":3,"ty":5}, 7, "x"])");
    const auto routes = readRoutes(*lines);
    // The bare 7 and "x" are dropped, but the record with fx 0 is still read; isDrawable is what
    // turns it down.
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].order, 3);
    EXPECT_EQ(routes[0].tsleft, 12.5);
    EXPECT_TRUE(routes[0].isDrawable());
    EXPECT_FALSE(routes[1].isDrawable());
    EXPECT_TRUE(readRoutes(*Value::parse("{}")).empty());
    // Both marches between the same two cells share a key; the way back has another.
    const MarchRoute there{.fx = 3, .fy = 4, .tx = 9, .ty = 9},
        again{.order = 8, .fx = 3, .fy = 4, .tx = 9, .ty = 9}, back{.fx = 9, .fy = 9, .tx = 3, .ty = 4};
    // The key is made of the cells and not of the order: order 8 makes no difference, swapping the
    // ends does.
    EXPECT_EQ(there.key(), again.key());
    EXPECT_NE(there.key(), back.key());
}

TEST(MarchRules, CastlesAndResourceFlagsMoveTheEnds) {
    const MarchRoute route{.fx = 10, .fy = 10, .tx = 20, .ty = 20, .type1 = 5, .type2 = 16};
    // Type 5 at the start shifts it by half a cell, 10 to 10.5 on both axes; type 16 at the end
    // pulls it back by a tenth, 20 to 19.9.
    EXPECT_EQ(route.startPoint(), (MapPoint{10.5, 10.5}));
    EXPECT_EQ(route.endPoint(), (MapPoint{19.9, 19.9}));
}

/// The routes on the world map, from the sandbox's armies.
using MapRoutes = MapLines;

TEST_F(MapRoutes, EntryLoadsEveryRouteAndTheMapShowsThoseNearTheView) {
    march(rival, {homeX + 2, homeY}, {homeX, homeY});
    march(rival, {10, 10}, {12, 10});
    start("late");
    // Both routes are kept, but only the one that ends at the home lies near the view.
    EXPECT_EQ(routes().cachedCount(), 2u);
    openMap();
    EXPECT_EQ(routes().shownCount(), 1u);
}

TEST_F(MapRoutes, TheMapLoadsOnlyLaterRoutesAndShowsThemAsTheyCome) {
    start("late");
    openMap();
    const Amount seen = routes().highestOrder();
    // The order is copied at once, as the march itself will be over before the test ends.
    const Amount order = march(rival, {homeX - 1, homeY}, {homeX, homeY}).order;
    forgetRequests();
    wait(26);
    // The request names the highest order known before the launch, so the reply needs to bring
    // only what came after it.
    EXPECT_THAT(sent("getAllLine"), ElementsAre("[" + std::to_string(seen) + "]"));
    EXPECT_EQ(routes().highestOrder(), order);
    EXPECT_EQ(routes().shownCount(), 1u);
    // It leaves the map when the army arrives, 30 seconds after it set out.
    wait(5);
    EXPECT_EQ(routes().shownCount(), 0u);
}

TEST_F(MapRoutes, ARouteOfManyArrowsIsOneNode) {
    march(rival, {homeX - 20, homeY}, {homeX, homeY});
    start("late");
    openMap();
    routes().loadNew(Loading::Never);
    settle();
    const Node& panel = mapScreen().drawPanel();
    int arrowNodes = 0;
    // Arrows are told from the panel's other children by their depth; twenty cells of route must
    // still add just one such child.
    for (const auto& child : panel.children())
        if (child->zOrder() == RouteBook::arrowDepth) ++arrowNodes;
    EXPECT_EQ(arrowNodes, 1);
}

TEST_F(MapRoutes, AFailedEntryLoadIsAskedAgainFromTheStartWhenTheMapOpens) {
    refuse("getAllLine", "维护中");
    march(rival, {homeX + 1, homeY + 1}, {homeX, homeY});
    start("late");
    EXPECT_EQ(screen(), "mainUI");
    EXPECT_EQ(routes().cachedCount(), 0u);
    forgetRequests();
    openMap();
    // Nothing was loaded at entry, so the highest known order is still 0 and the map asks for
    // everything.
    EXPECT_THAT(sent("getAllLine"), Contains("[0]"));
    EXPECT_EQ(routes().shownCount(), 1u);
}

} // namespace
} // namespace ember

namespace ember {
namespace {

TEST_F(MapRoutes, HiddenRoutesWakeNoFrame) {
    march(rival, {homeX + 2, homeY}, {homeX, homeY});
    start("late");
    openMap();
    ASSERT_EQ(routes().shownCount(), 1u);
    EXPECT_EQ(engine().stage.restsFor(true), 0) << "the arrows flow while the map shows";
    tap("btn_main");
    wait(1);
    // The march takes 60 seconds and is still on its way, so the rest comes from leaving the map
    // and not from the army's arrival.
    EXPECT_GT(engine().stage.restsFor(true), 0);
}

} // namespace
} // namespace ember
