#include "engine/graphics/by_hand.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/graphics/software.h"

namespace ember {
namespace {

/// A picture's pixels, ARGB8888, while it is locked: only a picture that the software renderer streams can
/// be, and there the lock hands out the very pixels that it draws from.
class Locked {
public:
    explicit Locked(SDL_Texture* texture) : texture_(texture) {
        Uint32 format = 0;
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
            return;
        rows = static_cast<Uint32*>(pixels);
        pitchInPixels = pitch / 4;
    }
    Locked(const Locked&) = delete;
    ~Locked() {
        if (rows) SDL_UnlockTexture(texture_);
    }

    /// Whether the pixels are at hand and hold all of `part`.
    bool holds(const SDL_Rect& part) const {
        return rows && part.x >= 0 && part.y >= 0 && part.x + part.w <= width && part.y + part.h <= height;
    }
    /// The pixel at the upper left of `part`.
    const Uint32* at(const SDL_Rect& part) const {
        return rows + static_cast<std::ptrdiff_t>(part.y) * pitchInPixels + part.x;
    }

    Uint32* rows = nullptr;
    int pitchInPixels = 0, width = 0, height = 0;

private:
    SDL_Texture* texture_;
};

/// `value / 255`, rounded down, for any product of two channels.
constexpr Uint32 byMost(Uint32 value) {
    return (value + 1 + (value >> 8)) >> 8;
}

Uint32 channel(Uint32 pixel, int shift) {
    return pixel >> shift & 0xFF;
}

/// A pixel's four channels in lanes of 16 bits, blue lowest, then red, green and alpha, so that one product
/// weighs them all.
constexpr std::uint64_t lanes(Uint32 pixel) {
    return (pixel & 0x00FF00FFu) | static_cast<std::uint64_t>(pixel & 0xFF00FF00u) << 24;
}

constexpr Uint32 packed(std::uint64_t lanes) {
    return static_cast<Uint32>(lanes & 0x00FF00FFu) | static_cast<Uint32>(lanes >> 24 & 0xFF00FF00u);
}

/// `lane / 255`, rounded down, in each lane that holds a product of two channels.
constexpr std::uint64_t lanesByMost(std::uint64_t lanes) {
    constexpr std::uint64_t ones = 0x0001000100010001, low = 0x00FF00FF00FF00FF;
    return ((lanes + ones + ((lanes >> 8) & low)) >> 8) & low;
}

/// The renderer's blend of a pixel of a copy, tinted by `tint` and then weighed by its alpha, onto a pixel
/// of the screen; `keepsAlpha` for a screen with an alpha channel of its own.
template <bool additive, bool coloured>
Uint32 blended(Uint32 source, Uint32 under, Color tint, bool keepsAlpha) {
    constexpr std::uint64_t alphaLane = 0xFFFFull << 48;
    const Uint32 alpha = byMost((source >> 24) * tint.a);
    if (alpha == 0) return under;
    if constexpr (coloured) {
        source = byMost(channel(source, 16) * tint.r) << 16 | byMost(channel(source, 8) * tint.g) << 8 |
                 byMost(channel(source, 0) * tint.b);
    }
    // Weighed by an alpha of 255, a channel stays as it is.
    const std::uint64_t weighed =
        (lanesByMost(lanes(source) * alpha) & ~alphaLane) | static_cast<std::uint64_t>(alpha) << 48;
    const std::uint64_t beneath = lanes(under);
    const std::uint64_t keptAlpha = keepsAlpha ? ~0ull : ~alphaLane;
    if constexpr (additive) {
        std::uint64_t sum = (weighed & ~alphaLane) + beneath;
        sum |= ((sum >> 8) & 0x0001000100010001) * 0xFF;
        return packed(sum & 0x00FF00FF00FF00FF & keptAlpha);
    }
    return packed((weighed + lanesByMost(beneath * (255 - alpha))) & keptAlpha);
}

/// An upright copy onto the screen: `source` is the upper left of what it copies, `pitch` pixels a row.
struct Copy {
    const Uint32* source;
    int pitch;
    SDL_Rect to, drawn;
    int flip;
    Color tint;
    bool keepsAlpha;
};

template <bool additive, bool coloured>
void blendRows(const Copy& copy, SDL_Surface& screen) {
    const SDL_Rect &to = copy.to, &drawn = copy.drawn;
    const bool acrossMirrored = (copy.flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool downMirrored = (copy.flip & SDL_FLIP_VERTICAL) != 0;
    const int first = acrossMirrored ? to.x + to.w - 1 - drawn.x : drawn.x - to.x,
              step = acrossMirrored ? -1 : 1;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        const int row = downMirrored ? to.y + to.h - 1 - y : y - to.y;
        const Uint32* source = copy.source + static_cast<std::ptrdiff_t>(row) * copy.pitch + first;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen.pixels) +
                                              static_cast<std::ptrdiff_t>(y) * screen.pitch) +
                    drawn.x;
        for (int x = 0; x < drawn.w; ++x, source += step) {
            // A clear pixel leaves the screen as it is.
            if (*source <= 0x00FFFFFFu) continue;
            out[x] = blended<additive, coloured>(*source, out[x], copy.tint, copy.keepsAlpha);
        }
    }
}

