/*
 * Measures what a heavily dug mining map costs, in time and in heap. One benchmark drags the open
 * map through the engine; its counterpart works out which cells are in view and copies their
 * pictures with plain SDL calls, using the same sway. A third fills a separate set of cells and
 * reports the bytes in use. All three start from a client that has the map open.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "contracts/challenges.h"
#include "drive/driver.h"
#include "engine/scene/sprite.h"
#include "features/mining/dig_cells.h"
#include "features/mining/dig_map.h"
#include "sandbox/rules/mining.h"

namespace ember {
namespace {

// Dragging the dig map when every cell is dug, against the same visible cells drawn by bare calls.

constexpr const char* background = "res/ui/mining/rock.jpg";
// Both drags repeat a four-frame cycle of offsets: (24, 24), (0, 0), (24, 0), (0, 24). No two
// frames in a row share a place, so the map moves on each one.
constexpr double sway = 24;

/// The client on the dig map, all 10000 cells of which are dug.
struct DugOut {
    drive::Driver driver;
    explicit DugOut(bool full = true) {
        driver.launch();
        driver.start("late");
        auto& mine = sandbox::digMineOf(driver.server().realm, driver.player());
        // The realm's cells are filled before the map is opened, so that the screen starts out
        // with them dug.
        if (full) std::ranges::fill(mine.cells, 9);
        driver.open("MineMap");
        driver.wait(1);
    }
    // Needs the map screen to be open, since the result of the lookup is dereferenced unchecked.
    const mining::DigCells& cells() { return driver.kit().screens.find<DigMap>()->cells(); }
};

void dragThroughEngine(benchmark::State& state) {
    DugOut dug(state.range(0) != 0);
    // The bare calls draw the map alone: the header, the buttons and the bottom bar leave the frame.
    for (const char* other : {"pnl_head", "main_btn"}) dug.driver.find(other)->node->setVisible(false);
    dug.driver.find("btn_gem")->node->parent()->setVisible(false);
    Engine& engine = dug.driver.engine();
    const Vec2 finger{320, 500};
    engine.touches.begin(finger);
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        engine.touches.move(finger + Vec2(frame % 2 ? sway : 0, frame % 4 < 2 ? sway : 0));
        engine.advance(drive::Driver::frameTime);
        engine.draw();
    }
    engine.touches.end(finger);
    state.counters["cells"] = static_cast<double>(dug.cells().count());
}

/// The cells that a frame of the dug-out map shows, at the positions of the first of the swaying frames.
std::vector<SDL_Rect> cellsInView(DugOut& dug, Size window) {
    std::vector<SDL_Rect> shown;
    const Vec2 top = dug.cells().topPos();
    constexpr int side = static_cast<int>(mining::cellSpacing);
    for (int y = 1; y <= mining::gridSide; ++y) {
        for (int x = 1; x <= mining::gridSide; ++x) {
            // Column 50 is centred on the top position, and rows run downwards from it in
            // coordinates whose y grows upwards.
            const double left = top.x + (x - 50) * mining::cellSpacing - side / 2.0;
            const double low = top.y - (y - 1) * mining::cellSpacing - side / 2.0;
            if (left + side <= 0 || left >= window.width || low + side <= 0 || low >= window.height) continue;
            // SDL counts y from the top edge, so the lower edge is flipped: in a window 1136 high,
            // a cell of side 100 with its low edge at 300 starts at 1136 - 300 - 100 = 736.
            shown.push_back(
                {static_cast<int>(left), static_cast<int>(window.height - low - side), side, side});
        }
    }
    return shown;
}

void dragThroughBareCalls(benchmark::State& state) {
    DugOut dug;
    const Size window = dug.driver.engine().stage.windowSize();
    const std::vector<SDL_Rect> shown = cellsInView(dug, window);
    SDL_Renderer* renderer = dug.driver.display().renderer();
    SDL_Texture* back = dug.driver.engine().assets.texture(background)->pixels(renderer, 0);
    SDL_Texture* cell =
        dug.driver.engine().assets.texture(mining::cellPicture(mining::CellLook::Dug))->pixels(renderer, 0);
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(cell, SDL_BLENDMODE_BLEND);
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        // The vertical sway is negated because moving up means a smaller y in SDL.
        const int dx = frame % 2 ? static_cast<int>(sway) : 0,
                  dy = frame % 4 < 2 ? -static_cast<int>(sway) : 0;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, back, nullptr, nullptr);
        // Each target is a copy, so the offsets do not pile up from frame to frame.
        for (SDL_Rect target : shown) {
            target.x += dx;
            target.y += dy;
            SDL_RenderCopy(renderer, cell, nullptr, &target);
        }
        // SDL may queue its draw calls; flushing here makes their submission part of the timed
        // frame.
        SDL_RenderFlush(renderer);
    }
    state.counters["cells"] = static_cast<double>(shown.size());
}

/// The heap that the nodes of a fully revealed map take, beyond those of a fresh one.
void revealedMemory(benchmark::State& state) {
    DugOut dug;
    Node& holder = dug.driver.engine().stage.scene().add<Node>();
    holder.setSize(dug.driver.engine().stage.windowSize());
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
    double fresh = 0, full = 0;
    for ([[maybe_unused]] auto each : state) {
        mining::DigCells cells(holder);
        // Read after the cell holder is constructed, so its own setup is left out of both figures.
        const double before = heap();
        // The nine cells within two steps of (50, 1): five in the first row, three in the second,
        // one in the third.
        for (const mining::CellPos cell :
             {mining::CellPos{50, 1}, {49, 1}, {51, 1}, {50, 2}, {48, 1}, {52, 1}, {49, 2}, {51, 2}, {50, 3}})
            cells.place(cell, mining::CellLook::Dug, 0);
        fresh = heap() - before;
        for (int y = 1; y <= mining::gridSide; ++y)
            for (int x = 1; x <= mining::gridSide; ++x) cells.place({x, y}, mining::CellLook::Dug, 0);
        // Counted from the same starting point as the fresh figure, so it includes those first
        // nine cells.
        full = heap() - before;
    }
    state.counters["freshBytes"] = fresh;
    state.counters["fullBytes"] = full;
}

// Argument 1 digs every cell first; 0 keeps the map as the started game has it.
BENCHMARK(dragThroughEngine)->Name("dig/drag")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(dragThroughBareCalls)->Name("dig/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(revealedMemory)->Name("dig/memory")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
