#include "engine/graphics/painter.h"

#include <SDL.h>

#include <numbers>

namespace ember {
namespace {

DrawnCopy drawn(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, double angle, int flip,
                int blend, Color tint) {
    return {DrawnCopy::Kind::Copy,
            texture,
            {from.x, from.y, from.w, from.h},
            {to.x, to.y, to.w, to.h},
            angle,
            flip,
            blend,
            tint};
}

int nearestPixel(double coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -1e6, 1e6) + 0.5));
}

/// Rounds the edges rather than the size, so that neighbouring pieces meet without a seam.
SDL_Rect snapped(const Rect& r) {
    const int left = nearestPixel(r.x), top = nearestPixel(r.y);
    return {left, top, nearestPixel(r.x + r.width) - left, nearestPixel(r.y + r.height) - top};
}

Rect pixelRect(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

/// The whole pixels that hold `r`.
SDL_Rect outwardPixels(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.right())) - left + 1,
            static_cast<int>(std::ceil(r.top())) - top + 1};
}

/// Upper left, upper right, lower right, lower left.
std::array<Vec2, 4> cornersOf(const Rect& r, const Transform& t) {
    return {t.apply({r.x, r.top()}), t.apply({r.right(), r.top()}), t.apply({r.right(), r.y}),
            t.apply({r.x, r.y})};
}

/// Where the renderer is asked to put a turned picture: upright, about the middle of where it lands, with
/// the angle and the mirror that turn it there.
struct TurnedPlace {
    SDL_Rect to;
    double angle;
    int flip;
};

