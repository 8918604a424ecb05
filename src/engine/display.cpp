/*
 * Fits a frame's points into pixels and draws frames off screen in memory. A kept canvas, when
 * there is one, takes the partly drawn frames: `begin` picks the target and tells whether the
 * frame before is still there, the drawing follows, and `copyOut` brings the canvas to the screen.
 * The offscreen display makes its surface and renderer at the first call that needs them.
 */
#include "engine/display.h"

#include <SDL_image.h>

#include <utility>

#include "engine/base/error.h"

namespace ember {

Transform Display::toPixels() const {
    const Size from = points(), to = pixels();
    // The smaller ratio lets both sides fit. Points count upward and pixels downward, hence the
    // negative scale: 800 by 600 points in 1000 by 600 pixels give scale 1 and offsets 100 and
    // 600, so y = 0 lands on the bottom edge.
    const double scale = std::min(to.width / from.width, to.height / from.height);
    return {scale,
            0,
            0,
            -scale,
            std::round((to.width - from.width * scale) / 2),
            std::round((to.height + from.height * scale) / 2)};
}

KeptCanvas::~KeptCanvas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool KeptCanvas::fits(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

bool KeptCanvas::begin(Size pixels, bool partly) {
    // Cleared as it is read, so that one loss costs one new texture.
    const bool lost = std::exchange(lost_, false);
    const bool fresh = lost || !texture_ || pixels != size_;
    if (fresh) {
        if (texture_) SDL_DestroyTexture(texture_);
        size_ = pixels;
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        if (!texture_) throw Error(std::string("cannot keep the frames: ") + SDL_GetError());
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    // `current_` still speaks of the frame before, so it is read ahead of its change below. After
    // a whole frame, which went past the canvas, the first partial one gets false.
    const bool held = current_ && !fresh;
    // A frame drawn in parts goes into the canvas, the whole of it when need be, and then the canvas holds
    // it.
    current_ = partly;
    SDL_SetRenderTarget(renderer_, current_ ? texture_ : nullptr);
    return held;
}

void KeptCanvas::copyOut() {
    if (!texture_ || !current_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

// Members are destroyed from last to first: the canvas's texture goes before its renderer, and the
// renderer before the surface it draws into.
struct OffscreenDisplay::Canvas {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<KeptCanvas> kept;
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

bool OffscreenDisplay::beginFrame(bool partly) {
    return !canvas_->kept || canvas_->kept->begin(size_, partly);
}

SDL_Surface* OffscreenDisplay::screenInMemory() {
    renderer();
    return canvas_->surface.get();
}

void OffscreenDisplay::drawThroughCanvas() {
    canvas_->kept = std::make_unique<KeptCanvas>(renderer());
}

void OffscreenDisplay::present(const std::vector<Rect>& /*areas*/) {
    if (canvas_->kept) canvas_->kept->copyOut();
    SDL_RenderFlush(renderer());
}

Color OffscreenDisplay::colorAt(Vec2 point) {
    // Rows count from the top: at a height of 100, y = 0 is row 99.
    const SDL_Rect pixel{static_cast<int>(point.x), static_cast<int>(size_.height - 1 - point.y), 1, 1};
    Color found;
    SDL_RenderReadPixels(renderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &found, sizeof found);
    return found;
}

std::vector<Color> OffscreenDisplay::colors() {
    std::vector<Color> found(static_cast<std::size_t>(size_.width * size_.height));
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, found.data(),
                         static_cast<int>(size_.width) * static_cast<int>(sizeof(Color)));
    return found;
}

void OffscreenDisplay::savePng(const std::string& file) {
    // Brings the canvas over and flushes queued drawing, since the surface is read directly below.
    present();
    if (IMG_SavePNG(canvas_->surface.get(), file.c_str()) != 0) throw Error("cannot write " + file);
}

} // namespace ember
