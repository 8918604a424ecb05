#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"

namespace ember {

/// A character as it is rasterised.
struct GlyphKey {
    char32_t code = 0;
    int pixelSize = 0;
    int outline = 0;
    bool bold = false;
};

struct Glyph {
    /// Null for a character without ink.
    SDL_Texture* page = nullptr;
    Rect rect;
    /// From the pen on the baseline to the upper left of `rect`, right and down.
    Vec2 offset;
};

/// The system's font: measures characters, and rasterises each once into an atlas that grows on demand.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// The family to use where it is installed; Noto Sans CJK stands in for it.
    void prefer(const std::string& family);

    /// In ems. It does not depend on the screen, so text wraps alike everywhere.
    double advance(char32_t code, bool bold);
    const Glyph& glyph(SDL_Renderer* renderer, const GlyphKey& key);

    /// Starts the atlas afresh once it has grown large. Not to be called while drawing.
    void trim();
    std::size_t glyphsRasterised() const { return glyphs_.size(); }

private:
    class Face;
    struct File {
        std::string path;
        int index = 0;
    };
    Face& face(bool bold);
    Rect reserve(SDL_Renderer* renderer, int width, int height);

    std::string family_;
    /// Regular and bold, found together, as reading the system's font configuration takes long.
    std::optional<std::array<File, 2>> files_;
    std::array<std::unique_ptr<Face>, 2> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<TextureHandle> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace ember
