#include <SDL.h>
#include <benchmark/benchmark.h>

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

/// One frame of a drag back and forth that stays short of a ring load.
void dragFrame(benchmark::State& state) {
    drive::Driver driver;
    openFullWindow(driver);
    Engine& engine = driver.engine();
    const Vec2 start{320, 500};
    engine.touches.begin(start);
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        const double step = 6 * ((frame / 8) % 2 == 0 ? 1 : -1);
        engine.touches.move(start + Vec2(step * (frame % 8), step * (frame % 8) / 2));
        engine.advance(drive::Driver::frameTime);
        engine.draw();
    }
    engine.touches.end(start);
    const RouteBook& routes = *driver.game().services.get<MarchState>().routes;
    state.counters["routes"] = static_cast<double>(routes.cachedCount());
    state.counters["shownRoutes"] = static_cast<double>(routes.shownCount());
    state.counters["routeNodeBytes"] = sizeof(RouteArrows);
}

/// The same frame through bare renderer calls: one frame of the drag is recorded as the engine's painter asks
/// the renderer for it (every fill, every picture, glyph and route arrow that it copies, and the strands of
/// the borders), and is then drawn again and again with nothing of the engine between.
void dragFrameBare(benchmark::State& state) {
    drive::Driver driver;
    openFullWindow(driver);
    Engine& engine = driver.engine();
    const Vec2 start{320, 500};
    engine.touches.begin(start);
    engine.touches.move(start + Vec2(6, 3));
    engine.advance(drive::Driver::frameTime);
    std::vector<DrawnCopy> drawn;
    engine.drawnCopies = &drawn;
    engine.draw();
    engine.drawnCopies = nullptr;
    engine.touches.end(start);
    SDL_Renderer* renderer = driver.display().renderer();
    const auto rect = [](const std::array<int, 4>& r) { return SDL_Rect{r[0], r[1], r[2], r[3]}; };
    for ([[maybe_unused]] auto each : state) {
        SDL_RenderClear(renderer);
        for (const DrawnCopy& copy : drawn) {
            if (copy.kind != DrawnCopy::Kind::Copy) {
                SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(copy.blend));
                SDL_SetRenderDrawColor(renderer, copy.tint.r, copy.tint.g, copy.tint.b, copy.tint.a);
                if (copy.kind == DrawnCopy::Kind::Line)
                    SDL_RenderDrawLine(renderer, copy.from[0], copy.from[1], copy.from[2], copy.from[3]);
                const SDL_Rect to = rect(copy.to);
                if (copy.kind == DrawnCopy::Kind::Fill) SDL_RenderFillRect(renderer, &to);
                continue;
            }
            SDL_SetTextureBlendMode(copy.texture, static_cast<SDL_BlendMode>(copy.blend));
            SDL_SetTextureColorMod(copy.texture, copy.tint.r, copy.tint.g, copy.tint.b);
            SDL_SetTextureAlphaMod(copy.texture, copy.tint.a);
            const SDL_Rect from = rect(copy.from), to = rect(copy.to);
            SDL_RenderCopyEx(renderer, copy.texture, &from, &to, copy.angle, nullptr,
                             static_cast<SDL_RendererFlip>(copy.flip));
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["copies"] = static_cast<double>(drawn.size());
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
