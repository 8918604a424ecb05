/*
 * Packs rasterised glyphs into page textures and finds them again by id. `add` asks `room` for a
 * shelf, uploads the ink at the shelf's `x` and moves `x` on. A clock that rises with both `find`
 * and `add` orders the entries by use, which `evict` reads to choose what goes. Shelves and
 * `entries_` must agree: an id listed on a shelf needs its entry until that shelf is emptied. A
 * returned glyph is good only until its entry is evicted or cleared.
 */
#include "engine/graphics/glyph_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "engine/base/error.h"

namespace ember {
namespace {

/// Kept clear around each glyph, so that a stretched one samples none of its neighbours.
constexpr int gap = 1;
// Alpha is zero but the colour is white: linear scaling mixes in the colour of clear pixels too,
// and black would darken a glyph's edges.
constexpr Uint32 clearWhite = 0x00FFFFFF;

/// New shelves come in steps of height, so that glyphs of one size and a few pixels apart share them.
int shelfHeightFor(int height) {
    constexpr int step = 4;
    return (height + step - 1) / step * step;
}

/// The tallest a shelf may be for a glyph to go on it without wasting much of it.
int tallestFor(int height) {
    // For a height of 21 this is 24 + 5 = 29.
    return shelfHeightFor(height) + height / 4;
}

} // namespace

const Glyph* GlyphAtlas::find(std::uint64_t id) {
    const auto found = entries_.find(id);
    if (found == entries_.end()) return nullptr;
    found->second.used = ++clock_;
    return &found->second.glyph;
}

// The id must not be on a shelf already: listed twice, it would lose its entry with the first
// shelf evicted, and `at` would throw for the other.
const Glyph& GlyphAtlas::add(SDL_Renderer* renderer, std::uint64_t id, const SDL_Surface* surface,
                             const SDL_Rect& ink, Vec2 offset, bool coloured) {
    const int width = ink.w + gap, height = ink.h + gap;
    // An entry without ink stands on no shelf, so `evict` passes it over. The size check also
    // guarantees `evict` a run that is tall enough, as a page's shelves add up to its full height.
    if (!surface || ink.w <= 0 || ink.h <= 0 || width > limits_.pageSize || height > limits_.pageSize)
        return (entries_[id] = {.used = ++clock_}).glyph;

    const Place place = room(renderer, width, height);
    Page& page = pages_[place.page];
    Shelf& shelf = page.shelves[place.shelf];
    const SDL_Rect target{shelf.x, shelf.y, ink.w, ink.h};
    const auto* pixels = static_cast<const char*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
    // Only the ink is written; the gap to its right and below stays as `blank` left it.
    SDL_UpdateTexture(page.texture.get(), &target, pixels, surface->pitch);
    shelf.x += width;
    shelf.glyphs.push_back(id);
    const Glyph glyph{page.texture.get(), {target.x, target.y, target.w, target.h}, offset, coloured};
    return (entries_[id] = {glyph, ++clock_}).glyph;
}

void GlyphAtlas::clear() {
    entries_.clear();
    pages_.clear();
}

GlyphAtlas::Place GlyphAtlas::room(SDL_Renderer* renderer, int width, int height) {
    if (const auto shelf = partlyFilled(width, height)) return *shelf;
    auto place = empty(height);
    // The first page is made even when the limit is zero, since `evict` needs one to work on.
    if (!place && (pages_.size() < limits_.pages || pages_.empty())) {
        addPage(renderer);
        place = Place{pages_.size() - 1, 0};
    }
    if (!place) place = evict(height);
    split(*place, shelfHeightFor(height));
    return *place;
}

std::optional<GlyphAtlas::Place> GlyphAtlas::partlyFilled(int width, int height) const {
    std::optional<Place> best;
    // One more than the tallest allowed, because the comparison below is strict.
    int bestHeight = tallestFor(height) + 1;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        const auto& shelves = pages_[p].shelves;
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            const Shelf& shelf = shelves[s];
            const bool fits = shelf.x > 0 && shelf.height >= height && shelf.x + width <= limits_.pageSize;
            if (fits && shelf.height < bestHeight) {
                best = Place{p, s};
                bestHeight = shelf.height;
            }
        }
    }
    return best;
}

