#pragma once

#include <initializer_list>
#include <map>
#include <span>

#include "core/value.h"

namespace ember {

class Resources;

/// The language table. It is called `tr` wherever it is held, and every shown text goes through it:
/// `tr("获得{1}*{2}", name, count)`.
class Lang {
public:
    /// Takes the table of a language; without one, texts show as they are written.
    void load(const Resources& resources, const std::string& language);

    template <class... Args>
    std::string operator()(std::string_view key, const Args&... args) const {
        return fill(key, {Value(args)...});
    }

private:
    /// In one pass, so that an argument is never taken for a placeholder. One without an argument stays.
    std::string fill(std::string_view key, std::initializer_list<Value> arguments) const;

    std::map<std::string, std::string, std::less<>> translations_;
};

/// A number as it is shown.
inline std::string toText(const Value& number) {
    return number.text();
}

/// An empty text has no parts. They are values, so that each reads as a number too.
std::vector<Value> split(std::string_view text, char separator);

template <class Range>
std::string join(const Range& values, std::string_view separator) {
    std::string joined;
    bool first = true;
    for (const auto& each : values) {
        if (!first) joined += separator;
        joined += Value(each).text();
        first = false;
    }
    return joined;
}

/// Fills the fields of a format from the static tables ("%+d", "%0.1f%%") in turn. "%d" cuts the fraction
/// toward zero; a field without a number, or of another kind, stays as it is.
std::string formatNumbers(std::string_view format, std::span<const double> numbers);

/// name=value pairs, percent-encoded and joined by "&".
std::string encodeForm(const std::vector<std::pair<std::string_view, std::string>>& fields);

/// A text of 1024 bytes or more, cut down for the console.
std::string abridged(std::string_view text);

} // namespace ember
