#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

#include "drive/driver.h"
#include "engine/engine.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ember {
namespace {

/// A field of the process's status in bytes: "VmRSS" resident now, "VmHWM" the most resident so far.
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

/// The heap that the program holds, without what a sanitizer adds around it. Blocks of pixels are mapped
/// apart from the heap's arena (see `PictureCache`), and count too.
double heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const auto held = mallinfo2();
    return static_cast<double>(held.uordblks + held.hblkhd);
#endif
}

constexpr double hour = 3600, day = 24 * hour;

/// Seven game days of `late` with the chat connected, an hour of idle fights and chat a day and the rest
/// away; the growth from the end of the first day to the end of the seventh.
void weekOfPlay(benchmark::State& state) {
    double heapGrowth = 0, residentGrowth = 0;
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        driver.start("late");
        double heap = 0, resident = 0;
        for (int played = 1; played <= 7; ++played) {
            driver.wait(hour);
            if (played == 1) heap = heapBytes(), resident = statusBytes("VmRSS");
            driver.passTime(day - hour);
        }
        heapGrowth = heapBytes() - heap;
        residentGrowth = statusBytes("VmRSS") - resident;
    }
    state.counters["heapGrowthMB"] = heapGrowth / 1e6;
    state.counters["residentGrowthMB"] = residentGrowth / 1e6;
}

/// Every screen and dialog opened in turn, with one frame drawn for each: the most heap held at once, and the
/// most resident memory of the process.
void everyRouteDrawn(benchmark::State& state) {
    double peakHeap = 0, cachedAtPeak = 0;
    for ([[maybe_unused]] auto each : state) {
        drive::Driver driver;
        driver.launch();
        driver.start("late");
        driver.wire().hold("pve");
        for (const auto& name : driver.routes()) {
            const bool isScreen = driver.kit().screens.has(name);
            driver.open(name);
            driver.wait(0.1);
            driver.engine().draw();
            if (const double heap = heapBytes(); heap > peakHeap) {
                peakHeap = heap;
                cachedAtPeak = static_cast<double>(driver.engine().assets.pictures().bytesHeld());
            }
            isScreen ? driver.open(name == "mainUI" ? "bagUI" : "mainUI")
                     : driver.kit().dialogs.closeDialog(name);
        }
    }
    state.counters["peakHeapMB"] = peakHeap / 1e6;
    // Of that, the decoded pictures and stretched canvases that their cache bounds.
    state.counters["cachedAtPeakMB"] = cachedAtPeak / 1e6;
    state.counters["peakResidentMB"] = statusBytes("VmHWM") / 1e6;
}

BENCHMARK(weekOfPlay)->Name("memory/week")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(everyRouteDrawn)->Name("memory/routes")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace ember
