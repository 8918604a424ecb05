#include <SDL.h>
#include <benchmark/benchmark.h>

#include "contracts/game.h"
#include "drive/driver.h"
#include "engine/graphics/texture.h"
#include "engine/scene/sprite.h"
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

struct Drawn {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_Rect target;
};

void collectSprites(const Node& node, SDL_Renderer* renderer, double height, std::vector<Drawn>& drawn) {
    if (!node.isVisible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame().texture) {
        const Rect box = sprite->worldBox();
        const Rect& cut = sprite->frame().rect;
        if (box.right() > 0 && box.x < 640 && box.top() > 0 && box.y < height)
            drawn.push_back({sprite->frame().texture->pixels(renderer, 0),
                             {static_cast<int>(cut.x), static_cast<int>(cut.y), static_cast<int>(cut.width),
                              static_cast<int>(cut.height)},
                             {static_cast<int>(box.x), static_cast<int>(height - box.top()),
                              static_cast<int>(box.width), static_cast<int>(box.height)}});
    }
    if (const auto* route = dynamic_cast<const RouteArrows*>(&node); route && route->arrow()) {
        Texture& arrow = *route->arrow();
        const Size size = arrow.size();
        for (int index = 0; index < route->arrowCount(); ++index) {
            const Vec2 at = route->toWorld(route->arrowAt(index));
            if (at.x < -size.width || at.x > 640 + size.width || at.y < -size.height ||
                at.y > height + size.height)
                continue;
            drawn.push_back(
                {arrow.pixels(renderer, 0),
                 {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)},
                 {static_cast<int>(at.x - size.width / 2), static_cast<int>(height - at.y - size.height / 2),
                  static_cast<int>(size.width), static_cast<int>(size.height)}});
        }
    }
    for (const auto& child : node.children()) collectSprites(*child, renderer, height, drawn);
}

/// The same frame's sprites through bare renderer calls, where they stand at the start of the drag.
void dragFrameBare(benchmark::State& state) {
    drive::Driver driver;
    openFullWindow(driver);
    SDL_Renderer* renderer = driver.display().renderer();
    std::vector<Drawn> drawn;
    collectSprites(driver.engine().stage.window(), renderer, driver.engine().stage.windowSize().height,
                   drawn);
    for (const Drawn& each : drawn) SDL_SetTextureBlendMode(each.texture, SDL_BLENDMODE_BLEND);
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        SDL_RenderClear(renderer);
        for (const Drawn& sprite : drawn) {
            SDL_Rect target = sprite.target;
            target.x += static_cast<int>(frame % 8);
            SDL_RenderCopy(renderer, sprite.texture, &sprite.source, &target);
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["sprites"] = static_cast<double>(drawn.size());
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
BENCHMARK(stillFrame)->Name("map/still")->Unit(benchmark::kMillisecond);
BENCHMARK(dragFrame)->Name("map/drag")->Unit(benchmark::kMillisecond);
BENCHMARK(dragFrameBare)->Name("map/drag-bare")->Unit(benchmark::kMillisecond);
BENCHMARK(ringLoad)->Name("map/ring-load")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ember