/// Where the renderer puts a picture of `width` × `height` turned by `angle` degrees about its middle,
/// from the upper left of its upright place, and how it samples the picture for each pixel there: it steps
/// through the picture in sixteenths of sixteenths of a pixel, and weighs the four pixels around each step.
struct Turn {
    int x = 0, y = 0, width = 0, height = 0;
    /// For one pixel to the right.
    int stepX = 0, stepY = 0;
    double middleX = 0, middleY = 0;

    /// Quarter turns are copied pixel for pixel instead, so they have none.
    static std::optional<Turn> of(int width, int height, double angle) {
        const int quarters = static_cast<int>(angle / 90);
        if (quarters == angle / 90) return std::nullopt;
        const double radians = angle * (std::numbers::pi / 180.0);
        const double sine = std::sin(radians), cosine = std::cos(radians);
        Turn turn;
        turn.middleX = width / 2.0f;
        turn.middleY = height / 2.0f;
        const double cornersX[] = {-turn.middleX, width - turn.middleX};
        const double cornersY[] = {-turn.middleY, height - turn.middleY};
        double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
        for (const double x : cornersX) {
            for (const double y : cornersY) {
                left = std::min(left, x * cosine - y * sine);
                right = std::max(right, x * cosine - y * sine);
                top = std::min(top, x * sine + y * cosine);
                bottom = std::max(bottom, x * sine + y * cosine);
            }
        }
        turn.x = static_cast<int>(std::floor(left + turn.middleX));
        turn.y = static_cast<int>(std::floor(top + turn.middleY));
        turn.width = static_cast<int>(std::ceil(right + turn.middleX)) - turn.x;
        turn.height = static_cast<int>(std::ceil(bottom + turn.middleY)) - turn.y;
        turn.stepX = static_cast<int>(cosine * 65536.0);
        turn.stepY = static_cast<int>(-sine * 65536.0);
        return turn;
    }

    /// Where in the picture the pixel `column` of the turned picture's `row` samples, in 16.16.
    std::array<int, 2> sampled(int column, int row) const {
        constexpr int half = 1 << 15;
        const double fromMiddleX = x + 0.5 - middleX, fromMiddleY = y + row + 0.5 - middleY;
        const int middleFixedX = static_cast<int>(middleX * 65536.0);
        const int middleFixedY = static_cast<int>(middleY * 65536.0);
        return {static_cast<int>((stepX * fromMiddleX - stepY * fromMiddleY) + middleFixedX - half) +
                    column * stepX,
                static_cast<int>((stepY * fromMiddleX + stepX * fromMiddleY) + middleFixedY - half) +
                    column * stepY};
    }
};

/// One channel of the four pixels around a step, weighed as the renderer weighs them.
Uint32 weighed(Uint32 upperLeft, Uint32 upperRight, Uint32 lowerLeft, Uint32 lowerRight, int shift,
               int across, int down) {
    const auto part = [shift](Uint32 pixel) { return static_cast<int>(pixel >> shift & 0xFF); };
    const int upper = ((((part(upperRight) - part(upperLeft)) * across) >> 16) + part(upperLeft)) & 0xFF;
    const int lower = ((((part(lowerRight) - part(lowerLeft)) * across) >> 16) + part(lowerLeft)) & 0xFF;
    return static_cast<Uint32>(((((lower - upper) * down) >> 16) + upper) & 0xFF) << shift;
}

/// The pixel of `picture` (`width` × `height`, `pitch` pixels a row) that a step at `at` samples: clear
/// where its four pixels are not all in the picture.
Uint32 sample(const Uint32* picture, int pitch, int width, int height, std::array<int, 2> at) {
    const int column = at[0] >> 16, row = at[1] >> 16;
    if (column < 0 || row < 0 || column >= width - 1 || row >= height - 1) return 0;
    const Uint32* upper = picture + static_cast<std::ptrdiff_t>(row) * pitch + column;
    const Uint32 upperLeft = upper[0], upperRight = upper[1], lowerLeft = upper[pitch],
                 lowerRight = upper[pitch + 1];
    if ((upperLeft | upperRight | lowerLeft | lowerRight) == 0) return 0;
    const int across = at[0] & 0xFFFF, down = at[1] & 0xFFFF;
    Uint32 pixel = 0;
    for (const int shift : {0, 8, 16, 24})
        pixel |= weighed(upperLeft, upperRight, lowerLeft, lowerRight, shift, across, down);
    return pixel;
}

