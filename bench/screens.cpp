#include <benchmark/benchmark.h>

#include "contracts/campaign.h"
#include "contracts/game.h"
#include "drive/driver.h"

namespace ember {
namespace {

/// One frame of the battle screen up to its drawing, over fights and rests as they come.
void battleFrame(benchmark::State& state) {
    drive::Driver driver;
    driver.launch();
    driver.start("late");
    driver.kit().screens.switchTo(route::BattleUI{});
    driver.wait(1);
    for ([[maybe_unused]] auto each : state) {
        driver.wait(drive::Driver::frameTime);
        driver.kit().stage.scene().layoutNow();
    }
}
BENCHMARK(battleFrame)->Name("battle/frame")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ember
