#include <benchmark/benchmark.h>

#include <ctime>

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"

namespace ember {
namespace {

constexpr double idleSeconds = 30;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Runs the loop of the window on the driver's clock: it sleeps as long as the engine lets it, and draws only
/// what has changed, or nothing at all while nobody watches. Never inlined, so that an instruction count can
/// take this loop alone: `valgrind --tool=callgrind --toggle-collect='*idleFor*'`.
[[gnu::noinline]] void idleFor(drive::Driver& driver, benchmark::State& state, bool watched) {
    Engine& engine = driver.engine();
    engine.draw();
    int drawn = 0, woken = 0;
    double screens = 0;
    const Size window = engine.display.points();
    const double started = cpuSeconds();
    for (double passed = 0; passed < idleSeconds; ++woken) {
        const double rest = std::clamp(engine.restsFor(watched), drive::Driver::frameTime, 5.0);
        driver.wait(rest);
        passed += std::max(rest, drive::Driver::frameTime);
        if (!watched || !engine.stage.needsDrawing()) continue;
        ++drawn;
        const auto areas = engine.stage.staleAreas();
        if (!areas) ++screens;
        for (const Rect& each : areas.value_or(std::vector<Rect>())) {
            const Rect seen = each.intersection(Rect(window));
            screens += seen.width * seen.height / (window.width * window.height);
        }
        engine.draw();
    }
    state.counters["cpu_ms_a_second"] = (cpuSeconds() - started) * 1000 / idleSeconds;
    state.counters["frames_a_second"] = drawn / idleSeconds;
    state.counters["wakes_a_second"] = woken / idleSeconds;
    // How much of the window the frames of a second draw again, in windows.
    state.counters["screens_a_second"] = screens / idleSeconds;
}

/// CPU time that a second costs while a screen stands still, the hero fighting behind it. The chat is
/// connected unless `chat` is false.
void idleRoute(benchmark::State& state, const char* route, bool scenery, bool watched = true,
               bool chat = true) {
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        if (route) {
            driver.start("late");
            driver.open(route);
        }
        if (!chat) driver.game().services.get<ChatService>().chatSetup(0);
        if (!scenery) driver.engine().stage.scene().find("pnl_decorations")->removeAllChildren();
        driver.wait(2);
        idleFor(driver, state, watched);
    }
}

BENCHMARK_CAPTURE(idleRoute, first, nullptr, true)->Name("idle/first")->Iterations(1);
BENCHMARK_CAPTURE(idleRoute, home, "mainUI", true)->Name("idle/home")->Iterations(1);
BENCHMARK_CAPTURE(idleRoute, home_bare, "mainUI", false)->Name("idle/home-without-scenery")->Iterations(1);
BENCHMARK_CAPTURE(idleRoute, home_hidden, "mainUI", true, false)->Name("idle/home-minimised")->Iterations(1);
// Beside the one above, what the connected chat costs while nothing is said.
BENCHMARK_CAPTURE(idleRoute, home_hidden_quiet, "mainUI", true, false, false)
    ->Name("idle/home-minimised-chat-off")
    ->Iterations(1);
BENCHMARK_CAPTURE(idleRoute, bag, "bagUI", true)->Name("idle/bag")->Iterations(1);

} // namespace
} // namespace ember
