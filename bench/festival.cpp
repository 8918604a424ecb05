#include <SDL.h>
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/scene/action.h"

namespace ember {
namespace {

// The lucky wheel turning and the visitor's veil flipping, each through the engine on the open dialog and as
// the bare calls that draw the same pictures over the same backdrop. The counter "screens" is the share of
// the window that each frame draws again.

constexpr const char* backdrop = "res/ui/theme/backdrop.jpg";

struct Moving {
    const char* dialog;
    const char* node;
    const char* picture;
};
constexpr Moving wheel{"Activity12", "img_wheel", "res/ui/img_activity/wheel.png"};
constexpr Moving veil{"Activity17", "btn_unveil", "res/ui/img_activity/images_20_06.png"};

Action motionOf(const Moving& moving) {
    if (moving.node == wheel.node) return act::forever(act::rotateBy(2, 1080, ease::sineOut));
    return act::forever(act::sequence({act::scaleTo(0.3, Vec2(0.01, 1)), act::scaleTo(0.3, Vec2(1, 1))}));
}

void throughEngine(benchmark::State& state, Moving moving) {
    drive::Driver driver;
    driver.launch();
    driver.start("late");
    driver.wire().hold("pve");
    driver.open(moving.dialog);
    driver.wait(1);
    Engine& engine = driver.engine();
    engine.stage.scene().find(moving.node)->run(motionOf(moving));
    engine.draw();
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
    SDL_Renderer* renderer = driver.display().renderer();
    SDL_Texture* back = driver.engine().assets.texture(backdrop)->pixels(renderer, 0);
    SDL_Texture* picture = driver.engine().assets.texture(moving.picture)->pixels(renderer, 0);
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    int width = 0, height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        ++frame;
        const double turn = static_cast<double>(frame % 120) / 120;
        const bool turns = moving.node == wheel.node;
        const int shown = turns ? width : std::max(1, static_cast<int>(width * std::abs(1 - 2 * turn)));
        const SDL_Rect target{100 + (width - shown) / 2, 300, shown, height};
        // Only the picture's box is drawn again, as the engine does.
        SDL_RenderSetClipRect(renderer, &target);
        SDL_RenderCopy(renderer, back, nullptr, nullptr);
        SDL_RenderCopyEx(renderer, picture, nullptr, &target, turns ? turn * 1080 : 0, nullptr,
                         SDL_FLIP_NONE);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderFlush(renderer);
    }
}

BENCHMARK_CAPTURE(throughEngine, wheel, wheel)->Name("festival/wheel/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughBareCalls, wheel, wheel)->Name("festival/wheel/bare")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughEngine, veil, veil)->Name("festival/veil/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughBareCalls, veil, veil)->Name("festival/veil/bare")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