TurnedPlace turnedPlace(const Rect& target, const Transform& t) {
    const Vec2 middle = t.apply(target.center());
    const Size size{target.width * std::hypot(t.a, t.b), target.height * std::hypot(t.c, t.d)};
    const bool mirrored = t.a * t.d - t.b * t.c > 0; // the screen's y axis points down
    return {snapped({middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height}),
            std::atan2(t.b, t.a) * 180 / std::numbers::pi, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

bool isSkewed(const Transform& t) {
    return std::abs(t.a * t.c + t.b * t.d) > 1e-6;
}

/// The four edges of three stretches that fill `length`; the outer two shrink when they do not fit.
std::array<double, 4> cuts(double start, double length, double before, double after) {
    const double shrink = std::min(1.0, length / std::max(before + after, 1.0));
    return {start, start + before * shrink, start + length - after * shrink, start + length};
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, const Rect& viewport, double pixelsPerPoint, std::uint64_t frame,
                 std::vector<Rect> areas)
    : renderer_(renderer),
      byHand_(renderer),
      viewport_(pixelRect(snapped(viewport))),
      clip_(viewport),
      whole_(areas.empty()),
      pixelsPerPoint_(pixelsPerPoint),
      frame_(frame) {
    if (whole_) areas.push_back(viewport_);
    for (const Rect& each : areas) areas_.push_back({each});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    clearUnder(nullptr); // a frame that drew nothing
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::vector<Rect> Painter::areas() const {
    std::vector<Rect> pixels;
    for (const Area& area : areas_) pixels.push_back(area.pixels);
    return pixels;
}

void Painter::beginProbe() {
    probing_ = true;
    widened_ = false;
    calls_ = 0;
    for (Area& area : areas_) area = {area.pixels};
}

bool Painter::endProbe() {
    probing_ = false;
    if (!widened_) return false;
    // What a widened area now holds may be covered no more, and areas that have come to meet are run
    // together, so that no part is drawn twice.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas_.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas_.size() && !joined; ++j) {
                if (areas_[i].pixels.intersection(areas_[j].pixels).empty()) continue;
                areas_[i].pixels = areas_[i].pixels.united(areas_[j].pixels);
                areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
    for (Area& area : areas_) area = {area.pixels};
    return true;
}

void Painter::beginDrawing() {
    probing_ = false;
    calls_ = 0;
    clipKnown_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // A whole frame that its probe found covered nowhere, or that leaves a margin of the target outside the
    // viewport, clears the whole target, unless its first call paints all of it.
    const bool coveredSomewhere = std::ranges::any_of(areas_, &Area::covered);
    if (whole_ && (!coveredSomewhere || !fillsTarget(viewport_))) {
        clearing_ = true;
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const Area& area : areas_) {
            if (area.covered) continue;
            const SDL_Rect pixels = snapped(area.pixels);
            useClip(pixels);
            SDL_RenderFillRect(renderer_, &pixels);
            const DrawnCopy wipe{.kind = DrawnCopy::Kind::Fill,
                                 .to = {pixels.x, pixels.y, pixels.w, pixels.h},
                                 .blend = SDL_BLENDMODE_NONE,
                                 .tint = color::black};
            note({&wipe, 1}, &pixels);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool Painter::fillsTarget(const Rect& pixels) const {
    int width = 0, height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    return pixels.intersection(Rect(0, 0, width, height)) == Rect(0, 0, width, height);
}

void Painter::clearUnder(const SDL_Rect* opaqueBox) {
    if (!std::exchange(clearing_, false)) return;
    if (opaqueBox && fillsTarget(pixelRect(*opaqueBox).intersection(pixelRect(snapped(clip_))))) return;
    // The whole target, whatever the clip.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    if (recorded_ && layers_ == 0) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const DrawnCopy wipe{.kind = DrawnCopy::Kind::Fill,
                             .to = {0, 0, width, height},
                             .blend = SDL_BLENDMODE_NONE,
                             .tint = color::black};
        note({&wipe, 1}, nullptr);
    }
}

std::size_t Painter::nextCall() {
    if (layers_ > 0) return 0;
    return counted_ ? 2 * calls_++ + 1 : 2 * calls_;
}

bool Painter::drawsAnywhere(std::size_t call) const {
    return layers_ > 0 ||
           std::ranges::any_of(areas_, [&](const Area& area) { return area.firstCall <= call; });
}

template <class Draw>
void Painter::inAreas(std::size_t call, const SDL_Rect& box, const Draw& draw,
                      std::span<const DrawnCopy> calls, bool opaque, Spread spread) {
    if (layers_ > 0) {
        draw();
        return note(calls, nullptr);
    }
    const Rect reach = pixelRect(box).intersection(clip_);
    if (reach.empty()) return;
    clearUnder(opaque ? &box : nullptr);
    // Where an area covers the call, what it draws there is painted over by the call that covers it.
    const auto span = spread == Spread::Once ? spanOf(reach) : std::nullopt;
    if (span) {
        if (std::ranges::none_of(areas_, [&](const Area& area) {
                return call >= area.firstCall && !area.pixels.intersection(reach).empty();
            }))
            return;
        const SDL_Rect within = snapped(*span);
        useClip(within);
        draw();
        return note(calls, &within);
    }
    for (const Area& area : areas_) {
        if (call < area.firstCall || reach.intersection(area.pixels).empty()) continue;
        const SDL_Rect within = snapped(area.pixels.intersection(clip_));
        if (within.w <= 0 || within.h <= 0) continue;
        useClip(within);
        draw();
        note(calls, &within);
    }
}

std::optional<Rect> Painter::spanOf(const Rect& reach) const {
    Rect span;
    for (const Area& area : areas_) {
        const Rect drawn = area.pixels.intersection(clip_);
        if (drawn.empty() || drawn.intersection(reach).empty()) continue;
        span = span.empty() ? drawn : span.united(drawn);
    }
    if (span.empty()) return std::nullopt;
    // The areas are apart from each other, so they tile the span when their parts in it add up to all of it.
    // Those of a whole frame tile the target, as no probe widens them.
    if (whole_) return span;
    double held = 0;
    for (const Area& area : areas_) {
        const Rect part = area.pixels.intersection(span);
        held += part.width * part.height;
    }
    if (held < span.width * span.height) return std::nullopt;
    return span;
}

void Painter::note(std::span<const DrawnCopy> calls, const SDL_Rect* clip) {
    if (!recorded_) return;
    for (DrawnCopy each : calls) {
        if (clip) each.clip = {clip->x, clip->y, clip->w, clip->h};
        recorded_->push_back(each);
    }
}

void Painter::covers(std::size_t call, const SDL_Rect& box) {
    // A part is cut free only where the call holds much of the area, and never into more areas than this.
    constexpr std::size_t mostAreas = 64;
    constexpr double leastShare = 0.5;
    if (!probing_ || layers_ > 0) return;
    const Rect painted = pixelRect(box).intersection(pixelRect(snapped(clip_)));
    std::vector<Area> rest;
    for (Area& area : areas_) {
        const Rect held = painted.intersection(area.pixels);
        if (held.empty()) continue;
        if (held != area.pixels) {
            const Rect& all = area.pixels;
            if (held.width * held.height < all.width * all.height * leastShare ||
                areas_.size() + rest.size() + 4 > mostAreas)
                continue;
            // The bands above and below what it holds, and the two beside it, stay as they were.
            for (const Rect& band : {Rect(all.x, all.y, all.width, held.y - all.y),
                                     Rect(all.x, held.top(), all.width, all.top() - held.top()),
                                     Rect(all.x, held.y, held.x - all.x, held.height),
                                     Rect(held.right(), held.y, all.right() - held.right(), held.height)}) {
                if (!band.empty()) rest.push_back({band, area.firstCall, area.covered});
            }
            area.pixels = held;
        }
        area.covered = true;
        area.firstCall = call;
    }
    areas_.insert(areas_.end(), rest.begin(), rest.end());
}

void Painter::useClip(const SDL_Rect& pixels) {
    const std::array<int, 4> wanted{pixels.x, pixels.y, pixels.w, pixels.h};
    if (clipKnown_ && wanted == rendererClip_) return;
    rendererClip_ = wanted;
    clipKnown_ = true;
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void Painter::setClip(const Rect& pixels) {
    clip_ = pixels;
    if (layers_ > 0) useClip(snapped(pixels));
}

bool Painter::isVisible(const Rect& target, const Brush& brush) const {
    if (brush.tint.a == 0) return false;
    const Rect reach = brush.transform.bounds(target).intersection(clip_);
    if (reach.empty()) return false;
    return layers_ > 0 || std::ranges::any_of(areas_, [&](const Area& area) {
               return !reach.intersection(area.pixels).empty();
           });
}

void Painter::drawTexture(Texture& texture, const Rect& source, const Rect& target, const Brush& brush,
                          Blend blend) {
    drawTexture(nextCall(), texture, source, target, brush, blend);
}

void Painter::drawTexture(std::size_t call, Texture& texture, const Rect& source, const Rect& target,
                          const Brush& brush, Blend blend) {
    const bool covers = texture.isOpaque() && brush.tint.a == 255 && brush.transform.isUpright();
    const int mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD
                     : covers                 ? SDL_BLENDMODE_NONE
                                              : SDL_BLENDMODE_BLEND;
    // A whole frame's probe looks only for what covers.
    if (probing_ && whole_ && mode != SDL_BLENDMODE_NONE) return;
    if (!isVisible(target, brush)) return;
    // A probe only measures, so it decodes no picture; nor does a call that is covered wherever it draws.
    if (probing_) return copy(call, nullptr, source, target, brush, mode);
    if (!drawsAnywhere(call)) return;
    SDL_Texture* pixels = texture.pixels(renderer_, frame_);
    if (!pixels) return;
    copy(call, pixels, source, target, brush, mode);
}

void Painter::drawSliced(Texture& texture, const Rect& source, const Insets& slice, const Rect& target,
                         const Brush& brush, StretchCanvas* kept) {
    const auto fromX = cuts(source.x, source.width, slice.left, slice.right);
    const auto fromY = cuts(source.y, source.height, slice.top, slice.bottom);
    const auto toX = cuts(target.x, target.width, slice.left, slice.right);
    const auto toY = cuts(target.y, target.height, slice.bottom, slice.top);
    // Kept in place rather than allocated: a frame draws many panels.
    std::array<std::pair<Rect, Rect>, 9> cut;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]};
            const Rect to{toX[column], toY[2 - row], toX[column + 1] - toX[column],
                          toY[3 - row] - toY[2 - row]};
            if (!from.empty()) cut[count++] = {from, to};
        }
    }
    const std::span pieces(cut.data(), count);
    const Transform& t = brush.transform;
    // Only a panel that is neither turned nor mirrored is kept: its pieces land on whole pixels side by side.
    if (!kept || layers_ > 0 || !t.isUpright() || t.a < 0 || t.d > 0) {
        for (const auto& [from, to] : pieces) drawTexture(texture, from, to, brush);
        return;
    }
    const std::size_t call = nextCall();
    if (!isVisible(target, brush)) return;
    const SDL_Rect box = snapped(t.bounds(target));
    if (box.w <= 0 || box.h <= 0) return;
    std::array<std::array<int, 8>, 9> spots;
    std::size_t spotCount = 0;
    std::optional<std::array<int, 4>> middle;
    for (const auto& [from, to] : pieces) {
        const SDL_Rect source = snapped(from), place = snapped(t.bounds(to));
        if (place.w <= 0 || place.h <= 0) continue;
        spots[spotCount++] = {source.x,        source.y,        source.w, source.h,
                              place.x - box.x, place.y - box.y, place.w,  place.h};
        if (from.x == fromX[1] && from.y == fromY[1] && from.width > 0 && from.height > 0)
            middle = {place.x - box.x, place.y - box.y, place.w, place.h};
    }
    const std::span placed(spots.data(), spotCount);
    // The canvas is copied as it is, so no area need widen over it. What it held last, if it holds the same
    // now, tells whether its middle covers.
    if (probing_) {
        const bool same = kept->canvas_ && kept->picture_ == &texture &&
                          std::ranges::equal(kept->pieces_, placed) &&
                          kept->size_ == std::array{box.w, box.h};
        if (const auto& opaque = kept->opaqueMiddle_; same && opaque && brush.tint.a == 255)
            covers(call, {box.x + (*opaque)[0], box.y + (*opaque)[1], (*opaque)[2], (*opaque)[3]});
        return;
    }
    if (!drawsAnywhere(call)) return;
    if (!fillCanvas(*kept, texture, placed, box, middle)) {
        // Still the one call that the probes counted.
        for (const auto& [from, to] : pieces) drawTexture(call, texture, from, to, brush, Blend::Normal);
        return;
    }
    SDL_Texture* canvas = kept->canvas_.get();
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(canvas, brush.tint.r, brush.tint.g, brush.tint.b);
    SDL_SetTextureAlphaMod(canvas, brush.tint.a);
    const SDL_Rect whole{0, 0, box.w, box.h};
    const DrawnCopy noted = drawn(canvas, whole, box, 0, 0, SDL_BLENDMODE_BLEND, brush.tint);
    inAreas(call, box, [&] { SDL_RenderCopy(renderer_, canvas, &whole, &box); }, {&noted, 1});
}

