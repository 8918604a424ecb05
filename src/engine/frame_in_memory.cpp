/*
 * Draws frames into a surface in memory and puts them on the window's own surface. `show` flushes
 * the renderer, then either scales the changed areas or, when the window's surface is new to it,
 * hands over to `showWhole`. Both use the transform from `toWindow` and crop to the window before
 * `scaleOnto` writes pixels, as that checks no bounds itself. Scaling is bilinear in whole 256ths,
 * first down the columns and then across, with several channels in one operation.
 */
#include "engine/frame_in_memory.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/error.h"

namespace ember {
namespace {

// Four bytes a pixel, with red, green and blue placed as in ARGB8888, so that a pixel can be
// copied to either format unchanged.
constexpr Uint32 frameFormat = SDL_PIXELFORMAT_RGB888;

// `pitch` counts bytes and may exceed the width's, so the step is taken on bytes before the cast.
Uint32* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

/// A pixel's four channels in lanes of 16 bits, so that one product weighs them all.
constexpr std::uint64_t lanes(Uint32 pixel) {
    // 0xAARRGGBB becomes 0x00AA00GG00RR00BB, which leaves eight free bits above each channel for
    // the product.
    return (pixel & 0x00FF00FFu) | static_cast<std::uint64_t>(pixel & 0xFF00FF00u) << 24;
}

constexpr Uint32 packed(std::uint64_t lanes) {
    return static_cast<Uint32>(lanes & 0x00FF00FFu) | static_cast<Uint32>(lanes >> 24 & 0xFF00FF00u);
}

/// `toward` weighs `weight` 256ths against `from`, in every lane.
constexpr std::uint64_t mixed(std::uint64_t from, std::uint64_t toward, std::uint64_t weight) {
    // The weights add up to 256, so a lane reaches 255 * 256 = 65280 at most and never carries
    // into the next. The mask drops what the shift brings down from the lane above. From 100
    // toward 200 at weight 64 gives 32000 / 256 = 125.
    return (from * (256 - weight) + toward * weight) >> 8 & 0x00FF00FF00FF00FFull;
}

/// Where the window's pixels of one row or column sample the frame: the frame's pixel before the sample and
/// the weight, in 256ths, of the one after it. Each is found from the window's pixel alone, so that an area
/// scaled apart shows the very pixels that the whole frame scaled would.
struct Samples {
    std::vector<int> before;
    std::vector<std::uint64_t> weight;

