/*
 * Prepares text for the screen and the wire: translations with numbered places, printf-like number
 * formats, split lists, form bodies and shortened texts. `Lang::load` replaces the whole table
 * that `fill` looks keys up in; the other functions keep no state. Malformed places in a format
 * are copied as they stand instead of failing.
 */
#include "core/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/io/files.h"

namespace ember {
namespace {

/// `flags` is what stands between the "%" and the letter.
std::string formatNumber(std::string_view flags, char letter, double number) {
    // Only the first digit after the point counts, and without one there are 6 decimals: 2.5 gives
    // "2.50" with ".2" and "2.500000" with no flags. They matter for "f" alone; "d" cuts toward
    // zero.
    const std::size_t point = flags.find('.');
    const int decimals =
        point != flags.npos && point + 1 < flags.size() ? std::clamp(flags[point + 1] - '0', 0, 9) : 6;
    const std::string digits = letter == 'f' ? fmt::format("{:.{}f}", number, decimals)
                                             : toText(letter == 'd' ? std::trunc(number) : number);
    return (flags.starts_with('+') && !digits.starts_with('-') ? "+" : "") + digits;
}

} // namespace

void Lang::load(const Resources& resources, const std::string& language) {
    // Cleared before the file is looked for, so a language without one shows the keys themselves
    // and not the previous language.
    translations_.clear();
    const std::string path = "src/cfg/" + language + "/lang.json";
    if (!resources.exists(path)) return;
    const Value table = Value::parse(resources.read(path)).value_or(Value());
    for (const auto& [key, translation] : table.fields()) translations_[key] = translation.text();
}

// Places count from 1: "{2}/{1}" with 3 and 7 gives "7/3". Inserted text goes straight to `filled`
// and is not searched again, so braces in an argument stay as they are.
std::string Lang::fill(std::string_view key, std::initializer_list<Value> arguments) const {
    const auto translated = translations_.find(key);
    std::string_view rest = translated == translations_.end() ? key : translated->second;
    std::string filled;
    for (std::size_t open; (open = rest.find('{')) != rest.npos;) {
        filled += rest.substr(0, open);
        rest.remove_prefix(open + 1);
        std::size_t position = 0;
        const char* end = std::from_chars(rest.begin(), rest.end(), position).ptr;
        // `position` stays 0 when no number follows the brace, so "{x}" fails here just as "{0}"
        // or a number past the arguments does. Only the brace is copied then, and the search goes
        // on right behind it.
        if (position >= 1 && position <= arguments.size() && end != rest.end() && *end == '}') {
            filled += arguments.begin()[position - 1].text();
            rest.remove_prefix(end - rest.begin() + 1);
        } else {
            filled += '{';
        }
    }
    return filled.append(rest);
}

// Empty parts are kept: "a,,b" gives three and "a," gives two, the last one empty. An empty text
// gives no parts at all.
std::vector<Value> split(std::string_view text, char separator) {
    std::vector<Value> parts;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Numbers are used up in order: "%d/%d" with 3 and 5 gives "3/5". Once they run out, further
// places stay in the text as written.
std::string formatNumbers(std::string_view format, std::span<const double> numbers) {
    std::string filled;
    for (std::size_t start; (start = format.find('%')) != format.npos;) {
        filled += format.substr(0, start);
        format.remove_prefix(start + 1);
        const std::size_t end = format.find_first_not_of("+-.0123456789");
        const char letter = end == format.npos ? ' ' : format[end];
        if (!numbers.empty() && (letter == 'd' || letter == 'f' || letter == 's')) {
            filled += formatNumber(format.substr(0, end), letter, numbers.front());
            numbers = numbers.subspan(1);
            format.remove_prefix(end + 1);
        } else {
            // An unknown or unfinished place keeps its "%", while "%%" becomes a single one and
            // uses no number.
            filled += '%';
            if (format.starts_with('%')) format.remove_prefix(1);
        }
    }
    return filled.append(format);
}

// Only values are escaped; names go in as given, so they must already be plain. A space becomes
// "%20".
std::string encodeForm(const std::vector<std::pair<std::string_view, std::string>>& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form.append(form.empty() ? "" : "&").append(name).append("=");
        for (const unsigned char byte : value) {
            // The bound keeps `isalnum` to ASCII whatever the locale, so each byte of a longer
            // UTF-8 character is escaped.
            const bool plain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' ||
                               byte == '_' || byte == '~';
            form += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
        }
    }
    return form;
}

std::string abridged(std::string_view text) {
    constexpr std::size_t longest = 1024;
    if (text.size() < longest) return std::string(text);
    const std::string_view start = utf8::firstBytes(text, longest);
    // Counted from what was really kept: if 1023 of 3000 bytes remain, the note says 1977.
    return fmt::format("{} ...and more {}bytes", start, text.size() - start.size());
}

} // namespace ember
