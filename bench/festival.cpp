#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bare_calls.h"
#include "drive/driver.h"
#include "engine/scene/action.h"

namespace ember {
namespace {

// The lucky wheel turning and the visitor's veil flipping, each through the engine on the open dialog and as
// the bare calls that draw the same frames: those that the engine's painter asked of the renderer, recorded
// over one turn of the motion and drawn again with nothing of the engine between. The counter "screens" is
// the share of the window that each frame draws again.

struct Moving {
    const char* dialog;
    const char* node;
};
constexpr Moving wheel{"Activity12", "img_wheel"};
constexpr Moving veil{"Activity17", "btn_unveil"};
/// Both motions repeat within this many frames.
constexpr int turnFrames = 120;

Action motionOf(const Moving& moving) {
    if (moving.node == wheel.node) return act::forever(act::rotateBy(2, 1080, ease::sineOut));
    return act::forever(act::sequence({act::scaleTo(0.3, Vec2(0.01, 1)), act::scaleTo(0.3, Vec2(1, 1))}));
}

/// The dialog open and its node moving, one whole frame drawn.
Engine& openMoving(drive::Driver& driver, const Moving& moving) {
    driver.launch();
    driver.start("late");
    driver.wire().hold("pve");
    driver.open(moving.dialog);
    driver.wait(1);
    Engine& engine = driver.engine();
    engine.stage.scene().find(moving.node)->run(motionOf(moving));
    engine.draw();
    return engine;
}

void throughEngine(benchmark::State& state, Moving moving) {
    drive::Driver driver;
    Engine& engine = openMoving(driver, moving);
    double covered = 0;
    const Size screen = engine.display.points();
    for ([[maybe_unused]] auto each : state) {
        engine.advance(drive::Driver::frameTime);
        const auto areas = engine.stage.staleAreas();
        if (!areas) ++covered;
        for (const Rect& area : areas.value_or(std::vector<Rect>()))
            covered += area.intersection(Rect(screen)).width * area.intersection(Rect(screen)).height /
                       (screen.width * screen.height);
        engine.draw();
    }
    state.counters["screens"] = covered / static_cast<double>(state.iterations());
}

void throughBareCalls(benchmark::State& state, Moving moving) {
    drive::Driver driver;
    Engine& engine = openMoving(driver, moving);
    std::vector<std::vector<DrawnCopy>> frames(turnFrames);
    for (auto& frame : frames) {
        engine.advance(drive::Driver::frameTime);
        engine.drawnCopies = &frame;
        engine.draw();
        engine.drawnCopies = nullptr;
    }
    SDL_Renderer* renderer = driver.display().renderer();
    std::size_t frame = 0;
    for ([[maybe_unused]] auto each : state) bench::drawBare(renderer, frames[frame++ % frames.size()]);
}

BENCHMARK_CAPTURE(throughEngine, wheel, wheel)->Name("festival/wheel/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughBareCalls, wheel, wheel)->Name("festival/wheel/bare")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughEngine, veil, veil)->Name("festival/veil/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughBareCalls, veil, veil)->Name("festival/veil/bare")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
