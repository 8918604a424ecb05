#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Runs of characters that a font draws only together: flags, joined emoji and their skin tones, and the
/// words of scripts written from right to left, whose letters join.
namespace ember::clusters {

/// The longest runs that are drawn as one: longer ones are cut, as a picture must fit on a glyph page.
constexpr std::size_t longestEmoji = 16;
constexpr std::size_t longestWord = 24;

constexpr bool isRightToLeft(char32_t code) {
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFE) || (code >= 0x10800 && code <= 0x10FFF) ||
           (code >= 0x1E800 && code <= 0x1EFFF);
}

/// What joins the character before it: the zero-width joiner, variation selectors, skin tones, the keycap
/// and the tags of a region's flag.
constexpr bool isExtender(char32_t code) {
    if (code < 0xFE00) return code == 0x200D || code == 0x20E3;
    return code <= 0xFE0F || (code >= 0x1F3FB && code <= 0x1F3FF) || (code >= 0xE0020 && code <= 0xE007F) ||
           (code >= 0xE0100 && code <= 0xE01EF);
}

constexpr bool isRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// A quick test that keeps most text, Chinese above all, from the slower one.
constexpr bool mayBegin(char32_t code, char32_t next) {
    const bool isPlain = code < 0x0590 || (code > 0x08FF && code < 0xFB1D);
    if (isPlain && next < 0xFE00) return next == 0x200D || next == 0x20E3;
    return isRightToLeft(code) || isRegionalIndicator(code) || isExtender(next);
}

/// How many characters from `at` on are drawn as one; 1 for a character that stands alone.
std::size_t lengthAt(std::u32string_view text, std::size_t at);

/// How a run is written, as the shaper wants to be told.
struct Writing {
    bool rightToLeft = false;
    /// The script's four-letter code.
    const char* script = "Zyyy";
};
Writing writingOf(std::u32string_view run);

/// For each place from the left, the position in `text` of what stands there, by Unicode's bidirectional
/// rules. Each unit of `text` stands for one cell of a line.
std::vector<std::int32_t> visualOrder(std::u16string_view text);

} // namespace ember::clusters
