/*
 * Reads typed values out of a widget's properties, with errors that name the widget's place and
 * the key.
 */
#include <charconv>

#include "engine/base/error.h"
#include "engine/layout/layout_source.h"

namespace ember {

const WidgetDescription::Property* WidgetDescription::find(std::string_view key) const {
    // Asking is what marks a key as read, even through `has`-like checks such as `isText` and
    // whatever its type; keys left in `unread` were never looked up.
    if (const auto asked = unread.find(key); asked != unread.end()) unread.erase(asked);
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : &found->second;
}

bool WidgetDescription::isText(std::string_view key) const {
    const Property* property = find(key);
    return property && std::holds_alternative<std::string>(*property);
}

std::vector<double> WidgetDescription::numbers(std::string_view key) const {
    const Property* property = find(key);
    // A single number becomes a list of one; a value of another type fails in `get`.
    if (property && std::holds_alternative<double>(*property)) return {std::get<double>(*property)};
    return get<std::vector<double>>(key, "a number or a list of numbers").value_or(std::vector<double>());
}

std::optional<Color> WidgetDescription::color(std::string_view key) const {
    const auto written = text(key);
    if (!written) return std::nullopt;
    // Without alpha the colour is opaque: "#3366cc" becomes "#3366ccff", which gives the bytes 51,
    // 102, 204 and 255.
    const std::string digits = written->size() == 7 ? *written + "ff" : *written;
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // The parse must reach the end, so a stray letter among the digits fails.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        fail(key, "must be a colour of the theme, \"#rrggbb\" or \"#rrggbbaa\"");
    }
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

void WidgetDescription::fail(std::string_view key, const std::string& complaint) const {
    throw Error(place + ": \"" + std::string(key) + "\" " + complaint);
}

} // namespace ember
