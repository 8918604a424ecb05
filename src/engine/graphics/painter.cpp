#include "engine/graphics/painter.h"

#include <SDL.h>

#include <numbers>

namespace ember {
namespace {

DrawnCopy drawn(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, double angle, int flip,
                int blend, Color tint) {
    return {texture, {from.x, from.y, from.w, from.h}, {to.x, to.y, to.w, to.h}, angle, flip, blend, tint};
}

int nearestPixel(double coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -1e6, 1e6) + 0.5));
}

/// Rounds the edges rather than the size, so that neighbouring pieces meet without a seam.
SDL_Rect snapped(const Rect& r) {
    const int left = nearestPixel(r.x), top = nearestPixel(r.y);
    return {left, top, nearestPixel(r.x + r.width) - left, nearestPixel(r.y + r.height) - top};
}

/// Upper left, upper right, lower right, lower left.
std::array<Vec2, 4> cornersOf(const Rect& r, const Transform& t) {
    return {t.apply({r.x, r.top()}), t.apply({r.right(), r.top()}), t.apply({r.right(), r.y}),
            t.apply({r.x, r.y})};
}

/// The four edges of three stretches that fill `length`; the outer two shrink when they do not fit.
std::array<double, 4> cuts(double start, double length, double before, double after) {
    const double shrink = std::min(1.0, length / std::max(before + after, 1.0));
    return {start, start + before * shrink, start + length - after * shrink, start + length};
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, const Rect& area, double pixelsPerPoint, std::uint64_t frame,
                 bool clearsAll)
    : renderer_(renderer), pixelsPerPoint_(pixelsPerPoint), frame_(frame) {
    setClip(area);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (clearsAll) SDL_RenderClear(renderer_); // the whole target, whatever the clip
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::wipe() {
    if (probed_) return;
    const SDL_Rect pixels = snapped(clip_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &pixels);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::setClip(const Rect& pixels) {
    clip_ = pixels;
    const SDL_Rect whole = snapped(pixels);
    SDL_RenderSetClipRect(renderer_, &whole);
}

bool Painter::isVisible(const Rect& target, const Brush& brush) const {
    return brush.tint.a > 0 && !brush.transform.bounds(target).intersection(clip_).empty();
}

void Painter::drawTexture(Texture& texture, const Rect& source, const Rect& target, const Brush& brush,
                          Blend blend) {
    if (!isVisible(target, brush)) return;
    // A probe only measures, so it decodes no picture.
    if (probed_) return copy(nullptr, source, target, brush, SDL_BLENDMODE_NONE);
    SDL_Texture* pixels = texture.pixels(renderer_, frame_);
    if (!pixels) return;
    const bool covers = texture.isOpaque() && brush.tint.a == 255 && brush.transform.isUpright();
    copy(pixels, source, target, brush,
         blend == Blend::Additive ? SDL_BLENDMODE_ADD
         : covers                 ? SDL_BLENDMODE_NONE
                                  : SDL_BLENDMODE_BLEND);
}

void Painter::drawSliced(Texture& texture, const Rect& source, const Insets& slice, const Rect& target,
                         const Brush& brush) {
    const auto fromX = cuts(source.x, source.width, slice.left, slice.right);
    const auto fromY = cuts(source.y, source.height, slice.top, slice.bottom);
    const auto toX = cuts(target.x, target.width, slice.left, slice.right);
    const auto toY = cuts(target.y, target.height, slice.bottom, slice.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]};
            const Rect to{toX[column], toY[2 - row], toX[column + 1] - toX[column],
                          toY[3 - row] - toY[2 - row]};
            if (!from.empty()) drawTexture(texture, from, to, brush);
        }
    }
}

void Painter::drawGlyph(Fonts& fonts, char32_t code, double size, double outline, bool bold, Vec2 pen,
                        Color color, const Brush& brush) {
    // Text under a scaled node is rasterised at that scale, in steps, so that a zoom does not flood the
    // atlas.
    const double zoom = std::hypot(brush.transform.c, brush.transform.d);
    const double density = pixelsPerPoint_ * std::max(0.25, std::round(zoom / pixelsPerPoint_ * 20) / 20);
    const int pixelSize = std::clamp(nearestPixel(size * density), 4, 400);
    const int outlinePixels = outline > 0 ? std::clamp(nearestPixel(outline * density), 1, 40) : 0;
    const Glyph& glyph = fonts.glyph(renderer_, {code, pixelSize, outlinePixels, bold});
    if (!glyph.page) return;
    const Rect target{pen.x + glyph.offset.x / density,
                      pen.y - (glyph.offset.y + glyph.rect.height) / density, glyph.rect.width / density,
                      glyph.rect.height / density};
    const Color ink = glyph.coloured ? Color{255, 255, 255, color.a} : color;
    copy(glyph.page, glyph.rect, target, {brush.transform, ink * brush.tint}, SDL_BLENDMODE_BLEND);
}

