/*
 * Drives the whole map screen against the sandbox server and compares what it asks for, what
 * records it holds and which nodes it draws. A test clears and fills the sandbox's world, opens
 * the map on a chosen home, then drags, scrolls, refreshes or taps, and lets the replies settle
 * before it looks. Replies that should fail or be odd are set up before the action that asks for
 * them. Small map parts hooked into the screen record steps, ticks and taps from the inside.
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/territory/map/world_map.h"
#include "sandbox/rules/prisons.h"
#include "sandbox/rules/world_map.h"
#include "sandbox/sandbox.h"
#include "support/client_test.h"

namespace ember::territory {
namespace {

namespace type = world::cell;
using testing::SizeIs;

/// Follows where a cell lies by the steps alone, as the borders and march arrows do.
class Follower final : public MapPart {
public:
    Follower(WorldMap& map, CellPos cell) : map_(map), cell_(cell) {}
    // The projection is read once here; from then on only the steps count, so a step that is lost
    // or sent twice shows up as a lasting gap between `at` and the cell's true place.
    void onFirstLoad() override { at = map_.screenOf(cell_); }
    void onMoved(Vec2 step) override { at = at + step; }
    Vec2 at;

private:
    WorldMap& map_;
    CellPos cell_;
};

// Shows from the outside whether the map still does its regular work, for instance while another
// screen covers it.
class TickCounter final : public MapPart {
public:
    void onTick() override { ++ticks; }
    int ticks = 0;
};

class MapViewTest : public ClientTest {
protected:
    // The start comes first, because the line after it writes into the state of the running
    // player.
    void SetUp() override {
        start("late");
        // Nobody holds a mercenary of the player's, or the other way round: no prison buttons.
        sandbox::stateOf<sandbox::PrisonSeed>(player()).seeded = true;
    }

    sandbox::Realm& realm() { return server().realm; }
    WorldMap& map() { return kit().screens.get<WorldMap>(); }
    void put(sandbox::world::Cell cell) { sandbox::world::setCell(realm(), cell); }

    /// Opens the map on a home at this cell.
    void openAt(CellPos home) {
        home_ = home;
        reopen();
    }
    /// Opens the map again, on the same home.
    void reopen() {
        const CellPos home = home_;
        // The manor reply decides where the home lies, so a test can put it on any cell without
        // moving the player in the sandbox.
        replyWith("getMyManor", R"([1, {"x": )" + std::to_string(home.x) + R"(, "y": )" +
                                    std::to_string(home.y) +
                                    R"(, "mlv": 3, "food": 1, "wood": 2, "iron": 3, "power": 20}])");
        tap("btn_throne");
        settle();
    }
    /// Clears the sandbox's world around a cell, so that a test places what it looks at.
    void clearAround(CellPos cell, int reach = 8) {
        // The default reach of 8 goes past the five cells that the first window shows each way, so
        // nothing of the sandbox's own world appears in it. Tests that move the view pass a larger
        // reach.
        for (int x = cell.x - reach; x <= cell.x + reach; ++x) {
            for (int y = cell.y - reach; y <= cell.y + reach; ++y) sandbox::world::clearCell(realm(), x, y);
        }
    }
    // Gives null both for a cell without an entry and for an entry without a node, so a test that
    // compares nodes should first make sure that one is there.
    const Node* nodeAt(CellPos cell) {
        const CellEntry* entry = map().cells().at(cell);
        return entry ? entry->item.get() : nullptr;
    }
    CellPos home_;
    void expectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
    }
};

TEST_F(MapViewTest, TheFirstLoadDrawsTheWindowAroundTheHome) {
    const CellPos home{150, 180};
    clearAround(home);
    put({.x = 151, .y = 181, .type = type::food, .level = 3});
    put({.x = 149, .y = 178, .type = type::treasure, .uid = 5});
    put({.x = 151, .y = 179, .type = type::boss, .level = 5, .bossid = 90, .temphp = 2500});
    openAt(home);

    EXPECT_EQ(screen(), "ThroneMap");
    EXPECT_THAT(sent("getWorldInfo"), ElementsAre("[150,180]"));
    EXPECT_EQ(text("lbl_x"), "150");
    EXPECT_EQ(text("lbl_y"), "180");
    const Node* field = nodeAt({151, 181});
    ASSERT_TRUE(field);
    EXPECT_EQ(field->tag(), world::nodeTag(151, 181));
    expectNear(field->position(), map().screenOf(CellPos{151, 181}));
    EXPECT_EQ(field->zOrder(), world::depthOf(151, 181));
    // Treasure spots are kept apart from the ordinary cells: the same position answers in one
    // lookup and is missing from the other.
    EXPECT_TRUE(map().cells().treasureAt({149, 178}));
    EXPECT_FALSE(map().cells().at(149, 178));
    // The boss has 2500 ten-thousandths of the 250 points of level 5, which is 62 after cutting.
    EXPECT_TRUE(shows("62/250"));
    EXPECT_FALSE(map().isLocked());
    // Every cell of the window that holds nothing has terrain or plain ground; nothing outside it is built.
    for (const auto& [key, entry] : map().cells().entries()) {
        EXPECT_LE(std::abs(entry.cell.x - home.x), 5);
        EXPECT_LE(std::abs(entry.cell.y - home.y), 5);
    }
}

TEST_F(MapViewTest, CastlesSitOnTheMiddleOfTheirBlockAndTheFrameClosesTheWorld) {
    openAt({3, 3});
    // Castle 101's anchor lies far off; the window at the corner holds the frame, its corner and the sea.
    for (const CellPos cell : {CellPos{0, 0}, {0, 3}, {3, 0}, {-1, 0}, {-1, -1}, {0, -1}})
        EXPECT_TRUE(map().cells().at(cell)) << cell.x << "," << cell.y;
    // Two frame cells must not share one node, which would happen if their store keys met.
    EXPECT_NE(nodeAt({0, 3}), nodeAt({-1, 0}));

    map().dirMoveToMap({28, 29});
    settle();
    const Node* castle = nodeAt({28, 28});
    ASSERT_TRUE(castle);
    // The castle covers 28 to 29 on both axes, so its middle is (28.5, 28.5). Half a cell along x
    // and half along y add up to 190.8 to the right, and their vertical parts cancel out.
    expectNear(castle->position(), map().screenOf(CellPos{28, 28}) + Vec2(190.8, 0));
    // The block's other cells hold records of their own, of the part type, though the picture
    // hangs on the anchor.
    EXPECT_EQ(map().cells().recordAt({29, 29})->type, type::castlePart);
}

TEST_F(MapViewTest, ARefreshKeepsUnchangedNodesAndRedrawsAChangedFightMark) {
    const CellPos home{150, 180};
    clearAround(home);
    const Amount rival = 5000001;
    put({.x = 151, .y = 181, .type = type::food, .level = 3, .uid = rival, .store = 10});
    put({.x = 149, .y = 181, .type = type::wood, .level = 2});
    put({.x = 148, .y = 179, .type = type::iron, .level = 1});
    openAt(home);
    const std::string name = map().cells().recordAt({151, 181})->uname;
    ASSERT_FALSE(name.empty());
    // The addresses are kept to tell a node that survived the refresh from one that was built
    // anew.
    const Node* field = nodeAt({151, 181});
    const Node* wood = nodeAt({149, 181});

    // Four changes before one refresh: a new owner name and a new store, which are not drawn, a
    // fight mark, which is, and a cell that empties.
    realm().world.players.at(rival).uname = "改名了";
    put({.x = 151, .y = 181, .type = type::food, .level = 3, .uid = rival, .store = 99});
    put({.x = 149, .y = 181, .type = type::wood, .level = 2, .rob = 1});
    sandbox::world::clearCell(realm(), 148, 179);
    map().refreshMapInfo();
    settle();

    EXPECT_EQ(nodeAt({151, 181}), field);
    EXPECT_EQ(map().cells().recordAt({151, 181})->store, 99);
    // The record was merged and not replaced, so it still has the name from the first load,
    // although the store beside it is new.
    EXPECT_EQ(map().cells().recordAt({151, 181})->uname, name);
    EXPECT_NE(nodeAt({149, 181}), wood);
    EXPECT_EQ(map().cells().recordAt({149, 181})->rob, 1);
    EXPECT_FALSE(map().cells().recordAt({148, 179}));
}

TEST_F(MapViewTest, ARingLoadKeepsTheTreasureSpotsItDidNotAskFor) {
    const CellPos home{100, 150};
    clearAround(home, 12);
    put({.x = 101, .y = 150, .type = type::treasure, .uid = 7});
    // Four cells from the home is the rim of the kept window. After one step along x the window
    // starts at 97, so this spot falls out, while (101, 150) is near enough to the old centre not
    // to be asked for again.
    put({.x = 96, .y = 150, .type = type::treasure, .uid = 7});
    openAt(home);
    ASSERT_TRUE(map().cells().treasureAt({101, 150}));
    // Clears the record of the opening's own requests, so that the count below is that of the drag
    // alone.
    forgetRequests();

    // One cell of +x: the map moves the other way on the screen.
    drag({400, 500}, {400 - 190.8, 500 + 95.4});
    settle();
    const Texts asked = sent("getWorldByxy");
    ASSERT_THAT(asked, SizeIs(1)) << testing::PrintToString(commands());
    EXPECT_THAT(asked[0], Not(HasSubstr("\"101|150")));
    EXPECT_TRUE(map().cells().treasureAt({101, 150}));
    // A dropped spot goes with its cell.
    EXPECT_FALSE(map().cells().treasureAt({96, 150}));
    EXPECT_NEAR(map().projection().back(map().viewCentre()).x, 101, 0.01);
}

TEST_F(MapViewTest, FailedLoadsUnlockAndTryAgainAtTheNextTrigger) {
    clearAround({100, 150}, 12);
    refuse("getWorldInfo", "世界繁忙");
    openAt({100, 150});
    // A refused first load shows no message and leaves the map locked; only a later showing that
    // succeeds unlocks it.
    EXPECT_TRUE(map().isLocked());
    EXPECT_THAT(toasts(), IsEmpty());
    // The second way to fail: the reply gets lost, and the alert that follows is closed before the
    // map is opened a third time.
    wire().drop("getWorldInfo");
    reopen();
    kit().alerts.closeAlert();
    EXPECT_TRUE(map().isLocked());
    reopen();
    EXPECT_FALSE(map().isLocked());
    EXPECT_THAT(sent("getWorldInfo"), SizeIs(3));

    // A refused ring load says why, and the next drag asks again.
    refuse("getWorldByxy", "太快了");
    drag({400, 500}, {400 - 190.8, 500 + 95.4});
    settle();
    EXPECT_THAT(toasts(), Contains("太快了"));
    // This drag is worth only a tenth of a cell. It asks all the same, because the cells of the
    // refused load are still owed.
    drag({400, 500}, {380, 510});
    settle();
    EXPECT_THAT(sent("getWorldByxy"), SizeIs(2));

    // A scroll whose load fails leaves the view where it went, and unlocked.
    wire().drop("getWorldInfo");
    map().goMoveToPos({110, 150});
    wait(1);
    kit().alerts.closeAlert();
    // Unlike a failed first load, a failed scroll must give the map back to the player, since
    // there is already something drawn to move about on.
    EXPECT_FALSE(map().isLocked());
    EXPECT_NEAR(map().projection().back(map().viewCentre()).x, 110, 0.01);
}

TEST_F(MapViewTest, TwoScrollsAndADragDuringAJumpLeaveTheDrawingOnItsCells) {
    clearAround({100, 150}, 12);
    openAt({100, 150});
    auto follower = std::make_unique<Follower>(map(), CellPos{100, 150});
    // The reference is taken before the map becomes the owner; the part lives on inside the map,
    // so it stays good.
    Follower& watched = *follower;
    map().addPart(std::move(follower));
    // The part joins after the first load, so its starting place is set by hand.
    watched.at = map().screenOf(CellPos{100, 150});

    map().moveToPos({130, 150});
    wait(0.2);
    // The second scroll starts 0.2 seconds into the first. The steps of both must still add up to
    // the true shift, and the last target wins.
    map().moveToPos({100, 170});
    wait(2);
    ASSERT_FALSE(map().isLocked());
    expectNear(watched.at, map().screenOf(CellPos{100, 150}));
    EXPECT_EQ(map().projection().centre.nearest(), (CellPos{100, 170}));

    // The late reply keeps the jump open while the drag happens, so steps from both sources meet.
    wire().delay("getWorldInfo", 0.5);
    map().dirMoveToMap({120, 160});
    drag({300, 500}, {340, 520});
    wait(1);
    expectNear(watched.at, map().screenOf(CellPos{100, 150}));
    // The drag is worth about a fifth of a cell, less than the half that would make another cell
    // the nearest.
    EXPECT_EQ(map().projection().centre.nearest(), (CellPos{120, 160}));
}

TEST_F(MapViewTest, TapsKnowTheMapsEdgeAndTheHomeArrowPointsHome) {
    openAt({200, 100});
    // screenOf gives a place within the draw panel, and a touch needs world coordinates, so the
    // panel converts it.
    touch(map().drawPanel().toWorld(map().screenOf(CellPos{201, 100})));
    EXPECT_THAT(toasts(), ElementsAre("无法在地图边界进行操作"));

    clearAround({100, 150}, 30);
    map().dirMoveToMap({100, 150});
    settle();
    // The home is 100 cells away across and 50 along.
    EXPECT_TRUE(shows("15000m"));
    map().goMoveToPos({200, 100});
    wait(2);
    EXPECT_FALSE(shows("15000m"));
}

TEST_F(MapViewTest, PlacingAStatueMarksTheFreeCellsAndTheNextShowingClearsThem) {
    clearAround({52, 60}, 12);
    put({.x = 53, .y = 61, .type = type::food, .level = 1});
    replyWith("getMyManor", R"([1, {"x": 52, "y": 60}])");
    tap("btn_throne");
    settle();
    replyWith("getMoveLine", "[1, [[], []]]");
    kit().screens.switchTo(
        route::ThroneMap{{}, {.x = 52, .y = 60}, false, route::ThroneMap::Placing{3, {52, 60}}});
    wait(1);
    EXPECT_TRUE(map().isPlacing());
    EXPECT_TRUE(shows("btn_cancelBuild"));
    EXPECT_EQ(game().services.get<MapState>().sculptureId, 3);
    // This cell holds a food field. While a statue is being placed, the tap brings only the
    // reminder to build or cancel first.
    touch(map().drawPanel().toWorld(map().screenOf(CellPos{53, 61})));
    EXPECT_THAT(toasts(), ElementsAre("请先建造雕塑或者取消建造"));

    // The same route without its placing part ends the mode; nobody has to press the cancel
    // button.
    kit().screens.switchTo(route::ThroneMap{{}, {.x = 52, .y = 60}});
    settle();
    EXPECT_FALSE(map().isPlacing());
    EXPECT_FALSE(shows("btn_cancelBuild"));
}

TEST_F(MapViewTest, BadCellRepliesBreakNothingAndLeaveNothingStale) {
    const CellPos home{150, 180};
    clearAround(home);
    put({.x = 151, .y = 181, .type = type::food, .level = 3});
    openAt(home);
    ASSERT_TRUE(map().cells().recordAt({151, 181}));

    // Covers wrong containers, cells with bad coordinates or types, known types with absurd
    // figures, a missing payload, a code other than 1 and a body that is no list at all.
    const char* const bodies[] = {
        R"([1, {}])",
        R"([1, ""])",
        R"([1, [{"x": "abc", "y": 3, "type": 1}, {"x": 300, "y": 5, "type": 1}, {"x": 151, "y": 181, "type": 99},
                {"x": -1, "y": 181, "type": 6}, {"x": 150, "y": 181}, [], 7, "x"]])",
        R"([1, [{"x": 150, "y": 181, "type": 4, "bossid": 12345, "level": 1e9, "temphp": -5},
                {"x": 149, "y": 181, "type": 7, "castle": 77}, {"x": 148, "y": 181, "type": 12, "level": "a"}]])",
        R"([1])",
        R"([2, "忙"])",
        R"("nonsense")",
    };
    for (const char* body : bodies) {
        replyWith("getWorldInfo", body);
        map().refreshMapInfo();
        settle();
        // A reply without cells leaves the map its own; any list, even of nothing usable, says what is there.
        const bool brought = body != std::string_view("[1]") && body != std::string_view(R"("nonsense")");
        // Exactly one of the two may hold: either the reply counted as news and the field is gone,
        // or it did not and the field stays. The body with code 2 belongs to the first group.
        EXPECT_NE(map().cells().recordAt({151, 181}) != nullptr, brought) << body;
        put({.x = 151, .y = 181, .type = type::food, .level = 3});
        // A second refresh with the sandbox's own answer brings the field back, so each body
        // starts from the same map.
        map().refreshMapInfo();
        settle();
        ASSERT_TRUE(map().cells().recordAt({151, 181})) << body;
        toasts();
    }
    // The same bodies again, now for the ring load of a drag and the load of a scroll. Whatever
    // they contain, the map must end up unlocked.
    for (const char* body : bodies) {
        replyWith("getWorldByxy", body);
        drag({400, 500}, {400 - 190.8, 500 + 95.4});
        settle();
        replyWith("getWorldInfo", body);
        map().goMoveToPos({150, 180});
        wait(1);
        EXPECT_FALSE(map().isLocked()) << body;
        toasts();
    }
    map().refreshMapInfo();
    settle();
    EXPECT_TRUE(map().cells().recordAt({151, 181}));
}

TEST_F(MapViewTest, TheHiddenMapCostsTheOtherScreensNothing) {
    const CellPos home{60, 60};
    clearAround(home);
    put({.x = 60, .y = 60, .type = type::gateway, .level = 1});
    put({.x = 61, .y = 60, .type = type::home, .level = 2, .uid = 5000001, .fire = 1, .rob = 1});
    put({.x = 60, .y = 61, .type = type::catapult, .level = 1});
    openAt(home);
    ASSERT_EQ(screen(), "ThroneMap");
    auto counter = std::make_unique<TickCounter>();
    const int& ticks = counter->ticks;
    map().addPart(std::move(counter));
    wait(3);
    EXPECT_GE(ticks, 2);
    tap("btn_main");
    // `shown` is a copy and `ticks` a reference into the part, so comparing them after twenty
    // seconds tells whether the hidden map ticked.
    const int shown = ticks;
    wait(20);
    EXPECT_EQ(ticks, shown);
    EXPECT_FALSE(map().root().isShown());
    openAt(home);
    wait(2);
    EXPECT_GT(ticks, shown);
}

class TapRecorder final : public MapPart {
public:
    bool onTap(Vec2, const WorldCell& record) override {
        // Stores a copy, so the checks do not depend on the map keeping its record.
        taps.push_back(record);
        return true;
    }
    std::vector<WorldCell> taps;
};

TEST_F(MapViewTest, ATapHandsTheCellToTheMenusWithItsCastleOrTreasure) {
    sandbox::world::clearCell(realm(), 30, 31);
    put({.x = 29, .y = 31, .type = type::treasure, .uid = 77});
    openAt({29, 30});
    auto recorder = std::make_unique<TapRecorder>();
    const auto& taps = recorder->taps;
    map().addPart(std::move(recorder), true);
    // One tap each on a castle's part, a treasure spot and bare ground. Even bare ground must
    // arrive as a record with its position, or the menus could not tell where the tap fell.
    for (const CellPos cell : {CellPos{29, 29}, {29, 31}, {30, 31}})
        touch(map().drawPanel().toWorld(map().screenOf(cell)));
    ASSERT_THAT(taps, SizeIs(3));
    EXPECT_EQ(taps[0].type, type::castlePart);
    EXPECT_EQ(taps[0].anchor, (CellPos{28, 28}));
    EXPECT_EQ(taps[1].type, type::treasure);
    EXPECT_EQ(taps[1].uid, 77);
    EXPECT_EQ(taps[2].type, type::empty);
    EXPECT_EQ(taps[2].pos(), (CellPos{30, 31}));

    showFightingTransition(map().root());
    // Counted while the transition's node hangs on the root; one child fewer afterwards means that
    // it removed itself.
    const std::size_t withPassage = map().root().children().size();
    wait(3);
    EXPECT_EQ(map().root().children().size(), withPassage - 1);
}

} // namespace
} // namespace ember::territory