    Samples(int first, int count, double scale, double offset, int frameLength) {
        before.reserve(static_cast<std::size_t>(count));
        weight.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Centres are matched to centres, hence the two halves. At scale 2 without offset,
            // window pixels 0 to 3 sample at 0 (clamped from -0.25), 0.25, 0.75 and 1.25.
            // `frameLength` must be at least 1, or the clamp's bounds cross.
            const double at = std::clamp((first + i + 0.5 - offset) / scale - 0.5, 0.0, frameLength - 1.0);
            // Stops one short of the last pixel so that there is one after it: in a frame of 4, a
            // sample at 3 is pixel 2 with weight 256.
            const int pixel = std::min(static_cast<int>(at), std::max(0, frameLength - 2));
            before.push_back(pixel);
            weight.push_back(
                static_cast<std::uint64_t>(std::clamp(std::lround((at - pixel) * 256), 0L, 256L)));
        }
    }
};

/// `lower` weighs `weight` 256ths against `upper`, byte by byte, sixteen at once.
void weighDown(const Uint8* upper, const Uint8* lower, Uint8* into, int count, std::uint16_t weight) {
    using Bytes = Uint8 __attribute__((vector_size(16)));
    using Wide = std::uint16_t __attribute__((vector_size(32)));
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    int at = 0;
    // The rows need not start on a multiple of 16 bytes, so the vectors are filled and stored by
    // memcpy.
    for (; at + 16 <= count; at += 16) {
        Bytes above, below;
        std::memcpy(&above, upper + at, sizeof above);
        std::memcpy(&below, lower + at, sizeof below);
        const Wide sum =
            __builtin_convertvector(above, Wide) * keep + __builtin_convertvector(below, Wide) * weight;
        const Bytes weighed = __builtin_convertvector(sum >> 8, Bytes);
        std::memcpy(into + at, &weighed, sizeof weighed);
    }
    // The last bytes, fewer than 16, get the same sum one by one.
    for (; at < count; ++at) into[at] = static_cast<Uint8>((upper[at] * keep + lower[at] * weight) >> 8);
}

/// Scales the frame onto `into` of the window, whose pixels are of the frame's format or have an alpha beside
/// it.
void scaleOnto(const SDL_Surface& frame, SDL_Surface& window, const SDL_Rect& into, const Transform& fit) {
    // At scale 1 with whole offsets each window pixel is exactly one of the frame's, so rows are
    // copied: with `ty` at 10, window row 12 is frame row 2.
    const bool plain = fit.a == 1 && fit.tx == std::floor(fit.tx) && fit.ty == std::floor(fit.ty);
    if (plain) {
        for (int y = into.y; y < into.y + into.h; ++y) {
            const Uint32* from =
                rowOf(frame, y - static_cast<int>(fit.ty)) + (into.x - static_cast<int>(fit.tx));
            std::memcpy(rowOf(window, y) + into.x, from, static_cast<std::size_t>(into.w) * sizeof(Uint32));
        }
        return;
    }
    // `into` must not be empty, since the first and last samples are read below.
    const Samples across(into.x, into.w, fit.a, fit.tx, frame.w);
    const Samples down(into.y, into.h, fit.a, fit.ty, frame.h);
    // Each row of the frame that the area reaches is weighed down first, once for every column, then across.
    const int firstColumn = across.before.front();
    // The last sample also needs the pixel after it, hence 2 beyond its index. The limit matters
    // only for a frame one pixel wide.
    const int columns = std::min(across.before.back() + 2, frame.w) - firstColumn;
    // A channel at a time, which the compiler does many at once.
    std::vector<Uint8> weighedDown((static_cast<std::size_t>(columns) + 1) * 4);
    for (int row = 0; row < into.h; ++row) {
        const auto* upper = reinterpret_cast<const Uint8*>(rowOf(frame, down.before[row]) + firstColumn);
        // Only a frame one pixel high has no row below; its own row then stands in, at weight 0.
        const auto* lower = reinterpret_cast<const Uint8*>(
            rowOf(frame, std::min(down.before[row] + 1, frame.h - 1)) + firstColumn);
        const auto weight = static_cast<std::uint16_t>(down.weight[row]);
        Uint8* weighed = weighedDown.data();
        weighDown(upper, lower, weighed, columns * 4, weight);
        // One pixel more, the last repeated, so that reading a pair stays inside the buffer when
        // the frame is a single pixel wide.
        std::memcpy(weighed + columns * 4, weighed + (columns - 1) * 4, 4);
        Uint32* out = rowOf(window, into.y + row) + into.x;
        for (int column = 0; column < into.w; ++column) {
            Uint32 pair[2];
            std::memcpy(pair, weighed + (across.before[column] - firstColumn) * 4, sizeof pair);
            // The frame's fourth byte carries no alpha, so a window that has one gets it set to
            // opaque.
            out[column] = 0xFF000000u | packed(mixed(lanes(pair[0]), lanes(pair[1]), across.weight[column]));
        }
    }
}

// The corner is whole already, so cutting the fractions only leaves out a pixel that the frame
// covers in part at the right or lower edge.
SDL_Rect pixelsOf(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

bool takesFrame(const SDL_Surface& window) {
    const Uint32 format = window.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

FrameInMemory::FrameInMemory(SDL_Window* window, Size pixels) : window_(window), pixels_(pixels) {
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                            static_cast<int>(pixels.height), 32, frameFormat);
    // Without a surface no renderer is tried, so the one check below catches either failure.
    if (frame_) renderer_ = SDL_CreateSoftwareRenderer(frame_);
    if (!renderer_) throw Error(std::string("cannot draw in memory: ") + SDL_GetError());
}

FrameInMemory::~FrameInMemory() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(frame_);
}

Transform FrameInMemory::toWindow() const {
    int width = 1, height = 1;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    // A frame of 800 by 600 in a window of 1600 by 900 gets the smaller of 2 and 1.5: it is 1200
    // wide, with 200 free on either side. Both count rows downward, so nothing is flipped.
    const double scale = std::min(width / pixels_.width, height / pixels_.height);
    return {scale,
            0,
            0,
            scale,
            std::round((width - pixels_.width * scale) / 2),
            std::round((height - pixels_.height * scale) / 2)};
}

Rect FrameInMemory::shownArea(const Rect& area, const Transform& fit, Size window) const {
    const Rect scaled = fit.bounds(area);
    // At scale 1 no pixel is blended with its neighbours, so a change does not spread. At 1.5,
    // columns 10 to 14 scale to 15 to 21 and are widened to 14 to 22.
    const double margin = fit.a == 1 ? 0 : 1;
    const double left = std::floor(scaled.x) - margin, top = std::floor(scaled.y) - margin;
    const Rect reach(left, top, std::ceil(scaled.right()) + margin - left,
                     std::ceil(scaled.top()) + margin - top);
    // Cropping to the scaled frame and to the window keeps `scaleOnto` inside both surfaces.
    return reach.intersection(fit.bounds(Rect(pixels_))).intersection(Rect(window));
}

void FrameInMemory::show(const std::vector<Rect>& areas) {
    // Drawing may still be queued in the renderer, and the frame's pixels are read directly below.
    SDL_RenderFlush(renderer_);
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    const Transform fit = toWindow();
    const Size size{window->w, window->h};
    // Parts are enough only on top of the frame before, which a new or resized surface does not
    // hold. Formats that `scaleOnto` cannot write go the whole way too.
    if (areas.empty() || window != shownOn_ || size != shownSize_ || !takesFrame(*window)) {
        shownOn_ = window;
        shownSize_ = size;
        return showWhole(*window, fit);
    }
    std::vector<SDL_Rect> shown;
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return;
    for (const Rect& each : areas) {
        const SDL_Rect into = pixelsOf(shownArea(each, fit, size));
        if (into.w <= 0 || into.h <= 0) continue;
        scaleOnto(*frame_, *window, into, fit);
        shown.push_back(into);
    }
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
    // Sent to the screen only after unlocking, and only the rectangles written.
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
}

void FrameInMemory::showWhole(SDL_Surface& window, const Transform& fit) {
    // Blackens what the frame leaves free beside it, and whatever an earlier size left there.
    SDL_FillRect(&window, nullptr, SDL_MapRGB(window.format, 0, 0, 0));
    const SDL_Rect into = pixelsOf(fit.bounds(Rect(pixels_)).intersection(Rect(Size{window.w, window.h})));
    if (!takesFrame(window)) {
        // SDL may write the clipped rectangle back, so it gets a copy.
        SDL_Rect place = into;
        SDL_BlitScaled(frame_, nullptr, &window, &place);
    } else if (into.w > 0 && into.h > 0 && (!SDL_MUSTLOCK(&window) || SDL_LockSurface(&window) == 0)) {
        scaleOnto(*frame_, window, into, fit);
        if (SDL_MUSTLOCK(&window)) SDL_UnlockSurface(&window);
    }
    SDL_UpdateWindowSurface(window_);
}

} // namespace ember
