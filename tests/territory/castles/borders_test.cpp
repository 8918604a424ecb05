/*
 * Plays the client as a guild member on the world map and checks the castles' border lines against
 * the owners that the map's state holds. The tests count `Line` nodes in the draw panel by tint:
 * 21 castles with four sides make 84. Failing replies are scripted before the map opens, because
 * opening it sends the requests. Further tests change the player's guild between two showings, or
 * come back to the map from the overview.
 */
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "engine/scene/line.h"
#include "features/territory/castles/castle_table.h"
#include "features/territory/homes/overview.h"
#include "features/territory/map/world_map.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember::territory {
namespace {

/// "late", whose guild 烈焰军团 holds three castles of the seeded world.
class MapBorders : public ClientTest {
protected:
    void SetUp() override { start("late"); }

    WorldMap& map() { return kit().screens.get<WorldMap>(); }
    MapState& state() { return game().services.get<MapState>(); }
    void openMap() {
        tap("btn_throne");
        settle();
    }
    void leaveAndReopen() {
        kit().screens.switchTo(route::MainUI{});
        settle();
        openMap();
    }
    // Collected afresh for each check, since a redrawing may replace the nodes that the pointers
    // refer to.
    std::vector<const Line*> lines() {
        std::vector<const Line*> found;
        for (const auto& child : map().drawPanel().children())
            if (const auto* line = dynamic_cast<const Line*>(child.get())) found.push_back(line);
        return found;
    }
    std::size_t linesIn(Color color) {
        return std::ranges::count_if(lines(), [color](const Line* line) { return line->tint() == color; });
    }
    /// Sides of the castles that the player's guild holds.
    std::size_t ownSides() {
        // Needs owners to be present, as `value()` throws otherwise. Three castles held give 12.
        std::size_t held = 0;
        for (const auto& [id, owner] : state().oldClubData.value())
            if (owner.cid == game().user.clubid) held += 4;
        return held;
    }
    void TearDown() override {
        kit().screens.switchTo(route::MainUI{});
        settle();
        // Drops what the map reported, which the base's `TearDown` would otherwise fail on.
        problems();
        ClientTest::TearDown();
    }
};

TEST_F(MapBorders, AreDrawnInTheHoldersColoursAndFollowTheView) {
    openMap();
    ASSERT_TRUE(state().oldClubData.has_value());
    EXPECT_EQ(lines().size(), 84u);
    // Without this, the next line would also pass with nothing held and nothing coloured, 0
    // against 0.
    EXPECT_GT(ownSides(), 0u);
    EXPECT_EQ(linesIn(border::own), ownSides());
    EXPECT_EQ(state().allCastle.size(), 21u);

    drag({400, 500}, {250, 620});
    settle();
    const auto* castle = castleById(501);
    const Vec2 corner = borderCorners(*castle)[0];
    // Computed after the drag, so a line matches only if it moved along with the map's projection.
    const Vec2 expected = map().screenOf({corner.x, corner.y});
    EXPECT_TRUE(std::ranges::any_of(
        lines(), [expected](const Line* line) { return (line->position() - expected).length() < 1e-6; }));
}

TEST_F(MapBorders, ARefusalDrawsThemFreeAndTheNextShowingReplacesThatSet) {
    // Serves one request; the reopening below gets the sandbox's own answer.
    refuse("getAllCastle", "城池数据错误");
    openMap();
    EXPECT_FALSE(state().oldClubData.has_value());
    EXPECT_EQ(lines().size(), 84u);
    EXPECT_EQ(linesIn(border::free), 84u);

    leaveAndReopen();
    // Still 84 and not 168, so the free set is gone and not merely covered.
    EXPECT_EQ(lines().size(), 84u);
    EXPECT_EQ(linesIn(border::own), ownSides());
}

TEST_F(MapBorders, RecolourWhenThePlayerLeavesTheGuild) {
    openMap();
    // Both counts are taken before `clubid` changes, because `ownSides` compares with the current
    // guild. With three castles held, 12 sides must turn from own to rival.
    const std::size_t held = ownSides();
    const std::size_t rivals = linesIn(border::rival);
    game().user.clubid = 0;
    leaveAndReopen();
    EXPECT_EQ(linesIn(border::own), 0u);
    EXPECT_EQ(linesIn(border::rival), rivals + held);
    EXPECT_EQ(state().oldClubid, 0);
}

TEST_F(MapBorders, AFailedFetchOfTheCastleRecordsKeepsThoseHeldAndStillLetsTheMapLoad) {
    // The records are lost on the way, yet the request for the world must still go out, once.
    wire().drop("getAllCastleInfo");
    openMap();
    EXPECT_THAT(sent("getWorldInfo"), testing::SizeIs(1));
    EXPECT_TRUE(state().allCastle.empty());
    alert().empty() ? void() : tap("确定");

    leaveAndReopen();
    EXPECT_EQ(state().allCastle.size(), 21u);
    // Now 21 records are held: a refusal must neither empty them nor show its message as a toast.
    refuse("getAllCastleInfo", "城池数据错误");
    leaveAndReopen();
    EXPECT_EQ(state().allCastle.size(), 21u);
    EXPECT_THAT(toasts(), Not(Contains("城池数据错误")));
}

TEST_F(MapBorders, TheOverviewLeadsBackToTheWorldMapAtTheCellTapped) {
    openMap();
    kit().screens.switchTo(route::ThroneSmallMap{});
    settle();
    // The castle in the middle of the world takes the tap for its own cell.
    touch(kit().screens.get<Overview>().centre());
    settle();
    EXPECT_THAT(alert(), ElementsAre("前往", "前往X:100,Y:100"));
    tap("确定");
    settle();
    EXPECT_EQ(screen(), "ThroneMap");
    EXPECT_EQ(map().projection().centre.nearest(), (CellPos{100, 100}));
    // The target cell must be cleared once the map is centred on it.
    EXPECT_FALSE(state().needMovePos.has_value());
}

} // namespace
} // namespace ember::territory
