/*
 * Tests digging from the bare grid up to the screen. The first tests use DigGrid and the rules of
 * the mine without a game; the later ones touch cells on the dig map, let time pass and compare
 * the commands, the header and the looks of the cells. A dig takes time and is sent only when it
 * ends, so the waits are part of each check. Columns and rows count from 1, with the entrance at
 * (50, 1).
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/mining/dig_grid.h"
#include "features/mining/mine_rules.h"
#include "kit/animation.h"
#include "mining_support.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

using mining::CellLook;
using mining::CellState;
using mining::DigGrid;

// The text has to be valid JSON, since the result is used without a check.
Value mapOf(const char* json) {
    return *Value::parse(json);
}

TEST(DigGrid, AFreshMapShowsTheEntranceDugAndTwoRingsAroundIt) {
    DigGrid grid = DigGrid::fromServer(mapOf("[]"));
    // The nine are the entrance, the three cells next to it and the five a step further; there is
    // nothing above row 1.
    EXPECT_EQ(grid.reveal().size(), 9u);
    EXPECT_EQ(grid.state({50, 1}), CellState::Dug);
    for (const mining::CellPos cell : {mining::CellPos{49, 1}, {51, 1}, {50, 2}})
        EXPECT_EQ(grid.state(cell), CellState::Diggable) << cell.x << "," << cell.y;
    for (const mining::CellPos cell : {mining::CellPos{48, 1}, {52, 1}, {49, 2}, {51, 2}, {50, 3}})
        EXPECT_EQ(grid.state(cell), CellState::Seen) << cell.x << "," << cell.y;
    EXPECT_EQ(grid.state({50, 4}), CellState::Hidden);
}

TEST(DigGrid, KeepsWhatLiesInACellAndDigsOnlyInsideTheGrid) {
    // Column 49 holds a 5 beside the entrance; other columns are short or missing, which is bare rock.
    std::string columns = "[";
    // A column's place in the list is its number, so 48 columns of bare rock have to come before
    // the one that holds the 5.
    for (int x = 1; x <= 49; ++x) columns += x == 49 ? "[5]" : "[0],";
    DigGrid grid = DigGrid::fromServer(mapOf((columns + ", {}, \"x\"]").c_str()));
    grid.reveal();
    // The code carries state and content together: the cell has become diggable and still holds
    // its 5.
    EXPECT_EQ(grid.code({49, 1}), 85);
    EXPECT_EQ(grid.content({49, 1}), 5);

    // The grid does not ask whether the cell was diggable; that is left to the caller. The corner
    // itself is the sixth changed cell.
    const auto risen = grid.dig({1, 1});
    EXPECT_EQ(grid.code({1, 1}), 90);
    // (2, 1) and (1, 2) become diggable; (3, 1), (2, 2) and (1, 3) seen; nothing beyond the edge.
    EXPECT_EQ(risen.size(), 6u);
    EXPECT_EQ(grid.state({2, 2}), CellState::Seen);
}

TEST(MineRules, ShovelCapToolCostsAndRunEstimates) {
    for (const auto& [level, cap] :
         {std::pair{1, 120}, {30, 120}, {35, 150}, {54, 240}, {60, 300}, {80, 300}})
        EXPECT_EQ(mining::shovelCap(level), cap) << level;
    EXPECT_EQ(mining::upgradeCost(1), 320);
    EXPECT_EQ(mining::upgradeCost(11), 10000);
    // Level 12 is the highest, so there is no next cost.
    EXPECT_EQ(mining::upgradeCost(12), std::nullopt);
    // The second number is the slot counted from zero: (12, 2) is what the third button promises
    // at tool level 12.
    EXPECT_EQ(mining::oreEstimate(1, 0), std::pair(16, 18));
    EXPECT_EQ(mining::oreEstimate(1, 2), std::pair(67, 69));
    EXPECT_EQ(mining::oreEstimate(12, 0), std::pair(34, 36));
    EXPECT_EQ(mining::oreEstimate(12, 1), std::pair(70, 72));
    EXPECT_EQ(mining::oreEstimate(12, 2), std::pair(141, 143));
}

TEST_F(MiningTest, TheHomesMineAsksForTheMapOncePerEntry) {
    MiningService& mining = game().services.get<MiningService>();
    // One below the level at which mining opens, so the player gets a toast and no request leaves.
    game().user.ulv = 34;
    mining.openDigMap();
    settle();
    EXPECT_THAT(toasts(), ElementsAre("人物达到35级时开启挖矿"));
    EXPECT_THAT(commands(), IsEmpty());

    game().user.ulv = 80;
    mining.openDigMap();
    settle();
    EXPECT_THAT(commands(), ElementsAre("getGemInfo", "getGemInfo2"));
    EXPECT_EQ(screen(), "MineMap");
    forgetRequests();
    mining.openDigMap();
    settle();
    // The map is kept for the entry, so only the counts are asked for again.
    EXPECT_THAT(commands(), ElementsAre("getGemInfo"));
}

TEST_F(MiningTest, ADigSpendsAShovelFindsWhatLiesThereAndRevealsTwoRings) {
    // Puts something into the cell below the entrance, which doubles its dig from one second to
    // two.
    mine().cells[cellIndex(50, 2)] = 1;
    mine().shovels = 10;
    openDigMap();
    EXPECT_EQ(text("lbl_spade"), "10/300");
    const Amount ore = game().items.getItemCount(item::ore);

    touch(cellPoint(50, 2));
    wait(1.2);
    // The cell holds something, so its dig takes two seconds.
    EXPECT_THAT(commands(), IsEmpty());
    wait(1);
    EXPECT_THAT(sent("getMineByXY"), ElementsAre("[50,2]"));
    const Amount found = game().items.getItemCount(item::ore) - ore;
    EXPECT_GE(found, 1);
    EXPECT_THAT(toasts(), ElementsAre("矿石 +" + std::to_string(found), "矿工铲 -1"));
    EXPECT_EQ(text("lbl_spade"), "9/300");
    EXPECT_EQ(text("lbl_rich"), std::to_string(ore + found));
    EXPECT_EQ(lookOf(50, 2), CellLook::Dug);
    EXPECT_EQ(lookOf(50, 3), CellLook::Diggable);
    EXPECT_EQ(lookOf(50, 4), CellLook::Seen);
    EXPECT_EQ(lookOf(49, 3), CellLook::Seen);
    EXPECT_EQ(lookOf(51, 1), CellLook::Diggable);
    EXPECT_EQ(lookOf(50, 5), std::nullopt);
    // The nine of a fresh map and five more: (48, 2), (52, 2), (49, 3), (51, 3) and (50, 4).
    EXPECT_EQ(digMap().cells().count(), 14u);
}

TEST_F(MiningTest, OnlyDiggableCellsAreDugAndNotWithoutShovels) {
    mine().shovels = 1;
    openDigMap();
    // This cell is only seen and the next is already dug, so neither sends anything.
    dig(50, 3);
    dig(50, 1);
    EXPECT_THAT(commands(), IsEmpty());
    dig(50, 2, 1);
    EXPECT_THAT(sent("getMineByXY"), ElementsAre("[50,2]"));
    forgetRequests();
    // The cell is diggable by now, but the only shovel is spent: the client itself says so,
    // without a request.
    dig(50, 3, 1);
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("矿工铲 -1", "矿工铲不足"));

    refuse("getMineByXY", "该位置还不能挖");
    // With a shovel in hand the request does go out, so the refusal is the server's. It costs no
    // shovel toast and leaves the cell diggable.
    digMap().counts().shovels = 1;
    dig(51, 1, 1);
    EXPECT_THAT(toasts(), ElementsAre("该位置还不能挖"));
    EXPECT_EQ(lookOf(51, 1), CellLook::Diggable);
}

TEST_F(MiningTest, ADragOfMoreThanTenPointsMovesTheMapAndDigsNothing) {
    openDigMap();
    const Vec2 top = digMap().cells().topPos();
    const Vec2 cell = cellPoint(50, 2);
    // Kept to compare addresses: a drag must move the nodes and not build them anew.
    const Node* node = digMap().cells().nodeOf({50, 2});
    drag(cell, cell + Vec2(11, 0));
    wait(1.2);
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_NEAR(digMap().cells().topPos().x, top.x + 11, 0.01);
    // The drag moved the nodes that there were, and made none.
    EXPECT_EQ(digMap().cells().nodeOf({50, 2}), node);

    const Vec2 moved = cellPoint(50, 2);
    // Eight points stay within the ten allowed, so this still counts as a touch and digs.
    drag(moved, moved + Vec2(-8, 0));
    wait(1.2);
    EXPECT_THAT(sent("getMineByXY"), ElementsAre("[50,2]"));

    // The map stops at its edges, and comes back to where the last dig was at the next opening.
    drag({300, 300}, {300, 100});
    EXPECT_NEAR(digMap().cells().topPos().y, kit().stage.windowSize().height - 105, 0.01);
    drag({100, 600}, {600, 600});
    kit().screens.switchByName("mainUI");
    openDigMap();
    // The drags of +11 and -8 leave the map 3 to the right at the time of the dig. That place
    // comes back, not the one of the later drags.
    EXPECT_NEAR(digMap().cells().topPos().x, top.x + 3, 0.01);
}

TEST_F(MiningTest, ShovelsGrowBackOnlyOnTheDigScreenUpToTheCap) {
    mine().shovels = 299;
    openDigMap();
    // One shovel grows every 120 seconds: none at 119.5, one at 120.5, and none beyond the cap of
    // 300.
    wait(119.5);
    EXPECT_EQ(text("lbl_spade"), "299/300");
    wait(1);
    EXPECT_EQ(text("lbl_spade"), "300/300");
    wait(120);
    EXPECT_EQ(text("lbl_spade"), "300/300");

    digMap().counts().shovels = 5;
    kit().screens.switchByName("mainUI");
    // Time for two shovels, but on another screen none grow.
    wait(240);
    EXPECT_EQ(digMap().counts().shovels, 5);
}

TEST_F(MiningTest, TheResetOpensAfterItsCountdownAndBuildsANewMap) {
    mine().resetOpensAt = server().realm.now() + 2;
    openDigMap();
    EXPECT_EQ(text("btn_reset"), "00:00:02");
    EXPECT_EQ(picture("btn_reset"), "res/ui/button/btn_112_01.png");
    tap("btn_reset");
    EXPECT_THAT(commands(), IsEmpty());
    // The countdown reaches zero here, and the button turns into a reset one second later.
    wait(2);
    EXPECT_EQ(text("btn_reset"), "00:00:00");
    wait(1);
    EXPECT_EQ(text("btn_reset"), "重置");

    // Changes the map first, so that the reset can be seen: (50, 3) falls back from diggable to
    // seen.
    dig(50, 2, 1);
    EXPECT_EQ(lookOf(50, 3), CellLook::Diggable);
    forgetRequests();
    tap("btn_reset");
    EXPECT_THAT(commands(), ElementsAre("refreshGem"));
    EXPECT_EQ(text("btn_reset"), "02:00:00");
    EXPECT_EQ(lookOf(50, 2), CellLook::Diggable);
    EXPECT_EQ(lookOf(50, 3), CellLook::Seen);
    wait(1);
    EXPECT_EQ(text("btn_reset"), "01:59:59");
}

TEST_F(MiningTest, TheResetButtonWaitsForADigUnderWay) {
    mine().cells[cellIndex(50, 2)] = 1;
    openDigMap();
    touch(cellPoint(50, 2));
    wait(0.5);
    // Tapped in the middle of a two-second dig. The tap is dropped and not kept for later, as
    // getMineByXY is the only command sent.
    tap("btn_reset");
    wait(2);
    EXPECT_THAT(commands(), ElementsAre("getMineByXY"));
    EXPECT_EQ(lookOf(50, 3), CellLook::Diggable);
    forgetRequests();
    tap("btn_reset");
    EXPECT_THAT(commands(), ElementsAre("refreshGem"));
}

// The bag says 280 and the server 300; the server wins, and no toast tells of the 20 as a gain.
// hour4 together with hts4 at -1 is a run that has ended but is not collected, which lights the
// badge.
TEST_F(MiningTest, ShowingCorrectsTheBagsOreAndMarksARunToCollect) {
    holdItem(item::ore, 280);
    replyWith("getGemInfo",
              R"([1,{"n":5,"timeleft":0,"autolv":1,"hour4":4,"hts4":-1,"hts2":-1,"hts8":-1},300,7])");
    openDigMap();
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_EQ(game().items.getItemCount(item::ore), 300);
    EXPECT_EQ(text("lbl_poor"), "7");
    EXPECT_TRUE(badge::isOn(*find("btn_spade")->node));

    tap("btn_spade");
    EXPECT_EQ(isOpen("MiningAuto"), true);
    // Opening the dialog puts the badge out, even though the ore has not been collected.
    EXPECT_FALSE(badge::isOn(*find("btn_spade")->node));
}

} // namespace
} // namespace ember
