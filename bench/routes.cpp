#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/driver.h"

namespace ember {
namespace {

/// Opens every dialog twice, and reports the slowest first and later opening up to its drawing. The time of
/// the sandbox's answer counts where the dialog needs one.
void slowestDialog(benchmark::State& state, bool first) {
    std::pair<double, std::string> slowest;
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        driver.start("late");
        driver.wire().hold("pve");
        for (const auto& name : driver.kit().dialogs.names()) {
            for (const bool isFirst : {true, false}) {
                const auto began = std::chrono::steady_clock::now();
                driver.open(name);
                driver.kit().stage.scene().layoutNow();
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
                if (isFirst == first) slowest = std::max(slowest, {took.count(), name});
                driver.wait(0.2);
                driver.kit().dialogs.closeDialog(name);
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

BENCHMARK_CAPTURE(slowestDialog, first, true)
    ->Name("dialog/first")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slowestDialog, later, false)
    ->Name("dialog/later")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(launchToLogin)->Name("launch")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
