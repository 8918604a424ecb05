/*
 * Measures how much drawing a route costs while nobody touches it: how many of 3600 frames needed
 * drawing, and how many whole screens' worth of area they redrew. Each run opens the route on a
 * fresh driver, waits and draws once before counting, so that the opening itself is left out.
 */
#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace ember {
namespace {

/// Frames drawn in a minute while a screen or dialog stands still and the hero fights behind it.
void framesOfStillRoute(benchmark::State& state, const char* route) {
    constexpr int minute = 3600;
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        driver.start("late");
        driver.open(route);
        driver.wait(2);
        Engine& engine = driver.engine();
        engine.draw();
        int drawn = 0;
        double covered = 0;
        const Size screen = engine.display.points();
        for (int frame = 0; frame < minute; ++frame) {
            driver.wait(drive::Driver::frameTime);
            if (!engine.stage.needsDrawing()) continue;
            ++drawn;
            const Rect whole(screen);
            const auto areas = engine.stage.staleAreas();
            // Without a list of areas the frame counts as one full screen.
            if (!areas) ++covered;
            for (const Rect& each : areas.value_or(std::vector<Rect>())) {
                const Rect seen = each.intersection(whole);
                // An area of 320x568 on a screen of 640x1136 adds 0.25; what lies beyond the
                // screen's edge adds nothing.
                covered += seen.width * seen.height / (screen.width * screen.height);
            }
            engine.draw();
        }
        state.counters["drawn"] = drawn;
        state.counters["screens"] = covered;
    }
}

BENCHMARK_CAPTURE(framesOfStillRoute, home, "mainUI")->Name("still/home")->Iterations(1);
BENCHMARK_CAPTURE(framesOfStillRoute, bag, "bagUI")->Name("still/bag")->Iterations(1);
BENCHMARK_CAPTURE(framesOfStillRoute, dialog, "SoundInfo")->Name("still/dialog")->Iterations(1);

} // namespace
} // namespace ember
