/*
 * Sends marches through the march dialog to the sandbox and follows them on its clock, from the
 * orders they cost to the entry they leave in the war log. The helper place puts the target into
 * the realm and refreshes the map, march works the dialog, and log settles due marches before it
 * gives out the entries. A test therefore places its cell first, notes orders and log size before
 * it marches, and looks for results only once passTime has covered the way.
 */
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/widgets/list_view.h"
#include "model/user.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

/// Marches sent from the dialog to the sandbox, which moves them on its clock.
class MarchesOnTheSandbox : public MapMenus {
protected:
    void SetUp() override { startOnTheWorldMap("late"); }
    sandbox::Realm& realm() { return server().realm; }
    /// The cell at (65, 117), one step from the home.
    WorldCell place(const sandbox::world::Cell& cell) {
        // The realm holds the cell before the map refreshes, and settle lets that refresh finish
        // before a march is launched at it.
        sandbox::world::setCell(realm(), cell);
        mapScreen().refreshMapInfo();
        settle();
        return {.x = cell.x, .y = cell.y, .type = cell.type, .level = cell.level, .bossid = cell.bossid};
    }
    /// Launches as the map does, chooses the first unit and sends it.
    void march(const WorldCell& target, std::string_view kind) {
        game().services.get<TerritoryService>().launchMarch(target, kind);
        settle();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(isOpen("ThroneMarch"));
        auto& list = dynamic_cast<ListView&>(*engine().stage.scene().find("list_units"));
        touch(list.row(0).find("pnl_state2")->worldBox().center());
        settle();
        tap("btn_march");
        settle();
        EXPECT_FALSE(isOpen("ThroneMarch"));
    }
    // Marches that are due are settled first, so an arrival shows in the log even if nothing else
    // has touched the realm since the clock moved.
    const std::vector<sandbox::Json>& log() {
        sandbox::settleMarches(realm());
        return sandbox::stateOf<sandbox::WarLog>(player()).entries;
    }
};

TEST_F(MarchesOnTheSandbox, ABossMarchTravelsFightsAndComesHomeWithItsLogEntry) {
    const WorldCell boss =
        place({.x = 65, .y = 117, .type = sandbox::world::type::boss, .level = 1, .bossid = 1});
    const int orders = sandbox::ordersOf(realm(), player()).power;
    const std::size_t entries = log().size();
    march(boss, "Boss");
    EXPECT_EQ(sandbox::ordersOf(realm(), player()).power, orders - 10);
    EXPECT_EQ(game().user.thronePower, orders - 10);
    ASSERT_EQ(sandbox::marchesOf(realm(), player().uid).size(), 1u);
    const sandbox::March& out = *sandbox::marchesOf(realm(), player().uid)[0];
    // From (64, 118) to (65, 117) is one cell along x and one along y: 1 + 1 = 2 cells at 10
    // seconds each make 20.
    EXPECT_DOUBLE_EQ(out.until - out.since, 20) << "two steps along the grid, as the dialog counts them";
    EXPECT_EQ(log().size(), entries);

    const Amount hate = sandbox::stateOf<sandbox::Upkeep>(player()).hate;
    // Two cells at ten seconds a cell, there and back.
    passTime(25);
    settle();
    ASSERT_EQ(log().size(), entries + 1);
    const auto& entry = log().back();
    EXPECT_EQ(entry["reavealType"], "BossAttack");
    ASSERT_EQ(entry["result"], 1) << "a level-80 hero beats the first boss";
    const Amount gained = realm().tables.find("cfg_w_boss", "bossid", 1)->integer("hate");
    ASSERT_GT(gained, 0);
    EXPECT_EQ(entry["hate"], gained);
    // Hate stops at 100: at 95, a gain of 10 would still leave 100.
    EXPECT_EQ(sandbox::stateOf<sandbox::Upkeep>(player()).hate, std::min<Amount>(100, hate + gained))
        << "the beaten boss grows hostile";
    EXPECT_EQ(entry["x"], 65);
    EXPECT_EQ(entry["bossid"], 1);
    EXPECT_TRUE(entry["alive1"].get<std::string>().starts_with("存活列表"));
    EXPECT_EQ(entry["alive1"].get<std::string>().find("{"), std::string::npos);
    // 25 + 30 = 55 seconds is past the 40 that the way there and back takes.
    passTime(30);
    EXPECT_TRUE(sandbox::marchesOf(realm(), player().uid).empty());
}

TEST_F(MarchesOnTheSandbox, AWorshipGoesToTheStatueAndIsRecordedThere) {
    // Cleared so that the refusal further down can only come from the worship made in this test.
    sandbox::standingHome(realm(), player())->pray = 0;
    const WorldCell statue = place({.x = 65, .y = 117, .type = sandbox::world::type::statue, .level = 1});
    march(statue, "worship");
    // Not yet there: the statue has no record of it.
    const Reply before = ask("getLogPray", {65, 117});
    EXPECT_EQ(before[2].integer(), 0);
    passTime(25);
    const Reply after = ask("getLogPray", {65, 117});
    ASSERT_EQ(after[1].size(), 1u);
    EXPECT_EQ(after[1][0]["uname"].text(), player().uname);
    EXPECT_FALSE(after[1][0]["time"].text().empty());
    EXPECT_EQ(log().back()["reavealType"], "pray");
    EXPECT_GT(log().back()["exp"].get<int>(), 0);
    // A second worship the same day is refused, and the dialog stays open.
    game().services.get<TerritoryService>().launchMarch(statue, "worship");
    settle();
    // The dialog is worked by hand here, since march expects it to close and a refused march
    // leaves it open.
    auto& list = dynamic_cast<ListView&>(*engine().stage.scene().find("list_units"));
    touch(list.row(0).find("pnl_state2")->worldBox().center());
    settle();
    tap("btn_march");
    settle();
    EXPECT_THAT(toasts(), Contains("您已经膜拜过雕像"));
    EXPECT_TRUE(isOpen("ThroneMarch"));
}

} // namespace
} // namespace ember
