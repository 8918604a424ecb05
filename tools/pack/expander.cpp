/*
 * Expands JSON with directives into plain JSON. A value is expanded in place, whereas a list entry
 * is spliced: it appends nothing, one result or many to the list being built. An entry with
 * directives passes through its loops, then its names and condition, and ends as a nested "do", a
 * macro call or a plain object. Inner scopes live on the stack and point to the one around them,
 * so they serve only during the call that made them. Macros and dependent expanders point to their
 * home expander, which must therefore outlive them and stay in place.
 */
#include "pack/expander.h"

#include <sstream>

namespace pack {
namespace {

// "use" is left out on purpose: spliceBody has to keep it in the body to recognise a macro call.
bool isDirective(const std::string& key) {
    return key == "for" || key == "let" || key == "if" || key == "do" || key == "params";
}

bool hasDirective(const Json& value) {
    return value.is_object() && std::ranges::any_of(std::array{"for", "let", "if", "do", "use"},
                                                    [&](auto key) { return value.contains(key); });
}

Json interpolate(const std::string& text, const Scope& scope) {
    // A leading "=" keeps the type of the result: "=1+1" is the number 2, while "${1+1}px" is the
    // text "2px".
    if (text.starts_with('=')) return evaluate(std::string_view(text).substr(1), scope);
    std::string result;
    std::size_t done = 0;
    for (std::size_t open; (open = text.find("${", done)) != text.npos;) {
        // The first closing brace ends the expression, so the expression cannot contain one
        // itself.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("no closing brace in " + text);
        result +=
            text.substr(done, open - done) + toText(evaluate(text.substr(open + 2, close - open - 2), scope));
        done = close + 1;
    }
    return result + text.substr(done);
}

/// "a" takes the value whole; "a, b" takes its entries in turn, with null for those that it lacks.
void destructure(const std::string& names, const Json& value, Scope& scope) {
    if (names.find(',') == names.npos) {
        scope.names[names] = value;
        return;
    }
    std::istringstream list(names);
    std::size_t index = 0;
    // Skipping blanks first makes "a, b" bind "b" and not " b".
    for (std::string name; std::getline(list >> std::ws, name, ','); ++index)
        scope.names[name] = index < value.size() ? value.at(index) : Json();
}

} // namespace

Expander::Expander(const Expander* library) {
    if (!library) return;
    // Names are looked up in the library's scope as it stands at that moment, but macros are
    // copied now, so those it learns later stay unknown here.
    scope_.outer = &library->scope_;
    macros_ = library->macros_;
}

void Expander::learn(const Json& file) {
    const Json definitions = file.value("define", Json::object());
    for (const auto& [name, definition] : definitions.items()) {
        // Only a second definition by this same expander is refused; a macro taken over from the
        // library may be replaced.
        if (macros_.contains(name) && macros_[name].home == this)
            throw std::runtime_error(name + " is defined twice");
        macros_[name] = {definition, this};
    }
    // Comes after the macros, so that a "let" can use those of its own file.
    bind(file.value("let", Json::object()), scope_);
}

void Expander::bind(const Json& names, Scope& scope) const {
    // Names are bound in the order written, each in view of the earlier ones: {"a": 2, "b":
    // "=a*3"} makes b 6.
    for (const auto& [name, value] : names.items()) destructure(name, expand(value, scope), scope);
}

Json Expander::expand(const Json& value, const Scope& scope) const {
    if (value.is_string()) return interpolate(value, scope);
    if (!value.is_structured()) return value;
    Json results = Json::array();
    if (value.is_array()) {
        for (const auto& entry : value) splice(entry, scope, results);
    } else if (hasDirective(value)) {
        splice(value, scope, results);
        // Outside a list, a single result stands for itself. A loop stays a list even after one
        // pass, and a false "if" gives an empty list.
        if (results.size() == 1 && !value.contains("for")) return results.front();
    } else {
        results = Json::object();
        for (const auto& [key, each] : value.items()) results[key] = expand(each, scope);
    }
    return results;
}

void Expander::splice(const Json& entry, const Scope& scope, Json& results) const {
    if (!hasDirective(entry)) return results.push_back(expand(entry, scope));
    if (entry.contains("for")) return loop(entry, entry["for"].begin(), scope, results);
    spliceBody(entry, scope, results);
}

// Takes one variable per level of recursion, the first being the outermost. A later list can
// depend on earlier variables: {"i": [1, 2], "j": "=range(1, i)"} makes 1 + 2 = 3 passes.
void Expander::loop(const Json& entry, Json::const_iterator variable, const Scope& scope,
                    Json& results) const {
    if (variable == entry["for"].end()) return spliceBody(entry, scope, results);
    std::size_t index = 0;
    for (const auto& value : expand(variable.value(), scope)) {
        Scope inner{&scope};
        // Set before the variable, so a variable that is itself called "index" wins. In nested
        // loops the innermost count hides the others.
        inner.names["index"] = index++;
        destructure(variable.key(), value, inner);
        loop(entry, std::next(variable), inner, results);
    }
}

void Expander::spliceBody(const Json& entry, const Scope& scope, Json& results) const {
    Scope inner{&scope};
    // Precedes the condition, which may use these names.
    if (entry.contains("let")) bind(entry["let"], inner);
    if (entry.contains("if") && !isTrue(expand(entry["if"], inner))) return;
    if (entry.contains("do")) {
        // Next to "do", keys that are no directives are ignored.
        if (!entry["do"].is_array()) return splice(entry["do"], inner, results);
        for (const auto& each : entry["do"]) splice(each, inner, results);
        return;
    }
    Json body = Json::object();
    for (const auto& [key, value] : entry.items()) {
        if (!isDirective(key)) body[key] = expand(value, inner);
    }
    body.contains("use") ? useMacro(std::move(body), results) : results.push_back(std::move(body));
}

void Expander::useMacro(Json arguments, Json& results) const {
    const std::string name = arguments["use"];
    arguments.erase("use");
    if (!macros_.contains(name)) throw std::runtime_error("no macro " + name);
    const auto& [definition, home] = macros_.at(name);
    try {
        // The macro sees its parameters and the names of its home, not those of the caller, whose
        // arguments are already expanded.
        Scope scope{&home->scope_};
        const Json parameters = definition.value("params", Json::object());
        for (const auto& [parameter, usual] : parameters.items()) {
            // A default is expanded among the parameters bound so far, so it can refer to earlier
            // ones.
            Json value =
                arguments.contains(parameter) ? std::move(arguments[parameter]) : home->expand(usual, scope);
            scope.names[parameter] = std::move(value);
            arguments.erase(parameter);
        }
        if (arguments.empty()) return spliceBody(definition, scope, results);
        // The keys left over are modifiers, such as "move" or "opacity", of all that the macro draws.
        spliceBody(definition, scope, arguments["group"] = Json::array());
        results.push_back(std::move(arguments));
    } catch (const std::exception& error) {
        // Nested macros each add their name, which makes the message a path from the outermost to
        // the culprit.
        throw std::runtime_error(name + ": " + error.what());
    }
}

} // namespace pack