void StretchCanvas::forget() {
    if (!canvas_) return;
    canvas_.reset();
    if (cache_) cache_->leave(place_);
}

bool StretchCanvas::make(SDL_Renderer* renderer, const Texture& picture, std::array<int, 2> size,
                         std::uint64_t frame) {
    forget();
    cache_ = picture.cache();
    const std::size_t bytes = static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4;
    // Room is made first, so that the memory let go of serves for this canvas.
    if (cache_) cache_->makeRoom(bytes, frame);
    canvas_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size[0], size[1]));
    if (!canvas_) return false;
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
    if (cache_) place_ = cache_->hold(*this, bytes, frame);
    return true;
}

void StretchCanvas::use(std::uint64_t frame) {
    if (canvas_ && cache_) cache_->use(place_, frame);
}

std::size_t StretchCanvas::key() const {
    std::size_t seed = std::hash<const void*>{}(picture_);
    const auto mix = [&seed](int value) {
        seed ^= std::hash<int>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    mix(size_[0]);
    mix(size_[1]);
    for (const auto& piece : pieces_)
        for (const int value : piece) mix(value);
    return seed == 0 ? 1 : seed;
}

const StretchCanvas* StretchCanvas::twin(std::size_t key) const {
    if (!cache_) return nullptr;
    // Only canvases are named in the cache.
    const auto* other = static_cast<const StretchCanvas*>(cache_->named(key, *this));
    if (!other || !other->canvas_ || other->picture_ != picture_ || other->size_ != size_ ||
        other->pieces_ != pieces_)
        return nullptr;
    return other;
}

bool Painter::fillCanvas(StretchCanvas& kept, Texture& texture, std::span<const std::array<int, 8>> pieces,
                         const SDL_Rect& box, std::optional<std::array<int, 4>> middle) {
    const std::array<int, 2> size{box.w, box.h};
    // While the canvas holds them, the picture itself is not needed, and may be let go.
    if (kept.canvas_ && kept.picture_ == &texture && std::ranges::equal(kept.pieces_, pieces) &&
        kept.size_ == size) {
        kept.use(frame_);
        return true;
    }
    SDL_Texture* picture = texture.pixels(renderer_, frame_);
    if (!picture) return false;
    if (kept.canvas_ && kept.size_ == size && kept.cache_ == texture.cache()) {
        kept.use(frame_);
    } else if (!kept.make(renderer_, texture, size, frame_)) {
        return false;
    }
    kept.picture_ = &texture;
    kept.pieces_.assign(pieces.begin(), pieces.end());
    kept.size_ = size;
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, kept.canvas_.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
    const std::size_t key = kept.key();
    if (const StretchCanvas* twin = kept.twin(key)) {
        // Another panel holds the same stretch: its pixels are those that stretching would give, and a copy
        // costs less, as the rows of a list show one frame or bubble many times.
        SDL_Texture* pixels = twin->canvas_.get();
        SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(pixels, 255, 255, 255);
        SDL_SetTextureAlphaMod(pixels, 255);
        SDL_RenderCopy(renderer_, pixels, nullptr, nullptr);
        kept.opaqueMiddle_ = twin->opaqueMiddle_;
    } else {
        stretchInto(kept, picture, middle);
    }
    kept.name(key);
    SDL_SetRenderTarget(renderer_, outerTarget);
    clipKnown_ = false;
    return true;
}

void Painter::stretchInto(StretchCanvas& kept, SDL_Texture* picture,
                          std::optional<std::array<int, 4>> middle) {
    // Each piece lands in the canvas as the renderer would stretch it onto the screen, its colours and
    // alpha untouched; the copy out of the canvas then blends it as a copy of the piece would have been.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    for (const auto& piece : kept.pieces_) {
        const SDL_Rect from{piece[0], piece[1], piece[2], piece[3]},
            to{piece[4], piece[5], piece[6], piece[7]};
        SDL_RenderCopy(renderer_, picture, &from, &to);
    }
    kept.opaqueMiddle_ = std::nullopt;
    if (!middle) return;
    const auto [width, height] = kept.size_;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        return;
    // Whether the pixels from (x, y), `across` × `down` of them, are all opaque.
    const auto opaque = [&](int x, int y, int across, int down) {
        for (int row = y; row < y + down; ++row) {
            const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(row) * width + x;
            if (!std::all_of(first, first + across, [](Uint32 pixel) { return pixel >> 24 == 0xFF; }))
                return false;
        }
        return true;
    };
    auto [x, y, across, down] = *middle;
    if (!opaque(x, y, across, down)) return;
    // A frame's edges are opaque too but for their rim, and cover what lies beneath as the middle does.
    while (x > 0 && opaque(x - 1, y, 1, down)) --x, ++across;
    while (x + across < width && opaque(x + across, y, 1, down)) ++across;
    while (y > 0 && opaque(x, y - 1, across, 1)) --y, ++down;
    while (y + down < height && opaque(x, y + down, across, 1)) ++down;
    kept.opaqueMiddle_ = std::array{x, y, across, down};
}