void Painter::copy(SDL_Texture* texture, const Rect& source, const Rect& target, const Brush& brush,
                   int blendMode) {
    const Transform& t = brush.transform;
    if (probed_) return probed(snapped(source), snapped(t.bounds(target)), !t.isUpright());
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    if (std::abs(t.a * t.c + t.b * t.d) > 1e-6)
        return drawQuad(texture, cornersOf(target, t), source, brush.tint);

    // Plain copies are many times faster than triangles on the software renderer.
    SDL_SetTextureColorMod(texture, brush.tint.r, brush.tint.g, brush.tint.b);
    SDL_SetTextureAlphaMod(texture, brush.tint.a);
    const SDL_Rect from = snapped(source);
    if (t.isUpright()) {
        const SDL_Rect to = snapped(t.bounds(target));
        const int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d > 0 ? SDL_FLIP_VERTICAL : 0);
        if (to.w > 0 && to.h > 0) {
            if (recorded_) recorded_->push_back(drawn(texture, from, to, 0, flip, blendMode, brush.tint));
            SDL_RenderCopyEx(renderer_, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    const Vec2 middle = t.apply(target.center());
    const Size size{target.width * std::hypot(t.a, t.b), target.height * std::hypot(t.c, t.d)};
    const SDL_Rect to =
        snapped({middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height});
    const bool mirrored = t.a * t.d - t.b * t.c > 0; // the screen's y axis points down
    if (to.w <= 0 || to.h <= 0) return;
    const double angle = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
    const int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (recorded_) recorded_->push_back(drawn(texture, from, to, angle, flip, blendMode, brush.tint));
    SDL_RenderCopyEx(renderer_, texture, &from, &to, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::probed(const SDL_Rect& from, const SDL_Rect& to, bool turned) {
    const Rect box(to.x, to.y, to.w, to.h);
    const Rect within = box.intersection(*probed_);
    const bool cut = !within.empty() && within != box;
    if (cut && (turned || from.w != to.w || from.h != to.h)) *probed_ = probed_->united(box);
}

void Painter::drawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& source,
                       Color color) {
    if (probed_) return;
    int width = 1, height = 1;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const Vec2 sampled[] = {{source.x, source.y},
                            {source.right(), source.y},
                            {source.right(), source.top()},
                            {source.x, source.top()}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                       {color.r, color.g, color.b, color.a},
                       {static_cast<float>(sampled[i].x / width), static_cast<float>(sampled[i].y / height)}};
    }
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, triangles, 6);
}

void Painter::fill(const Rect& target, Color color, const Brush& brush) {
    const Color tinted = color * brush.tint;
    if (tinted.a == 0 || probed_) return;
    if (!brush.transform.isUpright())
        return drawQuad(nullptr, cornersOf(target, brush.transform), {}, tinted);
    const SDL_Rect pixels = snapped(brush.transform.bounds(target));
    SDL_SetRenderDrawColor(renderer_, tinted.r, tinted.g, tinted.b, tinted.a);
    if (pixels.w > 0 && pixels.h > 0) SDL_RenderFillRect(renderer_, &pixels);
}

void Painter::drawLine(Vec2 from, Vec2 to, double thickness, Color color, const Brush& brush) {
    const Color tinted = color * brush.tint;
    if ((to - from).length() == 0 || tinted.a == 0 || probed_) return;
    const Transform& t = brush.transform;
    const Vec2 start = t.apply(from), end = t.apply(to);
    const double width = thickness * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    const Rect box(std::min(start.x, end.x) - width, std::min(start.y, end.y) - width,
                   std::abs(end.x - start.x) + 2 * width, std::abs(end.y - start.y) + 2 * width);
    if (box.intersection(clip_).empty()) return;
    // Strands of one pixel side by side, across the line's main direction: the software renderer draws them
    // many times faster than a turned rectangle of triangles.
    const bool flat = std::abs(end.x - start.x) >= std::abs(end.y - start.y);
    const Vec2 across = flat ? Vec2(0, 1) : Vec2(1, 0);
    const int strands = std::max(1, static_cast<int>(std::lround(width)));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tinted.r, tinted.g, tinted.b, tinted.a);
    for (int strand = 0; strand < strands; ++strand) {
        const Vec2 shift = across * (strand - (strands - 1) / 2.0);
        const std::array<int, 4> ends{static_cast<int>(start.x + shift.x),
                                      static_cast<int>(start.y + shift.y), static_cast<int>(end.x + shift.x),
                                      static_cast<int>(end.y + shift.y)};
        if (recorded_) recorded_->push_back({.from = ends, .blend = SDL_BLENDMODE_BLEND, .tint = tinted});
        SDL_RenderDrawLine(renderer_, ends[0], ends[1], ends[2], ends[3]);
    }
}

void Painter::drawLayer(TextureHandle& layer, const Rect& target, const Brush& brush,
                        const std::function<void(const Brush&)>& paint) {
    if (!isVisible(target, brush) || probed_) return;
    const Rect pixels{0, 0, std::ceil(target.width * pixelsPerPoint_),
                      std::ceil(target.height * pixelsPerPoint_)};
    const SDL_Rect wanted = snapped(pixels);
    int width = 0, height = 0;
    if (layer) SDL_QueryTexture(layer.get(), nullptr, nullptr, &width, &height);
    if (width != wanted.w || height != wanted.h) {
        layer.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted.w,
                                      wanted.h));
    }
    if (!layer) return;

    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer_);
    const Rect outerClip = clip_;
    SDL_SetRenderTarget(renderer_, layer.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    setClip(pixels);
    paint({{pixelsPerPoint_, 0, 0, -pixelsPerPoint_, -target.x * pixelsPerPoint_,
            target.top() * pixelsPerPoint_}});
    SDL_SetRenderTarget(renderer_, outerTarget);
    setClip(outerClip);
    copy(layer.get(), pixels, target, brush, SDL_BLENDMODE_BLEND);
}

} // namespace ember
