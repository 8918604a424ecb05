/*
 * Turns UTF-8 into code points and back, and cuts UTF-8 text to a byte limit by moving the cut off
 * bytes of the form 10xxxxxx.
 */
#include "engine/base/utf8.h"

namespace ember::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        const bool stray = lead >= 0xF8 || (lead >= 0x80 && missing == 0);
        // The lead keeps 5, 4 or 3 bits when one, two or three bytes follow: E2 82 AC gives 2,
        // then 0x82, then 0x20AC.
        char32_t code = missing == 0 ? lead : lead & (0x3F >> missing);
        for (; missing > 0 && at < text.size() && continues(text[at]); --missing) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        // A byte that breaks a sequence has not been consumed, so the next round reads it as a
        // lead of its own.
        characters += stray || missing > 0 || code > 0x10FFFF ? replacement : code;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        text += static_cast<char>(leads[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

std::string_view firstBytes(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && continues(text[bytes])) --bytes;
    // A limit of 1 within a character of two bytes has moved back to 0 and gives nothing.
    return text.substr(0, bytes);
}

std::string_view lastBytes(std::string_view text, std::size_t bytes) {
    std::size_t start = text.size() > bytes ? text.size() - bytes : 0;
    while (start < text.size() && continues(text[start])) ++start;
    return text.substr(start);
}

} // namespace ember::utf8