void Painter::drawGlyph(Fonts& fonts, char32_t code, double size, double outline, bool bold, Vec2 pen,
                        Color color, const Brush& brush, std::u32string_view run) {
    const std::size_t call = nextCall();
    // A glyph covers nothing, and the areas of a whole frame tile it: its probe has nothing to find.
    if (probing_ && whole_) return;
    // Text under a scaled node is rasterised at that scale, in steps, so that a zoom does not flood the
    // atlas.
    const double zoom = std::hypot(brush.transform.c, brush.transform.d);
    const double density = pixelsPerPoint_ * std::max(0.25, std::round(zoom / pixelsPerPoint_ * 20) / 20);
    const int pixelSize = std::clamp(nearestPixel(size * density), 4, 400);
    const int outlinePixels = outline > 0 ? std::clamp(nearestPixel(outline * density), 1, 40) : 0;
    const Glyph& glyph = fonts.glyph(renderer_, {code, pixelSize, outlinePixels, bold, run});
    if (!glyph.page) return;
    const Rect target{pen.x + glyph.offset.x / density,
                      pen.y - (glyph.offset.y + glyph.rect.height) / density, glyph.rect.width / density,
                      glyph.rect.height / density};
    const Color ink = glyph.coloured ? Color{255, 255, 255, color.a} : color;
    copy(call, glyph.page, glyph.rect, target, {brush.transform, ink * brush.tint}, SDL_BLENDMODE_BLEND);
}

