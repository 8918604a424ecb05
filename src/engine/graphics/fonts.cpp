#include "engine/graphics/fonts.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/base/error.h"
#include "engine/base/utf8.h"
#include "engine/graphics/clusters.h"

namespace ember {
namespace {

constexpr int measuringSize = 200;
/// Runs whose measures are kept; past it they are measured anew, as a peer may send any number of them.
constexpr std::size_t runsKept = 4096;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The smallest rectangle of a 32-bit surface that holds all of its ink.
SDL_Rect inkOf(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

Surface resized(SDL_Surface& picture, int width, int height) {
    Surface result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
    if (result && SDL_SoftStretchLinear(&picture, nullptr, result.get(), nullptr) != 0) result.reset();
    return result;
}

/// Halves first while it can, as one linear stretch to far less than half would skip most of the pixels.
Surface shrunk(Surface picture, int width, int height) {
    while (picture && picture->w / 2 >= width && picture->h / 2 >= height)
        picture = resized(*picture, picture->w / 2, picture->h / 2);
    return picture ? resized(*picture, width, height) : std::move(picture);
}

} // namespace

class Fonts::Face {
public:
    explicit Face(const FontChain::Link& link)
        : size_(link.strike > 0 ? link.strike : measuringSize), isPicture_(link.strike > 0) {
        TTF_Init();
        font_ = TTF_OpenFontIndex(link.path.c_str(), size_, link.index);
        if (!font_) throw Error(link.path + ": " + TTF_GetError());
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }

    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// Its glyphs are pictures in their own colours, in one size.
    bool isPicture() const { return isPicture_; }

    double advance(char32_t code) {
        const auto [entry, isNew] = advances_.try_emplace(code);
        if (isNew) {
            const int measuring = isPicture_ ? size_ : measuringSize;
            use(measuring, 0);
            int pixels = 0;
            TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = static_cast<double>(pixels) / measuring;
        }
        return entry->second;
    }

    double advance(std::u32string_view run) {
        const int measuring = isPicture_ ? size_ : measuringSize;
        use(measuring, 0);
        int pixels = 0;
        TTF_SizeUTF8(font_, shaping(run).c_str(), &pixels, nullptr);
        return static_cast<double>(pixels) / measuring;
    }

    /// `pen` is set to where the pen stands on the surface.
    Surface rasterise(const GlyphKey& key, Vec2& pen) {
        if (!isPicture_) return rasteriseOutline(key, pen);
        // A picture has no outline to stroke: the text's outline leaves it out.
        if (key.outline > 0) return {nullptr, SDL_FreeSurface};
        Surface picture = rasteriseOutline({key.code, size_, 0, key.bold, key.run}, pen);
        if (!picture) return picture;
        const double scale = static_cast<double>(key.pixelSize) / size_;
        pen = pen * scale;
        // The size is read before the picture is handed over: the order of a call's arguments is not fixed.
        const int width = std::max(1, static_cast<int>(std::lround(picture->w * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(picture->h * scale)));
        return shrunk(std::move(picture), width, height);
    }

private:
    Surface rasteriseOutline(const GlyphKey& key, Vec2& pen) {
        if (!key.run.empty()) return rasteriseRun(key, pen);
        use(key.pixelSize, 0);
        int overhang = 0;
        TTF_GlyphMetrics32(font_, key.code, &overhang, nullptr, nullptr, nullptr, nullptr);
        pen = {key.outline - std::min(overhang, 0), key.outline + TTF_FontAscent(font_)};
        use(key.pixelSize, key.outline);
        return {TTF_RenderGlyph32_Blended(font_, key.code, {255, 255, 255, 255}), SDL_FreeSurface};
    }

    Surface rasteriseRun(const GlyphKey& key, Vec2& pen) {
        use(key.pixelSize, 0);
        pen = {key.outline, key.outline + TTF_FontAscent(font_)};
        use(key.pixelSize, key.outline);
        return {TTF_RenderUTF8_Blended(font_, shaping(key.run).c_str(), {255, 255, 255, 255}),
                SDL_FreeSurface};
    }

    /// The run as the shaper takes it, with the font told which way and in which script it is written.
    std::string shaping(std::u32string_view run) {
        const clusters::Writing writing = clusters::writingOf(run);
        TTF_SetFontDirection(font_, writing.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font_, writing.script);
        return utf8::encode(run);
    }

    void use(int size, int outline) {
        if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
        if (!isPicture_ && std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    }

    TTF_Font* font_;
    int size_;
    bool isPicture_;
    std::unordered_map<char32_t, double> advances_;
};

Fonts::Fonts(GlyphAtlas::Limits atlas) : atlas_(atlas) {}

Fonts::~Fonts() = default;

void Fonts::prefer(const std::string& family) {
    if (std::exchange(family_, family) == family) return;
    chains_.reset();
    faces_ = {};
    coverers_ = {};
    atlas_.clear();
}

Fonts::Face& Fonts::face(char32_t code, bool bold) {
    if (!chains_) chains_ = FontChain::find(family_);
    const auto [known, isNew] = coverers_[bold].try_emplace(code);
    if (isNew) known->second = (*chains_)[bold].coverer(code);
    return opened(known->second, bold);
}

Fonts::Face& Fonts::face(std::u32string_view run, bool bold) {
    if (!chains_) chains_ = FontChain::find(family_);
    return opened((*chains_)[bold].coverer(run), bold);
}

Fonts::Face& Fonts::opened(std::size_t link, bool bold) {
    auto& faces = faces_[bold];
    if (faces.size() <= link) faces.resize(link + 1);
    if (!faces[link]) faces[link] = std::make_unique<Face>((*chains_)[bold].link(link));
    return *faces[link];
}

double Fonts::advance(std::u32string_view run, bool bold) {
    auto& kept = runAdvances_[bold];
    if (const auto found = kept.find(std::u32string(run)); found != kept.end()) return found->second;
    if (kept.size() >= runsKept) kept.clear();
    return kept[std::u32string(run)] = face(run, bold).advance(run);
}

std::uint32_t Fonts::runId(std::u32string_view run) {
    // Numbers are never given twice, so a glyph that the atlas still holds for a forgotten run is only
    // evicted in its time, never drawn for another.
    if (const auto found = runIds_.find(std::u32string(run)); found != runIds_.end()) return found->second;
    if (runIds_.size() >= runsKept) runIds_.clear();
    return runIds_[std::u32string(run)] = nextRunId_++;
}

double Fonts::advance(char32_t code, bool bold) {
    const bool isIdeograph = code >= 0x4E00 && code <= 0x9FFF;
    return isIdeograph ? 1 : face(code, bold).advance(code);
}

const Glyph& Fonts::glyph(SDL_Renderer* renderer, const GlyphKey& key) {
    // The pixel size stays below 2^9 and the outline below 2^6, which leaves the top bit for runs.
    constexpr std::uint64_t ofARun = 1U << 31;
    const std::uint64_t id =
        (key.run.empty() ? std::uint64_t{key.code} << 32 : std::uint64_t{runId(key.run)} << 32 | ofARun) |
        key.pixelSize << 12 | key.outline << 1 | key.bold;
    if (const Glyph* held = atlas_.find(id)) return *held;

    Face& drawing = key.run.empty() ? face(key.code, key.bold) : face(key.run, key.bold);
    Vec2 pen;
    const Surface surface = drawing.rasterise(key, pen);
    ++rasterised_;
    const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
    return atlas_.add(renderer, id, surface.get(), ink, Vec2(ink.x, ink.y) - pen, drawing.isPicture());
}

} // namespace ember
