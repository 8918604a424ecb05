#include <benchmark/benchmark.h>

#include <fstream>

#include "contracts/game.h"
#include "drive/driver.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/route_book.h"
#include "sandbox/rules/marches.h"

namespace ember {
namespace {

// The world map of "late" while it is dragged to and fro, with as many live march routes in the world as the
// argument says: spread over the cells around the home, so that some pass the view and the rest wait in the
// cache.

constexpr int homeX = 64, homeY = 118;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096 / (1024 * 1024);
}

void launchRoutes(drive::Driver& driver, int count) {
    auto& realm = driver.server().realm;
    for (int i = 0; i < count; ++i) {
        // Every start a cell of its own, within 40 cells of the home; every target a few cells off.
        const sandbox::Cell from{homeX - 40 + i % 81, homeY - 40 + (i / 81) * 6};
        const int sign = i % 2 == 0 ? 1 : -1;
        const sandbox::Cell to{from.x + sign * (5 + i % 9), from.y - sign * (3 + i % 7)};
        sandbox::launchMarch(realm, {.uid = 5000001 + i % 50,
                                     .action = sandbox::action::attack,
                                     .from = from,
                                     .to = to,
                                     .secondsPerCell = 600});
    }
}

void dragWithRoutes(benchmark::State& state) {
    drive::Driver driver;
    driver.launch();
    launchRoutes(driver, static_cast<int>(state.range()));
    const double before = residentMegabytes();
    driver.start("late");
    const double loaded = residentMegabytes();
    driver.tap("btn_throne");
    driver.wait(1);
    auto& routes = *driver.game().services.get<MarchState>().routes;
    int step = 0;
    for ([[maybe_unused]] auto each : state) {
        // Small steps to and fro, so that the view stays within its window and no ring load is asked for.
        const double dx = (step++ % 2 == 0) ? 6 : -6;
        driver.drag({320, 600}, {320 + dx, 600});
    }
    state.counters["cached"] = static_cast<double>(routes.cachedCount());
    state.counters["shown"] = static_cast<double>(routes.shownCount());
    state.counters["entryMB"] = loaded - before;
}

BENCHMARK(dragWithRoutes)->Name("map/drag-routes")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
