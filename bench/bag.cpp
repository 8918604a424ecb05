/*
 * Times opening a bag that holds many separate pieces. One setup before the loop empties the shown
 * stacks and pads the bag with copies of unworn equipment. Each iteration then switches to the
 * bag, opens it, advances one frame and lays the scene out, without drawing.
 */
#include "contracts/bag.h"

#include <benchmark/benchmark.h>

#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "kit/kit.h"
#include "model/item_store.h"

namespace ember {
namespace {

/// From the switch to the bag until its grid is laid out. Without stacks, the cells in view are all pieces.
void openFullBag(benchmark::State& state) {
    constexpr int pieces = 250;
    drive::Driver driver;
    driver.launch();
    driver.start("late");
    GameParts& game = driver.game();
    for (const int itemid : game.items.shownStacks()) game.items.setItemCount(itemid, 0);
    const auto unworn = game.items.piecesWhere([](const EquipRecord& piece) { return !piece.isEquiped(); });
    for (std::size_t copied = 0; game.items.bagNum() < pieces; ++copied) {
        // The copies cycle through the unworn pieces: with three of them, copy 3 repeats piece 0.
        // At least one must exist, or the remainder divides by zero.
        const auto copy = std::make_shared<EquipRecord>(*unworn.at(copied % unworn.size()));
        copy->eid = driver.server().realm.world.nextId++;
        game.items.addOwnedPiece(copy);
    }

    for ([[maybe_unused]] auto each : state) {
        game.items.setNeedRefresh();
        game.kit.screens.switchTo(route::BagUI{});
        game.services.get<BagService>().doOpenNormal(true);
        driver.engine().advance(drive::Driver::frameTime);
        game.kit.stage.scene().layoutNow();
    }
}

BENCHMARK(openFullBag)->Name("bag/open")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
