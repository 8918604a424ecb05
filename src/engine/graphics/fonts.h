#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/font_chain.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/line_breaker.h"

namespace ember {

/// A character as it is rasterised, or a run of them that is drawn as one.
struct GlyphKey {
    char32_t code = 0;
    int pixelSize = 0;
    int outline = 0;
    bool bold = false;
    /// In place of `code` when it is not empty: shaped whole, by the font that has all of it.
    std::u32string_view run;
};

/// The system's fonts: measures characters, each in the first font of the chain that has it, and rasterises
/// each once into an atlas of bounded size.
class Fonts {
public:
    explicit Fonts(GlyphAtlas::Limits atlas = {});
    ~Fonts();

    /// The family to use where it is installed; Noto Sans CJK stands in for it.
    void prefer(const std::string& family);

    /// In ems. It does not depend on the screen, so text wraps alike everywhere.
    double advance(char32_t code, bool bold);
    /// Of a run that is drawn as one, shaped.
    double advance(std::u32string_view run, bool bold);
    const Glyph& glyph(SDL_Renderer* renderer, const GlyphKey& key);
    /// Where text may wrap, kept here as the rules take long to load.
    LineBreaker& lineBreaker() { return lineBreaker_; }

    /// Empties the atlas; the fonts stay open.
    void clear() { atlas_.clear(); }
    std::size_t glyphsHeld() const { return atlas_.size(); }
    std::size_t glyphsRasterised() const { return rasterised_; }

private:
    class Face;
    Face& face(char32_t code, bool bold);
    Face& face(std::u32string_view run, bool bold);
    Face& opened(std::size_t link, bool bold);
    /// A number of its own for each run that the atlas holds.
    std::uint32_t runId(std::u32string_view run);

    std::string family_;
    std::optional<std::array<FontChain, 2>> chains_;
    /// Along the chains, opened when first needed.
    std::array<std::vector<std::unique_ptr<Face>>, 2> faces_;
    /// The link of the chain that draws each character.
    std::array<std::unordered_map<char32_t, std::size_t>, 2> coverers_;
    std::array<std::unordered_map<std::u32string, double>, 2> runAdvances_;
    std::unordered_map<std::u32string, std::uint32_t> runIds_;
    std::uint32_t nextRunId_ = 0;
    GlyphAtlas atlas_;
    std::size_t rasterised_ = 0;
    LineBreaker lineBreaker_;
};

} // namespace ember