void Painter::copy(std::size_t call, SDL_Texture* texture, const Rect& source, const Rect& target,
                   const Brush& brush, int blendMode) {
    const Transform& t = brush.transform;
    const SDL_Rect from = snapped(source);
    const bool turned = !t.isUpright() && !isSkewed(t);
    const std::optional<TurnedPlace> place = turned ? std::optional(turnedPlace(target, t)) : std::nullopt;
    // A picture turned by hand costs only what it paints, so it is drawn in each area apart.
    const bool turnedByHand = place && byHand_.turns(from, place->to, place->angle, place->flip);
    if (probing_) {
        const SDL_Rect to = snapped(t.bounds(target));
        if (!whole_ && !turnedByHand) probed(from, to, !t.isUpright());
        if (blendMode == SDL_BLENDMODE_NONE && t.isUpright()) covers(call, to);
        return;
    }
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    if (isSkewed(t)) return drawQuad(call, texture, cornersOf(target, t), source, brush.tint);

    // Plain copies are many times faster than triangles on the software renderer.
    SDL_SetTextureColorMod(texture, brush.tint.r, brush.tint.g, brush.tint.b);
    SDL_SetTextureAlphaMod(texture, brush.tint.a);
    if (t.isUpright()) {
        const SDL_Rect to = snapped(t.bounds(target));
        const int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d > 0 ? SDL_FLIP_VERTICAL : 0);
        if (to.w <= 0 || to.h <= 0) return;
        const DrawnCopy noted = drawn(texture, from, to, 0, flip, blendMode, brush.tint);
        // A stretch cut by an area's edge samples its picture otherwise than a whole one.
        const bool stretched = from.w != to.w || from.h != to.h;
        inAreas(
            call, to,
            [&] {
                if (byHand_.blend(texture, from, to, flip, blendMode, brush.tint)) return;
                SDL_RenderCopyEx(renderer_, texture, &from, &to, 0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip));
            },
            {&noted, 1}, blendMode == SDL_BLENDMODE_NONE, stretched ? Spread::Once : Spread::EachArea);
        return;
    }
    const auto& [to, angle, flip] = *place;
    if (to.w <= 0 || to.h <= 0) return;
    const DrawnCopy noted = drawn(texture, from, to, angle, flip, blendMode, brush.tint);
    inAreas(
        call, snapped(t.bounds(target)),
        [&] {
            if (turnedByHand && byHand_.turn(texture, from, to, angle, flip, blendMode, brush.tint)) return;
            SDL_RenderCopyEx(renderer_, texture, &from, &to, angle, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        },
        {&noted, 1}, false, turnedByHand ? Spread::EachArea : Spread::Once);
}