std::optional<GlyphAtlas::Place> GlyphAtlas::empty(int height) const {
    std::optional<Place> best;
    // Any height will do here, as `room` then splits off what is not needed.
    int bestHeight = limits_.pageSize + 1;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        const auto& shelves = pages_[p].shelves;
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            const Shelf& shelf = shelves[s];
            if (shelf.x == 0 && shelf.height >= height && shelf.height < bestHeight) {
                best = Place{p, s};
                bestHeight = shelf.height;
            }
        }
    }
    return best;
}

GlyphAtlas::Place GlyphAtlas::evict(int height) {
    // The run of neighbouring shelves, tall enough, whose most recently used glyph is the oldest; of those
    // equally old, the lowest.
    std::tuple<std::uint64_t, int, std::size_t, std::size_t, std::size_t> best{UINT64_MAX, 0, 0, 0, 0};
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        const auto& shelves = pages_[p].shelves;
        std::vector<std::uint64_t> lastUsed(shelves.size());
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            // A shelf without glyphs keeps 0, so it counts as the oldest.
            for (const auto id : shelves[s].glyphs) lastUsed[s] = std::max(lastUsed[s], entries_.at(id).used);
        }
        for (std::size_t first = 0; first < shelves.size(); ++first) {
            std::uint64_t newest = 0;
            int total = 0;
            // Each run ends once it is tall enough. With heights 24, 12, 40 last used at 5, 9, 3
            // and 30 wanted, the runs score (9, 36), (9, 52) and (3, 40), so the third shelf goes
            // alone.
            for (std::size_t end = first; end < shelves.size() && total < height; ++end) {
                newest = std::max(newest, lastUsed[end]);
                total += shelves[end].height;
                if (total >= height) best = std::min(best, {newest, total, p, first, end + 1});
            }
        }
    }
    const auto [total, p, first, end] =
        std::tuple(std::get<1>(best), std::get<2>(best), std::get<3>(best), std::get<4>(best));
    auto& shelves = pages_[p].shelves;
    for (std::size_t s = first; s < end; ++s) {
        for (const auto id : shelves[s].glyphs) entries_.erase(id);
    }
    // Also resets `x` to 0 and empties the id list, so the merged shelf counts as empty.
    shelves[first] = {shelves[first].y, total};
    shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                  shelves.begin() + static_cast<std::ptrdiff_t>(end));
    blank(pages_[p], shelves[first].y, total);
    return {p, first};
}

void GlyphAtlas::addPage(SDL_Renderer* renderer) {
    const int side = limits_.pageSize;
    Page page{TextureHandle(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side))};
    if (!page.texture) throw Error(std::string("no page for glyphs: ") + SDL_GetError());
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    page.shelves.push_back({0, side});
    blank(page, 0, side);
    pages_.push_back(std::move(page));
}

void GlyphAtlas::split(const Place& place, int height) {
    auto& shelves = pages_[place.page].shelves;
    Shelf& shelf = shelves[place.shelf];
    if (shelf.height <= height) return;
    // Taken before the insertion, which may move the shelves and leave `shelf` dangling. Splitting
    // 1024 at 24 leaves 1000 from y + 24.
    const Shelf rest{shelf.y + height, shelf.height - height};
    shelf.height = height;
    shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(place.shelf) + 1, rest);
}

void GlyphAtlas::blank(const Page& page, int y, int height) const {
    const std::vector<Uint32> pixels(static_cast<std::size_t>(limits_.pageSize) * height, clearWhite);
    const SDL_Rect area{0, y, limits_.pageSize, height};
    SDL_UpdateTexture(page.texture.get(), &area, pixels.data(), limits_.pageSize * 4);
}

} // namespace ember
