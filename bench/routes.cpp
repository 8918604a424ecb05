#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/driver.h"

namespace ember {
namespace {

/// Opens every screen and dialog twice, and reports the slowest first and later opening up to its drawing.
/// The time of the sandbox's answer counts where the route needs one.
void slowestRoute(benchmark::State& state, bool first) {
    std::pair<double, std::string> slowest;
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        driver.start("late");
        driver.wire().hold("pve");
        for (const auto& name : driver.routes()) {
            const bool isScreen = driver.kit().screens.has(name);
            for (const bool isFirst : {true, false}) {
                const auto began = std::chrono::steady_clock::now();
                driver.open(name);
                driver.kit().stage.scene().layoutNow();
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
                if (isFirst == first) slowest = std::max(slowest, {took.count(), name});
                driver.wait(0.2);
                isScreen ? driver.open(name == "mainUI" ? "bagUI" : "mainUI")
                         : driver.kit().dialogs.closeDialog(name);
            }
        }
        state.SetIterationTime(slowest.first);
    }
    state.SetLabel(slowest.second);
}

void launchToLogin(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        driver.waitUntil([&] { return driver.find("login_button").has_value(); });
        driver.engine().draw();
    }
}

BENCHMARK_CAPTURE(slowestRoute, first, true)
    ->Name("route/first")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowestRoute, later, false)
    ->Name("route/later")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(launchToLogin)->Name("launch")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