void Painter::probed(const SDL_Rect& from, const SDL_Rect& to, bool turned) {
    if (layers_ > 0 || (!turned && from.w == to.w && from.h == to.h)) return;
    const Rect box = pixelRect(to);
    // Areas that tile a rectangle which holds the picture draw it once, uncut, and need not widen.
    const Rect reach = box.intersection(clip_);
    if (const auto span = spanOf(reach); span && span->intersection(reach) == reach) return;
    for (Area& area : areas_) {
        const Rect within = box.intersection(area.pixels);
        if (within.empty() || within == box) continue;
        const Rect grown = area.pixels.united(box).intersection(viewport_);
        if (grown == area.pixels) continue;
        area.pixels = grown;
        widened_ = true;
    }
}

void Painter::drawQuad(std::size_t call, SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                       const Rect& source, Color color) {
    if (probing_) return;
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
    Rect box(corners[0].x, corners[0].y, 0, 0);
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                       {color.r, color.g, color.b, color.a},
                       {static_cast<float>(sampled[i].x / width), static_cast<float>(sampled[i].y / height)}};
        box = box.united({corners[i].x, corners[i].y, 0, 0});
    }
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    inAreas(
        call, outwardPixels(box), [&] { SDL_RenderGeometry(renderer_, texture, vertices, 4, triangles, 6); },
        {}, false, Spread::Once);
}

