#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace pack {

using Json = nlohmann::ordered_json;

/// The names that an expression can see: its own, then those of the scopes around it.
struct Scope {
    const Scope* outer = nullptr;
    Json names = Json::object();

    const Json* find(const std::string& name) const;
};

/// Computes an expression of a recipe; content/README.md lists the operators and functions.
Json evaluate(std::string_view expression, const Scope& scope);

/// One of the functions that expressions can call.
Json callFunction(const std::string& name, const Json& arguments);

/// A whole result is a whole number, so that it prints as one.
Json number(double value);
std::string toText(const Json& value);
bool isTrue(const Json& value);

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};
/// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
Rgba parseColor(const std::string& text);

} // namespace pack
