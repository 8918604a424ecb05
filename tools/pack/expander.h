#pragma once

#include <map>

#include "pack/expression.h"

namespace pack {

/// Turns a recipe's loops, conditions, macros and expressions into plain JSON.
class Expander {
public:
    /// It also knows the names and macros of `library`.
    explicit Expander(const Expander* library = nullptr);
    Expander(const Expander&) = delete;

    /// Learns a file's "let" and "define".
    void learn(const Json& file);
    Json expand(const Json& value) const { return expand(value, scope_); }

private:
    struct Macro {
        Json definition;
        const Expander* home;
    };

    Json expand(const Json& value, const Scope& scope) const;
    /// Appends what a list entry stands for: nothing, one value or many.
    void splice(const Json& entry, const Scope& scope, Json& results) const;
    void loop(const Json& entry, Json::const_iterator variable, const Scope& scope, Json& results) const;
    void spliceBody(const Json& entry, const Scope& scope, Json& results) const;
    void useMacro(Json arguments, Json& results) const;
    void bind(const Json& names, Scope& scope) const;

    Scope scope_;
    std::map<std::string, Macro> macros_;
};

} // namespace pack
