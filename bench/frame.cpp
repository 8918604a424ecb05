/*
 * Compares the engine's cost per frame with that of plain SDL for a backdrop and a given number of
 * drifting sprites. Both benchmarks take their positions from the same function, so equal frame
 * numbers give equal pictures to draw. The engine version moves scene nodes, while the bare one
 * copies two textures directly.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/scene/sprite.h"

namespace ember {
namespace {

// The same scene twice, on the same renderer: a background and translucent sprites that drift across it.

constexpr const char* backdrop = "res/ui/theme/backdrop.jpg";
constexpr const char* tile = "res/ui/theme/well.png";
constexpr int side = 64;
constexpr double opacity = 0.6;

// The remainders keep each sprite wholly inside a 640 by 1136 area. Sprite 20 at frame 10 gets x =
// 750 % 576 = 174 and y = 1830 % 1072 = 758.
Vec2 placeOf(std::int64_t sprite, std::int64_t frame) {
    return {(sprite * 37 + frame) % (640 - side), (sprite * 91 + frame) % (1136 - side)};
}

void frameThroughEngine(benchmark::State& state) {
    drive::Driver driver;
    Engine& engine = driver.engine();
    engine.stage.scene().add<Sprite>(backdrop).setAnchor({});
    std::vector<Sprite*> sprites;
    for (int i = 0; i < state.range(); ++i) {
        auto& sprite = *sprites.emplace_back(&engine.stage.scene().add<Sprite>(tile));
        sprite.setAnchor({});
        sprite.setOpacity(opacity);
    }
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        for (int i = 0; i < state.range(); ++i) sprites[i]->setPosition(placeOf(i, frame));
        engine.advance(drive::Driver::frameTime);
        engine.draw();
    }
}

void frameThroughBareCalls(benchmark::State& state) {
    drive::Driver driver;
    SDL_Renderer* renderer = driver.display().renderer();
    SDL_Texture* back = driver.engine().assets.texture(backdrop)->pixels(renderer, 0);
    SDL_Texture* sprite = driver.engine().assets.texture(tile)->pixels(renderer, 0);
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    // The blend and alpha settings stay with the texture, so setting them once before the loop is
    // enough. An opacity of 0.6 becomes 153 of 255.
    SDL_SetTextureAlphaMod(sprite, static_cast<Uint8>(opacity * 255));
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, back, nullptr, nullptr);
        for (int i = 0; i < state.range(); ++i) {
            const Vec2 place = placeOf(i, frame);
            // Places are measured from the bottom but SDL draws from the top: y = 758 becomes 1136
            // - 64 - 758 = 314.
            const SDL_Rect target{static_cast<int>(place.x), 1136 - side - static_cast<int>(place.y), side,
                                  side};
            SDL_RenderCopy(renderer, sprite, nullptr, &target);
        }
        SDL_RenderFlush(renderer);
    }
}

// The argument is the number of sprites; both benchmarks need the same values for their times to
// be comparable.
BENCHMARK(frameThroughEngine)->Name("frame/engine")->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(frameThroughBareCalls)->Name("frame/bare")->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
