#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace ember {
namespace {

/// One frame of a screen up to its drawing, over fights and rests as they come.
void screenFrame(benchmark::State& state, const char* screen) {
    drive::Driver driver;
    driver.launch();
    driver.start("late");
    driver.open(screen);
    driver.wait(1);
    for ([[maybe_unused]] auto each : state) {
        driver.wait(drive::Driver::frameTime);
        driver.kit().stage.scene().layoutNow();
    }
}
BENCHMARK_CAPTURE(screenFrame, battle, "battleUI")->Name("battle/frame")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(screenFrame, home, "mainUI")->Name("home/frame")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ember
