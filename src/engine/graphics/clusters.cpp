/*
 * Decides which neighbouring characters go to a font as one run, and how that run is written.
 * `lengthAt` splits the work by the first character's direction: a right-to-left one gathers a
 * word, another one gathers a flag or emoji sequence. `writingOf` then judges a run by its first
 * character alone. `visualOrder` stands apart from these and works on the cells of a whole line.
 */
#include "engine/graphics/clusters.h"

#include <unicode/ubidi.h>

#include <memory>
#include <numeric>

namespace ember::clusters {
namespace {

/// A character that a run may begin with or take in: what no shaper can take stands alone.
constexpr bool isCharacter(char32_t code) {
    constexpr char32_t objectReplacement = 0xFFFC; // where a picture stands in a line
    return code >= U' ' && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != objectReplacement;
}

/// The marks that sit on the letters of a word written from right to left, and the non-joiner.
constexpr bool isWordMark(char32_t code) {
    return (code >= 0x0300 && code <= 0x036F) || code == 0x200C || code == 0x200D;
}

// A space, a Latin letter or an ASCII digit ends the word. One of 30 letters gives 24, and asking
// again at its 25th letter gives the other 6.
std::size_t wordLength(std::u32string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && end - at < longestWord && (isRightToLeft(text[end]) || isWordMark(text[end])))
        ++end;
    return end - at;
}

std::size_t emojiLength(std::u32string_view text, std::size_t at) {
    std::size_t end = at + 1;
    // Indicators pair from `at` on, so four in a row are two flags of 2, not one run of 4.
    if (isRegionalIndicator(text[at]) && end < text.size() && isRegionalIndicator(text[end])) ++end;
    while (end < text.size() && end - at < longestEmoji && isExtender(text[end])) {
        // A joiner takes the next character along only if both fit: with 15 characters gathered,
        // the joiner alone is added, making 16.
        const bool joinsNext = text[end] == 0x200D && end + 1 < text.size() && isCharacter(text[end + 1]) &&
                               !isRightToLeft(text[end + 1]) && end + 1 - at < longestEmoji;
        end += joinsNext ? 2 : 1;
    }
    return end - at;
}

} // namespace

std::size_t lengthAt(std::u32string_view text, std::size_t at) {
    // `at` must lie inside `text`; it is not checked here.
    const char32_t code = text[at];
    if (!isCharacter(code)) return 1;
    return isRightToLeft(code) ? wordLength(text, at) : emojiLength(text, at);
}

Writing writingOf(std::u32string_view run) {
    const char32_t first = run.empty() ? 0 : run.front();
    if (first >= 0x0590 && first <= 0x05FF) return {true, "Hebr"};
    if (first >= 0xFB1D && first <= 0xFB4F) return {true, "Hebr"};
    if (first >= 0x0700 && first <= 0x074F) return {true, "Syrc"};
    if (first >= 0x0780 && first <= 0x07BF) return {true, "Thaa"};
    if (first >= 0x07C0 && first <= 0x07FF) return {true, "Nkoo"};
    // The narrower ranges must be tested first, as this one also covers them.
    if (isRightToLeft(first)) return {true, "Arab"};
    return {};
}

std::vector<std::int32_t> visualOrder(std::u16string_view text) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::vector<std::int32_t> order(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(length, 0, &status), ubidi_close);
    if (bidi) ubidi_setPara(bidi.get(), text.data(), length, UBIDI_DEFAULT_LTR, nullptr, &status);
    if (bidi) ubidi_getVisualMap(bidi.get(), order.data(), &status);
    // Any failure leaves the cells in their stored order. On success two Latin letters followed by
    // two Hebrew ones give 0, 1, 3, 2.
    if (!bidi || U_FAILURE(status)) std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace ember::clusters