void Painter::fill(const Rect& target, Color color, const Brush& brush) {
    const std::size_t call = nextCall();
    const Color tinted = color * brush.tint;
    if (tinted.a == 0) return;
    if (!brush.transform.isUpright()) {
        if (probing_) return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return drawQuad(call, nullptr, cornersOf(target, brush.transform), {}, tinted);
    }
    const SDL_Rect pixels = snapped(brush.transform.bounds(target));
    if (pixels.w <= 0 || pixels.h <= 0) return;
    // What is opaque replaces what lies beneath: it needs no blending, which costs far more.
    const bool opaque = tinted.a == 255;
    if (probing_) {
        if (opaque) covers(call, pixels);
        return;
    }
    const int mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(mode));
    SDL_SetRenderDrawColor(renderer_, tinted.r, tinted.g, tinted.b, tinted.a);
    const DrawnCopy noted{.kind = DrawnCopy::Kind::Fill,
                          .to = {pixels.x, pixels.y, pixels.w, pixels.h},
                          .blend = mode,
                          .tint = tinted};
    inAreas(
        call, pixels, [&] { SDL_RenderFillRect(renderer_, &pixels); }, {&noted, 1}, opaque);
}

void Painter::drawLine(Vec2 from, Vec2 to, double thickness, Color color, const Brush& brush) {
    const std::size_t call = nextCall();
    const Color tinted = color * brush.tint;
    if ((to - from).length() == 0 || tinted.a == 0 || probing_) return;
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
    std::vector<std::array<int, 4>> ends;
    std::vector<DrawnCopy> noted;
    for (int strand = 0; strand < strands; ++strand) {
        const Vec2 shift = across * (strand - (strands - 1) / 2.0);
        ends.push_back({static_cast<int>(start.x + shift.x), static_cast<int>(start.y + shift.y),
                        static_cast<int>(end.x + shift.x), static_cast<int>(end.y + shift.y)});
        if (recorded_) {
            noted.push_back({.kind = DrawnCopy::Kind::Line,
                             .from = ends.back(),
                             .blend = SDL_BLENDMODE_BLEND,
                             .tint = tinted});
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tinted.r, tinted.g, tinted.b, tinted.a);
    inAreas(
        call, outwardPixels(box),
        [&] {
            for (const auto& each : ends) SDL_RenderDrawLine(renderer_, each[0], each[1], each[2], each[3]);
        },
        noted);
}

void Painter::drawLayer(TextureHandle& layer, const Rect& target, const Brush& brush,
                        const std::function<void(const Brush&)>& paint) {
    const std::size_t call = nextCall();
    if (!isVisible(target, brush) || probing_ || !drawsAnywhere(call)) return;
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

    if (layers_ == 0) clearUnder(nullptr);
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer_);
    const Rect outerClip = clip_;
    ++layers_;
    SDL_SetRenderTarget(renderer_, layer.get());
    clipKnown_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    setClip(pixels);
    paint({{pixelsPerPoint_, 0, 0, -pixelsPerPoint_, -target.x * pixelsPerPoint_,
            target.top() * pixelsPerPoint_}});
    SDL_SetRenderTarget(renderer_, outerTarget);
    clipKnown_ = false;
    --layers_;
    setClip(outerClip);
    copy(call, layer.get(), pixels, target, brush, SDL_BLENDMODE_BLEND);
}

} // namespace ember
