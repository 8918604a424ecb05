/*
 * Provides the functions that expressions can call, in a table from name to code, and the parser
 * for hex colours. A call hands over its whole argument list, from which entries are fetched by
 * checked index, so a missing one throws. Computed numbers pass through number, which makes whole
 * results integers and refuses infinities. Colours travel as text: they are parsed into shares
 * from 0 to 1, changed, and written back as hex.
 */
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <numbers>

#include "pack/expression.h"
#include "pack/files.h"

namespace pack {
namespace {

using Function = Json (*)(const Json& arguments);

double at(const Json& arguments, std::size_t index) {
    return arguments.at(index);
}

std::string colorText(const Rgba& c) {
    const auto byte = [](double share) {
        // Clamped first, so that a share beyond 0 to 1 still fits two digits. A share of 0.5 gives
        // 127.5, rounded to 128, or "80".
        return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
    };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// The type of `from` decides between numbers and colours. `t` is not limited: mix(0, 10, 1.5) is
// 15, whereas colour channels are clamped when written.
Json mix(const Json& from, const Json& to, double t) {
    if (from.is_number()) return number(std::lerp(from.get<double>(), to.get<double>(), t));
    const Rgba a = parseColor(from), b = parseColor(to);
    return colorText(
        {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)});
}

Json withAlpha(const Json& arguments) {
    Rgba color = parseColor(arguments.at(0));
    // Replaces the alpha that the colour had instead of multiplying it.
    color.a = at(arguments, 1);
    return colorText(color);
}

Json range(const Json& arguments) {
    const double step = arguments.size() > 2 ? at(arguments, 2) : 1;
    // Without this check the loop below might never reach its end.
    if (step <= 0) throw std::runtime_error("the step of a range must be above 0");
    Json numbers = Json::array();
    // The end is included, and the tolerance makes up for summing errors: in range(0, 0.3, 0.1)
    // the last sum is slightly above 0.3 but still counts. A start beyond the end gives an empty
    // list.
    for (double n = at(arguments, 0); n <= at(arguments, 1) + 1e-9; n += step) numbers.push_back(number(n));
    return numbers;
}

Json join(const Json& arguments) {
    std::vector<std::string> texts;
    for (const auto& each : arguments.at(0)) texts.push_back(toText(each));
    return fmt::format("{}", fmt::join(texts, arguments.at(1).get<std::string>()));
}

Json letters(const Json& arguments) {
    Json each = Json::array();
    for (const char byte : arguments.at(0).get<std::string>()) {
        // In UTF-8 the bytes of the form 10xxxxxx continue a character, and any other starts one.
        // The two bytes C3 A9 of "é" thus form one entry.
        if ((byte & 0xC0) != 0x80) each.push_back("");
        each.back().get_ref<std::string&>() += byte;
    }
    return each;
}

Json contains(const Json& arguments) {
    const Json& holder = arguments.at(0);
    // An object is asked for a key, a list for an equal value.
    if (holder.is_object()) return holder.contains(toText(arguments.at(1)));
    return std::find(holder.begin(), holder.end(), arguments.at(1)) != holder.end();
}

constexpr double degree = std::numbers::pi / 180;

// Angles are in degrees. floor and ceil allow for rounding noise, so 28.999999999999996 floors to
// 29; round takes halves upwards, -2.5 to -2. rand depends only on its arguments: equal ones give
// the same number, and the 53 bits left after the shift, times 2^-53, lie from 0 to just below 1.
// In clamp the upper limit is applied last and wins if the limits cross.
const std::map<std::string, Function> functions = {
    {"floor", [](const Json& a) { return number(std::floor(at(a, 0) + 1e-9)); }},
    {"ceil", [](const Json& a) { return number(std::ceil(at(a, 0) - 1e-9)); }},
    {"round", [](const Json& a) { return number(std::floor(at(a, 0) + 0.5)); }},
    {"abs", [](const Json& a) { return number(std::abs(at(a, 0))); }},
    {"sqrt", [](const Json& a) { return number(std::sqrt(at(a, 0))); }},
    {"sin", [](const Json& a) { return number(std::sin(at(a, 0) * degree)); }},
    {"cos", [](const Json& a) { return number(std::cos(at(a, 0) * degree)); }},
    {"min", [](const Json& a) { return number(std::min(at(a, 0), at(a, 1))); }},
    {"max", [](const Json& a) { return number(std::max(at(a, 0), at(a, 1))); }},
    {"clamp", [](const Json& a) { return number(std::min(std::max(at(a, 0), at(a, 1)), at(a, 2))); }},
    {"rand",
     [](const Json& a) { return number(static_cast<double>(fingerprint(a.dump()) >> 11) * 0x1p-53); }},
    {"mix", [](const Json& a) { return mix(a.at(0), a.at(1), at(a, 2)); }},
    {"lighten", [](const Json& a) { return mix(a.at(0), "#fff", at(a, 1)); }},
    {"darken", [](const Json& a) { return mix(a.at(0), "#000", at(a, 1)); }},
    {"len", [](const Json& a) { return Json(a.at(0).size()); }},
    {"pad", [](const Json& a) { return Json(fmt::format("{:0>{}}", toText(a.at(0)), a.at(1).get<int>())); }},
    {"alpha", withAlpha},
    {"range", range},
    {"join", join},
    {"letters", letters},
    {"has", contains},
};

} // namespace

Json callFunction(const std::string& name, const Json& arguments) {
    const auto found = functions.find(name);
    if (found == functions.end()) throw std::runtime_error("unknown function " + name);
    return found->second(arguments);
}

Rgba parseColor(const std::string& text) {
    // For an empty text this wraps round to a huge number, but the missing "#" gets it refused
    // below.
    const std::size_t digits = text.size() - 1;
    const bool wellFormed =
        text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!wellFormed || (digits != 3 && digits != 4 && digits != 6 && digits != 8))
        throw std::runtime_error("no colour: " + text);
    const std::size_t each = digits > 4 ? 2 : 1;
    const auto channel = [&](std::size_t i) {
        return i * each < digits
                   ? std::stoi(text.substr(1 + i * each, each), nullptr, 16) / (each == 2 ? 255.0 : 15.0)
                   : 1;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace pack
