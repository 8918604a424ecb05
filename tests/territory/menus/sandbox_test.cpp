/*
 * Taps the map's cell menus while the sandbox answers by its own rules, then compares both sides:
 * the realm the sandbox keeps and the copies the client shows. A test first puts a cell into the
 * world and refreshes the map, and only then opens the menu on it. The second fixture, Launches,
 * passes by the screen and calls the player handlers directly, so its checks read the sandbox
 * alone. Both rest on the same realm and player, prepared by the set-up they share.
 */
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

/// The sandbox's own answers, without replies put in its way.
class MapMenusOnTheSandbox : public MapMenus {
protected:
    void SetUp() override { startOnTheWorldMap("late"); }
    sandbox::Realm& realm() { return server().realm; }
    /// Puts the cell at (65, 117), which the map shows below the home, into the world and onto the map.
    void place(const sandbox::world::Cell& cell) {
        // The world has to change before the refresh, since the refresh is what carries the new
        // cell to the map; a tap before settle could still meet the old one.
        sandbox::world::setCell(realm(), cell);
        mapScreen().refreshMapInfo();
        settle();
    }
};

TEST_F(MapMenusOnTheSandbox, MovesTheHomeForAToken) {
    // The home stands at (64, 118), so the offset (1, -1) tapped below is this cell; it is emptied
    // to give the home somewhere to go.
    sandbox::world::clearCell(realm(), 65, 117);
    mapScreen().refreshMapInfo();
    settle();
    const sandbox::Manor* home = sandbox::standingHome(realm(), player());
    ASSERT_NE(home, nullptr);
    const Amount tokens = sandbox::countOf(player(), 77);
    ASSERT_GT(tokens, 0);
    tapCell(1, -1);
    tap("迁移");
    tap("btn_move_home");
    answerYes();
    settle();
    // The pointer was taken before the move, so these two checks also need the realm to change the
    // same Manor in place.
    EXPECT_EQ(home->x, 65);
    EXPECT_EQ(home->y, 117);
    EXPECT_EQ(sandbox::countOf(player(), 77), tokens - 1);
    EXPECT_EQ(game().items.getItemCount(77), tokens - 1);
    forgiveDiamondIcon();
}

TEST_F(MapMenusOnTheSandbox, ActivatesAGatewayForTheGuildAndChargesForIt) {
    // The gateway starts at level 0 under a foreign club, so both the level and the owner must
    // change for the checks to pass.
    place({.x = 65, .y = 117, .type = sandbox::world::type::gateway, .level = 0, .cid = 999});
    const Amount diamonds = sandbox::countOf(player(), 2);
    tapCell(1, -1);
    tap("激活");
    answerYes();
    settle();
    const sandbox::world::Cell* gateway = sandbox::world::cellAt(realm(), 65, 117);
    ASSERT_NE(gateway, nullptr);
    EXPECT_EQ(gateway->level, 1);
    EXPECT_EQ(gateway->cid, myClub());
    // Id 2 counts diamonds in the sandbox and ug holds them in the client; both must fall by the
    // same 500.
    EXPECT_EQ(sandbox::countOf(player(), 2), diamonds - 500);
    EXPECT_EQ(game().user.ug, diamonds - 500);

    tapCell(1, -1);
    EXPECT_TRUE(shows("说明"));
    EXPECT_FALSE(shows("激活"));
    forgiveDiamondIcon();
}

TEST_F(MapMenusOnTheSandbox, RefusesAScoutWithoutTheFood) {
    place({.x = 65, .y = 117, .type = sandbox::world::type::home, .level = 1, .uid = 5000003});
    sandbox::standingHome(realm(), player())->scout = 60;
    mapState().scout = 60;
    // Only the sandbox's food is lowered, so the client still asks its question and the refusal
    // comes after the yes.
    sandbox::stateOf<sandbox::Stores>(player()).food = 10;
    tapCell(1, -1);
    tap("侦查");
    EXPECT_THAT(alert(), ElementsAre("侦查", "确定消耗5000粮食侦查X:65 Y:117"));
    answerYes();
    settle();
    EXPECT_THAT(toasts(), Contains("粮食不足"));
    EXPECT_EQ(mapState().scout, 60);
}

} // namespace
} // namespace ember

namespace ember {
namespace {

/// The march dialog's commands, sent as it will send them.
class Launches : public MapMenusOnTheSandbox {
protected:
    sandbox::Json send(const std::string& command, sandbox::Json args) {
        // A command without a handler makes at throw, and a Refusal thrown by a handler passes
        // through to the test.
        sandbox::Call call{realm(), player(), {std::move(args)}};
        return sandbox::allHandlers().player.at(command)(call);
    }
};

TEST_F(Launches, AnAttackOnAHomeTakesOrdersEndsTheProtectionAndSetsOut) {
    place({.x = 65, .y = 117, .type = sandbox::world::type::home, .level = 1, .uid = 5000003});
    sandbox::standingHome(realm(), player())->protect = 1;
    const int orders = sandbox::ordersOf(realm(), player()).power;
    EXPECT_EQ(send("doAttackManor", {65, 117, "1"})[0], 1);
    EXPECT_EQ(sandbox::ordersOf(realm(), player()).power, orders - 20);
    EXPECT_EQ(sandbox::standingHome(realm(), player())->protect, 0);
    const auto marches = sandbox::marchesOf(realm(), player().uid);
    ASSERT_EQ(marches.size(), 1U);
    EXPECT_EQ(marches[0]->touid, 5000003);
    EXPECT_EQ(marches[0]->action, sandbox::action::attack);
}

TEST_F(Launches, AGuildsOwnCastleIsGuardedAndAnotherIsAttackedFromItsCorner) {
    const auto& castle = sandbox::world::castles(realm()).front();
    // This is a copy, so a new cid counts only once setCell has written it back.
    sandbox::world::Cell anchor = *sandbox::world::cellAt(realm(), castle.x, castle.y);
    anchor.cid = myClub();
    sandbox::world::setCell(realm(), anchor);
    // The target is sent half a cell past the corner on both axes: a corner at 10 goes out as
    // 10.5, and the march must still end at 10.
    send("doAttackClub", {castle.x + 0.5, castle.y + 0.5, "1"});
    anchor.cid = 999;
    sandbox::world::setCell(realm(), anchor);
    send("doAttackClub", {castle.x + 0.5, castle.y + 0.5, "2"});
    const auto marches = sandbox::marchesOf(realm(), player().uid);
    ASSERT_EQ(marches.size(), 2U);
    EXPECT_EQ(marches[0]->action, sandbox::action::guardCastle);
    EXPECT_EQ(marches[1]->action, sandbox::action::attackClub);
    EXPECT_EQ(marches[1]->to, (sandbox::Cell{castle.x, castle.y}));
}

TEST_F(Launches, CollectingTakesATool) {
    place({.x = 65, .y = 117, .type = sandbox::world::type::food, .level = 2});
    // One tool is granted: iscollect leaves it alone, the first doCollect uses it up, and the same
    // call again is refused by an exception, not by a reply.
    sandbox::grant(realm(), player(), {{81, 1}});
    EXPECT_EQ(send("iscollect", {65, 117})[0], 1);
    EXPECT_EQ(send("doCollect", {65, 117, 1, 81})[0], 1);
    EXPECT_EQ(sandbox::countOf(player(), 81), 0);
    EXPECT_THROW(send("doCollect", {65, 117, 1, 81}), sandbox::Refusal);
}

} // namespace
} // namespace ember
