#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bare_calls.h"
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "engine/graphics/texture.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/route_arrows.h"
#include "features/territory/marches/route_book.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "sandbox/sandbox.h"
#include "sandbox/wire.h"

namespace ember {
namespace {

using territory::WorldMap;

constexpr CellPos middle{100, 96};
constexpr int liveRoutes = 1000;

/// Every cell of the window around the middle of the world holds a field, and the map is open on it.
WorldMap& openFullWindow(drive::Driver& driver) {
    driver.launch();
    driver.start("late");
    constexpr int reach = 8;
    for (int x = middle.x - reach; x <= middle.x + reach; ++x) {
        for (int y = middle.y - reach; y <= middle.y + reach; ++y)
            sandbox::world::setCell(driver.server().realm,
                                    {.x = x, .y = y, .type = 1 + (x + y) % 3, .level = 1 + x % 8});
    }
    // A thousand live march routes, each from a cell of its own within 40 cells of the middle to a few cells
    // off: some pass the view, the rest wait in the cache.
    for (int i = 0; i < liveRoutes; ++i) {
        const sandbox::Cell from{middle.x - 40 + i % 81, middle.y - 40 + (i / 81) * 6};
        const int sign = i % 2 == 0 ? 1 : -1;
        const sandbox::Cell to{from.x + sign * (5 + i % 9), from.y - sign * (3 + i % 7)};
        sandbox::launchMarch(driver.server().realm, {.uid = 5000001 + i % 50,
                                                     .action = sandbox::action::attack,
                                                     .from = from,
                                                     .to = to,
                                                     .secondsPerCell = 600});
    }
    driver.open("ThroneMap");
    driver.wait(1);
    return driver.kit().screens.get<WorldMap>();
}

/// The drag back and forth that stays short of a ring load: where the finger is at `frame`.
Vec2 dragAt(std::int64_t frame) {
    const Vec2 start{320, 500};
    const double step = 6 * ((frame / 8) % 2 == 0 ? 1 : -1);
    return start + Vec2(step * (frame % 8), step * (frame % 8) / 2);
}
constexpr std::int64_t dragFrames = 16;

/// One step of the drag, drawn. Never inlined, so that an instruction count can take the frames alone:
/// `valgrind --tool=callgrind --toggle-collect='*dragStep*'`, against `'*drawBare*'` for the bare calls.
[[gnu::noinline]] void dragStep(Engine& engine, std::int64_t frame) {
    engine.touches.move(dragAt(frame));
    engine.advance(drive::Driver::frameTime);
    engine.draw();
}

/// One frame of the drag.
void dragFrame(benchmark::State& state) {
    drive::Driver driver;
    openFullWindow(driver);
    Engine& engine = driver.engine();
    engine.touches.begin(dragAt(0));
    // One turn first, as the bare calls have: the first move draws more than those after it.
    std::int64_t frame = 0;
    while (frame < dragFrames) {
        engine.touches.move(dragAt(++frame));
        engine.advance(drive::Driver::frameTime);
        engine.draw();
    }
    for ([[maybe_unused]] auto each : state) dragStep(engine, ++frame);
    engine.touches.end(dragAt(frame));
    const RouteBook& routes = *driver.game().services.get<MarchState>().routes;
    state.counters["routes"] = static_cast<double>(routes.cachedCount());
    state.counters["shownRoutes"] = static_cast<double>(routes.shownCount());
    state.counters["routeNodeBytes"] = sizeof(RouteArrows);
}

/// The same frames through bare renderer calls: after one turn of the drag, the frames of the next are
/// recorded as the engine's painter asks the renderer for them (every fill, every picture, glyph and route
/// arrow that it copies, and the strands of the borders), and are then drawn again and again with nothing
/// of the engine between. The finger stays down until the end, so that nothing that they drew goes away with
/// a tap.
void dragFrameBare(benchmark::State& state) {
    drive::Driver driver;
    openFullWindow(driver);
    Engine& engine = driver.engine();
    engine.touches.begin(dragAt(0));
    std::vector<std::vector<DrawnCopy>> frames(dragFrames);
    for (std::int64_t frame = 1; frame <= 2 * dragFrames; ++frame) {
        engine.touches.move(dragAt(frame));
        engine.advance(drive::Driver::frameTime);
        engine.drawnCopies = frame > dragFrames ? &frames[frame % dragFrames] : nullptr;
        engine.draw();
    }
    engine.drawnCopies = nullptr;
    SDL_Renderer* renderer = driver.display().renderer();
    std::size_t frame = 0;
    for ([[maybe_unused]] auto each : state) bench::drawBare(renderer, frames[frame++ % frames.size()]);
    engine.touches.end(dragAt(0));
    state.counters["copies"] = static_cast<double>(frames.front().size());
}

/// The reply of a ring load merged into a full window, one cell across and back.
void ringLoad(benchmark::State& state) {
    drive::Driver driver;
    WorldMap& map = openFullWindow(driver);
    const CellPos there{middle.x + 1, middle.y};
    const auto replyFor = [&](const territory::Ring& ring) {
        sandbox::Json cells = sandbox::Json::array();
        for (const CellPos cell : ring.wanted) {
            if (const auto* held = sandbox::world::cellAt(driver.server().realm, cell.x, cell.y))
                cells.push_back(sandbox::world::toJson(driver.server().realm, *held));
        }
        return *Value::parse(cells.dump());
    };
    const territory::Ring out = territory::ringBetween(middle, there);
    const territory::Ring back = territory::ringBetween(there, middle);
    const Value outCells = replyFor(out), backCells = replyFor(back);
    for ([[maybe_unused]] auto each : state) {
        const bool going = map.projection().centre.nearest() == middle;
        const territory::Ring& ring = going ? out : back;
        state.PauseTiming();
        // The view has been dragged so that the new centre lies at the middle of the screen.
        driver.engine().dispatcher.run([&] {
            map.shiftView(map.viewCentre() - map.screenOf(going ? there : middle));
            map.dropRing(ring);
        });
        state.ResumeTiming();
        driver.engine().dispatcher.run([&] { map.mergeRing(ring, going ? outCells : backCells); });
    }
    state.counters["cells"] = static_cast<double>(out.wanted.size());
}

/// The same full window drawn whole without moving: what a drag adds to the drawing alone.
void stillFrame(benchmark::State& state) {
    drive::Driver driver;
    openFullWindow(driver);
    Engine& engine = driver.engine();
    for ([[maybe_unused]] auto each : state) {
        engine.stage.requestDrawing();
        engine.advance(drive::Driver::frameTime);
        engine.draw();
    }
}
/// The march dialog drawn whole over the full window with its routes, and the same dialog with nothing of the
/// map behind it: what the map adds where the dialog covers it should be nothing.
void dialogFrame(benchmark::State& state, bool overMap) {
    drive::Driver driver;
    WorldMap& map = openFullWindow(driver);
    driver.open("ThroneMarch");
    driver.wait(0.5);
    if (!overMap) map.root().setVisible(false);
    Engine& engine = driver.engine();
    for ([[maybe_unused]] auto each : state) {
        engine.stage.requestDrawing();
        engine.advance(drive::Driver::frameTime);
        engine.draw();
    }
}

BENCHMARK_CAPTURE(dialogFrame, overMap, true)->Name("map/dialog")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dialogFrame, alone, false)->Name("map/dialog-alone")->Unit(benchmark::kMillisecond);
BENCHMARK(stillFrame)->Name("map/still")->Unit(benchmark::kMillisecond);
BENCHMARK(dragFrame)->Name("map/drag")->Unit(benchmark::kMillisecond);
BENCHMARK(dragFrameBare)->Name("map/drag-bare")->Unit(benchmark::kMillisecond);
BENCHMARK(ringLoad)->Name("map/ring-load")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ember