SDL_Rect meeting(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

} // namespace

ByHand::ByHand(SDL_Renderer* renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

ByHand::~ByHand() = default;

SDL_Rect ByHand::clip() const {
    int width = 0, height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    const SDL_Rect all{0, 0, width, height};
    if (!SDL_RenderIsClipEnabled(renderer_)) return all;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    return meeting(clip, all);
}

SDL_Texture* ByHand::scratch(int width, int height) {
    if (!scratch_ || width > scratchWidth_ || height > scratchHeight_) {
        scratchWidth_ = std::max(width, scratchWidth_);
        scratchHeight_ = std::max(height, scratchHeight_);
        scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         scratchWidth_, scratchHeight_));
    }
    return scratch_.get();
}

bool ByHand::turns(const SDL_Rect& from, const SDL_Rect& to, double angle, int flip) const {
    // A stretch or a mirror comes before the turn, and is left to the renderer.
    return software_ && flip == SDL_FLIP_NONE && from.w == to.w && from.h == to.h && from.w > 1 &&
           from.h > 1 && Turn::of(to.w, to.h, angle);
}

bool ByHand::turn(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, double angle, int flip,
                  int blendMode, Color tint) {
    if (!turns(from, to, angle, flip)) return false;
    const Turn turn = *Turn::of(to.w, to.h, angle);
    const SDL_Rect placed{to.x + turn.x, to.y + turn.y, turn.width, turn.height};
    const SDL_Rect drawn = meeting(placed, clip());
    if (drawn.w <= 0 || drawn.h <= 0) return true;
    const Locked picture(texture);
    if (!picture.holds(from)) return false;
    SDL_Texture* into = scratch(drawn.w, drawn.h);
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect part{0, 0, drawn.w, drawn.h};
    if (!into || SDL_LockTexture(into, &part, &pixels, &pitch) != 0) return false;
    const Uint32* source = picture.at(from);
    for (int row = 0; row < drawn.h; ++row) {
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch);
        const int column = drawn.x - placed.x;
        std::array<int, 2> at = turn.sampled(column, drawn.y + row - placed.y);
        for (int x = 0; x < drawn.w; ++x, at[0] += turn.stepX, at[1] += turn.stepY)
            out[x] = sample(source, picture.pitchInPixels, from.w, from.h, at);
    }
    SDL_UnlockTexture(into);
    // Blended as the renderer blends the turned picture that it makes.
    SDL_SetTextureBlendMode(into, static_cast<SDL_BlendMode>(blendMode));
    SDL_SetTextureColorMod(into, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(into, tint.a);
    SDL_RenderCopy(renderer_, into, &part, &drawn);
    return true;
}

bool ByHand::blend(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, int flip, int blendMode,
                   Color tint) {
    const bool additive = blendMode == SDL_BLENDMODE_ADD;
    // An untinted blend takes the renderer's own quick path.
    if (!software_ || !screen_ || SDL_GetRenderTarget(renderer_) || from.w != to.w || from.h != to.h ||
        !(additive || (blendMode == SDL_BLENDMODE_BLEND && tint != color::white)))
        return false;
    const Uint32 format = screen_->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    const SDL_Rect drawn = meeting(meeting(to, clip()), {0, 0, screen_->w, screen_->h});
    if (drawn.w <= 0 || drawn.h <= 0) return true;
    const Locked picture(texture);
    if (!picture.holds(from)) return false;
    // What the renderer still holds of earlier calls lands first.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(screen_) && SDL_LockSurface(screen_) != 0) return false;
    const Copy copy{
        picture.at(from), picture.pitchInPixels, to, drawn, flip, tint, format == SDL_PIXELFORMAT_ARGB8888};
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
    if (additive) {
        coloured ? blendRows<true, true>(copy, *screen_) : blendRows<true, false>(copy, *screen_);
    } else {
        coloured ? blendRows<false, true>(copy, *screen_) : blendRows<false, false>(copy, *screen_);
    }
    if (SDL_MUSTLOCK(screen_)) SDL_UnlockSurface(screen_);
    return true;
}

} // namespace ember
