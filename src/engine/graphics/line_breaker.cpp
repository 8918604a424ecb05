#include "engine/graphics/line_breaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace ember {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

struct LineBreaker::Rules {
    /// Null when the rules could not be loaded: then a line may wrap anywhere.
    std::unique_ptr<icu::BreakIterator> iterator;
    /// The text that it reads, which it refers to rather than copies.
    icu::UnicodeString units;
};

LineBreaker::LineBreaker() : rules_(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    rules_->iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("zh"), status));
    if (U_FAILURE(status)) rules_->iterator.reset();
}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::chances(std::u32string_view text) {
    std::vector<bool> chances(text.size(), !rules_->iterator);
    if (!rules_->iterator || text.empty()) return chances;

    // The iterator counts in UTF-16 units; `characterAt` turns a unit's position back into a character's.
    icu::UnicodeString& units = rules_->units;
    units.remove();
    std::vector<std::size_t> characterAt;
    characterAt.reserve(text.size() + 1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t code = isCharacter(text[at]) ? text[at] : replacement;
        characterAt.push_back(at);
        if (code > 0xFFFF) characterAt.push_back(at);
        units.append(static_cast<UChar32>(code));
    }
    characterAt.push_back(text.size());

    icu::BreakIterator& iterator = *rules_->iterator;
    iterator.setText(units);
    for (std::int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
        const std::size_t after = characterAt[static_cast<std::size_t>(unit)];
        if (after > 0) chances[after - 1] = true;
    }
    return chances;
}

} // namespace ember
