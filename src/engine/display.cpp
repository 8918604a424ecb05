#include "engine/display.h"

#include <SDL_image.h>

#include "engine/base/error.h"

namespace ember {

Transform Display::toPixels() const {
    const Size from = points(), to = pixels();
    const double scale = std::min(to.width / from.width, to.height / from.height);
    return {scale,
            0,
            0,
            -scale,
            std::round((to.width - from.width * scale) / 2),
            std::round((to.height + from.height * scale) / 2)};
}

struct OffscreenDisplay::Canvas {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, SDL_DestroyRenderer};
};

OffscreenDisplay::OffscreenDisplay(Size size) : size_(size), canvas_(std::make_unique<Canvas>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

SDL_Renderer* OffscreenDisplay::renderer() {
    if (!canvas_->renderer) {
        canvas_->surface.reset(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(size_.width), static_cast<int>(size_.height), 32, SDL_PIXELFORMAT_RGB888));
        canvas_->renderer.reset(SDL_CreateSoftwareRenderer(canvas_->surface.get()));
        if (!canvas_->renderer) throw Error(SDL_GetError());
    }
    return canvas_->renderer.get();
}

void OffscreenDisplay::present() {
    SDL_RenderFlush(renderer());
}

Color OffscreenDisplay::colorAt(Vec2 point) {
    const SDL_Rect pixel{static_cast<int>(point.x), static_cast<int>(size_.height - 1 - point.y), 1, 1};
    Color found;
    SDL_RenderReadPixels(renderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &found, sizeof found);
    return found;
}

void OffscreenDisplay::savePng(const std::string& file) {
    present();
    if (IMG_SavePNG(canvas_->surface.get(), file.c_str()) != 0) throw Error("cannot write " + file);
}

} // namespace ember
