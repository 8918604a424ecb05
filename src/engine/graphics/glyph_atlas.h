#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"

struct SDL_Surface;
struct SDL_Rect;

namespace ember {

struct Glyph {
    /// Null for a character without ink.
    SDL_Texture* page = nullptr;
    Rect rect;
    /// From the pen on the baseline to the upper left of `rect`, right and down.
    Vec2 offset;
    /// It brings its own colours, as an emoji does, rather than taking the text's.
    bool coloured = false;
};

/// Rasterised glyphs on a few large pages, in shelves of glyphs of about one height. Once the pages are full,
/// the run of shelves whose glyphs were used longest ago is emptied for the next one.
class GlyphAtlas {
public:
    struct Limits {
        int pageSize = 1024;
        std::size_t pages = 4;
    };

    explicit GlyphAtlas(Limits limits) : limits_(limits) {}

    /// Null for a glyph that is not held; otherwise it counts as used now.
    const Glyph* find(std::uint64_t id);
    /// Copies `ink` of a 32-bit surface onto a page. Without a surface, or when it does not fit on a page,
    /// the glyph is held without ink.
    const Glyph& add(SDL_Renderer* renderer, std::uint64_t id, const SDL_Surface* surface,
                     const SDL_Rect& ink, Vec2 offset, bool coloured);
    void clear();

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Glyph glyph;
        std::uint64_t used = 0;
    };
    /// A band across a page; glyphs fill it from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
        std::vector<std::uint64_t> glyphs;
    };
    struct Page {
        TextureHandle texture;
        /// From the top, covering the whole page.
        std::vector<Shelf> shelves;
    };
    struct Place {
        std::size_t page = 0;
        std::size_t shelf = 0;
    };

    Place room(SDL_Renderer* renderer, int width, int height);
    std::optional<Place> partlyFilled(int width, int height) const;
    std::optional<Place> empty(int height) const;
    Place evict(int height);
    void addPage(SDL_Renderer* renderer);
    /// Narrows an empty shelf to `height`, leaving the rest as another.
    void split(const Place& place, int height);
    void blank(const Page& page, int y, int height) const;

    Limits limits_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Page> pages_;
    std::uint64_t clock_ = 0;
};

} // namespace ember
