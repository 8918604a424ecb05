#include "engine/graphics/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <utility>

#include "engine/base/error.h"

namespace ember {
namespace {

constexpr int pageSize = 1024;
constexpr std::size_t mostPages = 4;
constexpr int measuringSize = 200;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

using Config = std::unique_ptr<FcConfig, void (*)(FcConfig*)>;

/// The file of the family's face of that weight; Noto Sans CJK stands in for a family that is missing.
std::pair<std::string, int> findFont(FcConfig* installed, const std::string& family, bool bold) {
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const auto text = [](const char* chars) { return reinterpret_cast<const FcChar8*>(chars); };
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!family.empty()) FcPatternAddString(wanted.get(), FC_FAMILY, text(family.c_str()));
    FcPatternAddString(wanted.get(), FC_FAMILY, text("Noto Sans CJK SC"));
    FcPatternAddString(wanted.get(), FC_LANG, text("zh-cn"));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(installed, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw Error("no font is installed");
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(path), index};
}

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

} // namespace

class Fonts::Face {
public:
    Face(const std::string& path, int index) {
        TTF_Init();
        font_ = TTF_OpenFontIndex(path.c_str(), measuringSize, index);
        if (!font_) throw Error(path + ": " + TTF_GetError());
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }

    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    double advance(char32_t code) {
        const auto [entry, isNew] = advances_.try_emplace(code);
        if (isNew) {
            use(measuringSize, 0);
            int pixels = 0;
            TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = static_cast<double>(pixels) / measuringSize;
        }
        return entry->second;
    }

    /// `pen` is set to where the pen stands on the surface.
    Surface rasterise(const GlyphKey& key, Vec2& pen) {
        use(key.pixelSize, 0);
        int overhang = 0;
        TTF_GlyphMetrics32(font_, key.code, &overhang, nullptr, nullptr, nullptr, nullptr);
        pen = {key.outline - std::min(overhang, 0), key.outline + TTF_FontAscent(font_)};
        use(key.pixelSize, key.outline);
        return {TTF_RenderGlyph32_Blended(font_, key.code, {255, 255, 255, 255}), SDL_FreeSurface};
    }

private:
    void use(int size, int outline) {
        if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    }

    TTF_Font* font_;
    int size_ = measuringSize;
    std::unordered_map<char32_t, double> advances_;
};

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

void Fonts::prefer(const std::string& family) {
    if (std::exchange(family_, family) == family) return;
    files_.reset();
    faces_ = {};
    glyphs_.clear();
}

Fonts::Face& Fonts::face(bool bold) {
    auto& opened = faces_[bold];
    if (opened) return *opened;
    if (!files_) {
        const Config installed(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        files_.emplace();
        for (const bool isBold : {false, true}) {
            auto [path, index] = findFont(installed.get(), family_, isBold);
            (*files_)[isBold] = {std::move(path), index};
        }
    }
    const File& file = (*files_)[bold];
    opened = std::make_unique<Face>(file.path, file.index);
    return *opened;
}

double Fonts::advance(char32_t code, bool bold) {
    const bool isIdeograph = code >= 0x4E00 && code <= 0x9FFF;
    return isIdeograph ? 1 : face(bold).advance(code);
}

const Glyph& Fonts::glyph(SDL_Renderer* renderer, const GlyphKey& key) {
    const std::uint64_t id =
        std::uint64_t{key.code} << 32 | key.pixelSize << 12 | key.outline << 1 | key.bold;
    const auto [entry, isNew] = glyphs_.try_emplace(id);
    if (!isNew) return entry->second;

    Vec2 pen;
    const Surface surface = face(key.bold).rasterise(key, pen);
    const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
    if (ink.w <= 0 || ink.w >= pageSize || ink.h >= pageSize) return entry->second;

    const Rect place = reserve(renderer, ink.w, ink.h);
    const SDL_Rect target{static_cast<int>(place.x), static_cast<int>(place.y), ink.w, ink.h};
    const auto* pixels = static_cast<const char*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
    SDL_UpdateTexture(pages_.back().get(), &target, pixels, surface->pitch);
    return entry->second = {pages_.back().get(), place, Vec2(ink.x, ink.y) - pen};
}

Rect Fonts::reserve(SDL_Renderer* renderer, int width, int height) {
    if (shelfX_ + width > pageSize) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (pages_.empty() || shelfY_ + height > pageSize) {
        pages_.emplace_back(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              pageSize, pageSize));
        const std::vector<Uint32> blank(pageSize * pageSize, 0x00FFFFFF);
        SDL_UpdateTexture(pages_.back().get(), nullptr, blank.data(), pageSize * 4);
        SDL_SetTextureScaleMode(pages_.back().get(), SDL_ScaleModeLinear);
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    const Rect place{shelfX_, shelfY_, width, height};
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height + 1);
    return place;
}

void Fonts::trim() {
    if (pages_.size() <= mostPages) return;
    glyphs_.clear();
    pages_.clear();
}

} // namespace ember
