#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "drive/driver.h"

namespace ember {
namespace {

/// How long one route took to open up to its drawing, the first time and a later time.
struct Opening {
    double first = 0, later = 0;
};

/// Opens every screen and dialog twice, once. The time of the sandbox's answer counts where the route needs
/// one.
const std::map<std::string, Opening>& openings() {
    static const std::map<std::string, Opening> measured = [] {
        std::map<std::string, Opening> took;
        drive::Driver driver;
        driver.launch();
        driver.start("late");
        driver.wire().hold("pve");
        for (const auto& name : driver.routes()) {
            const bool isScreen = driver.kit().screens.has(name);
            for (double* time : {&took[name].first, &took[name].later}) {
                const auto began = std::chrono::steady_clock::now();
                driver.open(name);
                driver.kit().stage.scene().layoutNow();
                *time = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                driver.wait(0.2);
                isScreen ? driver.open(name == "mainUI" ? "bagUI" : "mainUI")
                         : driver.kit().dialogs.closeDialog(name);
            }
        }
        return took;
    }();
    return measured;
}

/// The groups of routes whose opening times are watched, by the starts of their names. The territory's
/// roster, prison, war log and reports are among its "Throne" dialogs.
const std::map<std::string, std::vector<std::string>, std::less<>> groups = {
    {"all", {""}},
    {"territory", {"Throne"}},
    {"guild", {"Club", "club"}},
    {"activities", {"Activity", "Charge", "Vip", "Shop", "Gift"}},
    {"help", {"HelpDialog", "Guide", "NewGuide"}},
};

/// The slowest opening of a group, the first or a later one; the label names the route.
void slowestOpening(benchmark::State& state, const std::string& group, bool first) {
    std::pair<double, std::string> slowest;
    for ([[maybe_unused]] auto each : state) {
        for (const auto& [route, took] : openings()) {
            const std::string& name = route; // Clang before 16 captures no structured binding
            if (std::ranges::none_of(groups.at(group),
                                     [&](const auto& start) { return name.starts_with(start); }))
                continue;
            slowest = std::max(slowest, {first ? took.first : took.later, name});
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

[[maybe_unused]] const bool registered = [] {
    for (const auto& [group, starts] : groups) {
        for (const bool first : {true, false}) {
            const std::string name =
                "route/" + (group == "all" ? "" : group + "/") + (first ? "first" : "later");
            benchmark::RegisterBenchmark(name.c_str(), slowestOpening, group, first)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

BENCHMARK(launchToLogin)->Name("launch")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
