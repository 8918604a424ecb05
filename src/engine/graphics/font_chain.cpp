/*
 * Asks fontconfig for the installed fonts, sorted by how well they suit a family, and answers
 * which of them can draw a character or a run. `find` builds a regular and a bold chain from one
 * reading of the configuration. After that the `coverer` calls only search the kept character
 * sets, and the position they return is the one that `link` takes.
 */
#include "engine/graphics/font_chain.h"

#include <fontconfig/fontconfig.h>

#include "engine/base/error.h"

namespace ember {
namespace {

using Config = std::unique_ptr<FcConfig, void (*)(FcConfig*)>;
using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
using FontSet = std::unique_ptr<FcFontSet, void (*)(FcFontSet*)>;

/// Tried in this order after the family wanted, for what it lacks.
constexpr const char* fallbacks[] = {"Noto Sans CJK SC", "Noto Color Emoji", "Symbola"};

const FcChar8* text(const char* chars) {
    return reinterpret_cast<const FcChar8*>(chars);
}

// Fontconfig prefers families in the order they are added, so an empty `family` simply leaves the
// first fallback in the lead. The default substitution comes last, to fill in only what was not
// set here.
Pattern wanted(const std::string& family, bool bold) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    if (!family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, text(family.c_str()));
    for (const char* each : fallbacks) FcPatternAddString(pattern.get(), FC_FAMILY, text(each));
    FcPatternAddString(pattern.get(), FC_LANG, text("zh-cn"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

} // namespace

// Holds its own reference to a character set, as `find` frees the font set and the configuration
// that it came from before the chains are used. It cannot be copied, since a second destructor
// would drop the same reference twice; chains share it by pointer instead.
struct FontChain::Coverage {
    explicit Coverage(FcCharSet* shared) : chars(FcCharSetCopy(shared)) {}
    ~Coverage() { FcCharSetDestroy(chars); }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    FcCharSet* chars;
};

std::array<FontChain, 2> FontChain::find(const std::string& family) {
    const Config installed(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    std::array<FontChain, 2> chains;
    for (const bool bold : {false, true}) {
        FcResult result{};
        // Sorted by how well they match, leaving out those that cover nothing that those before them lack.
        const FontSet sorted(
            FcFontSort(installed.get(), wanted(family, bold).get(), FcTrue, nullptr, &result),
            FcFontSetDestroy);
        // A failed sort gives a null set, which skips the loop and ends in the error below, as
        // does a set without a usable font.
        for (int at = 0; sorted && at < sorted->nfont; ++at) {
            FcPattern* font = sorted->fonts[at];
            FcChar8* path = nullptr;
            FcCharSet* chars = nullptr;
            // Both results still belong to the pattern: the path is copied into the link and the
            // character set is referenced by `Coverage`.
            if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
                FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch)
                continue;
            Link link{reinterpret_cast<const char*>(path)};
            // A pattern without an index leaves the link's 0, the first face of the file.
            FcPatternGetInteger(font, FC_INDEX, 0, &link.index);
            FcBool outline = FcTrue;
            double strike = 0;
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
            // A fractional pixel size is cut to a whole one, 13.5 to 13.
            if (!outline && FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &strike) == FcResultMatch)
                link.strike = static_cast<int>(strike);
            // Both lists grow together, so that a position in `coverage_` names the same font in
            // `links_`.
            chains[bold].links_.push_back(std::move(link));
            chains[bold].coverage_.push_back(std::make_shared<const Coverage>(chars));
        }
        if (chains[bold].links_.empty()) throw Error("no font is installed");
    }
    return chains;
}

std::size_t FontChain::coverer(char32_t code) const {
    for (std::size_t at = 0; at < coverage_.size(); ++at) {
        if (FcCharSetHasChar(coverage_[at]->chars, code)) return at;
    }
    // 0 may thus mean that the first font has the character or that none has; the caller cannot
    // tell which.
    return 0;
}

std::size_t FontChain::coverer(std::u32string_view run) const {
    // Fonts need not list the joiner and the variation selectors that their sequences hold.
    const auto isJoiner = [](char32_t code) {
        return code == 0x200C || code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F);
    };
    // One font must hold the whole run, so an earlier font that has only part of it is passed over
    // for a later one that has it all.
    for (std::size_t at = 0; at < coverage_.size(); ++at) {
        bool hasAll = true;
        for (const char32_t code : run)
            hasAll = hasAll && (isJoiner(code) || FcCharSetHasChar(coverage_[at]->chars, code));
        if (hasAll) return at;
    }
    // No single font has the run, so its first character decides alone, and the others may be
    // lacking in the font chosen.
    return run.empty() ? 0 : coverer(run.front());
}

} // namespace ember
