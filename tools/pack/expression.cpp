/*
 * Evaluates expressions in one pass by recursive descent, with no syntax tree. Each level of
 * precedence reads its operands through the next tighter one, down to literals, names and calls,
 * and all of them consume the same remaining text. A flag tells whether results count; where it is
 * off, the text is still parsed but names, calls and arithmetic are left alone. Names are sought
 * from the innermost scope outwards, and errors are passed on with the expression's text in front.
 */
#include "pack/expression.h"

#include <charconv>
#include <cmath>

namespace pack {
namespace {

/// The binary operators by how loosely they bind; a longer sign stands before its own beginning.
const std::vector<std::vector<std::string_view>> operatorLevels = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

Json apply(std::string_view sign, const Json& left, const Json& right) {
    // Yields one of the operands rather than a boolean: 0 || 5 is 5.
    if (sign == "||") return isTrue(left) ? left : right;
    if (sign == "&&") return isTrue(left) ? right : left;
    if (sign == "==" || sign == "!=") return (left == right) == (sign == "==");
    // One text is enough to make this a joining of texts: 'a' + 1 is "a1".
    if (sign == "+" && (left.is_string() || right.is_string())) return toText(left) + toText(right);
    if (sign == "+" && left.is_array()) {
        Json joined = left;
        joined.insert(joined.end(), right.begin(), right.end());
        return joined;
    }
    // From here on both sides must be numbers; the conversion throws for a text, even in a
    // comparison.
    const double a = left, b = right;
    if (sign[0] == '<') return sign == "<" ? a < b : a <= b;
    if (sign[0] == '>') return sign == ">" ? a > b : a >= b;
    if (sign == "+" || sign == "-") return number(sign == "+" ? a + b : a - b);
    // The remainder takes the sign of the divisor: -1 % 5 is -1 - 5 * floor(-0.2) = 4. Division by
    // zero ends in the exception that number throws.
    return number(sign == "*" ? a * b : sign == "/" ? a / b : a - b * std::floor(a / b));
}

/// Computes while it reads. In the branch of a `?:` that is not taken it only reads.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : rest_(source), scope_(scope) {}

    Json whole() {
        Json value = conditional();
        skipBlanks();
        if (!rest_.empty()) throw std::runtime_error("unexpected " + std::string(rest_));
        return value;
    }

private:
    Json conditional() {
        Json condition = binary(0);
        if (!accept("?")) return condition;
        const bool wasLive = live_;
        // Inside a dead branch both sides stay dead. With n = 0, n > 0 ? 6 / n : 0 reads 6 / n but
        // does not divide.
        live_ = wasLive && isTrue(condition);
        Json yes = conditional();
        expect(":");
        live_ = wasLive && !isTrue(condition);
        Json no = conditional();
        live_ = wasLive;
        return isTrue(condition) ? yes : no;
    }

    Json binary(std::size_t level) {
        if (level == operatorLevels.size()) return unary();
        Json left = binary(level + 1);
        const auto& signs = operatorLevels[level];
        // Looping instead of recursing groups from the left: 10 - 3 - 2 is 5.
        for (;;) {
            const auto sign = std::ranges::find_if(signs, [this](auto each) { return accept(each); });
            if (sign == signs.end()) return left;
            // The right side is computed even where "||" or "&&" will not use it; only ?: holds
            // back evaluation.
            const Json right = binary(level + 1);
            if (live_) left = apply(*sign, left, right);
        }
    }

    Json unary() {
        if (accept("!")) return !isTrue(unary());
        if (accept("-")) {
            // The operand takes in a following "^", so -2^2 is -4.
            const Json operand = unary();
            return live_ ? number(-operand.get<double>()) : operand;
        }
        Json base = selection();
        if (!accept("^")) return base;
        // Reading the exponent as a unary groups powers from the right and allows a sign: 2^3^2 is
        // 2^9 = 512, and 2^-1 is 0.5.
        const Json exponent = unary();
        return live_ ? number(std::pow(base.get<double>(), exponent.get<double>())) : base;
    }

    Json selection() {
        Json computed;
        // Points either into a scope or at `computed`, which must therefore outlive the loop. Only
        // the value finally selected is copied.
        const Json* value = primary(computed);
        for (;;) {
            Json key;
            if (accept(".")) {
                key = word();
            } else if (accept("[")) {
                key = conditional();
                expect("]");
            } else {
                return *value;
            }
            if (live_)
                value = value->is_array() ? &value->at(key.get<std::size_t>()) : &value->at(toText(key));
        }
    }

    /// A name is not copied, as it may stand for a long list of which one entry is wanted.
    const Json* primary(Json& computed) {
        if (accept("(")) {
            computed = conditional();
            expect(")");
        } else if (accept("[")) {
            computed = listUntil("]");
        } else if (accept("'")) {
            // There is no escape for a quote. If the closing one is missing, the whole rest is
            // taken and expect then throws.
            computed = std::string(take(rest_.find('\'')));
            expect("'");
        } else if (!rest_.empty() && (std::isdigit(rest_[0]) || rest_[0] == '.')) {
            double value = 0;
            // from_chars tells where the number stops, and just that much is consumed.
            take(std::from_chars(rest_.begin(), rest_.end(), value).ptr - rest_.begin());
            computed = number(value);
        } else if (const std::string name = word(); accept("(")) {
            const Json arguments = listUntil(")");
            if (live_) computed = callFunction(name, arguments);
        } else if (name == "true" || name == "false") {
            computed = name == "true";
        } else if (live_) {
            if (const Json* found = scope_.find(name)) return found;
            // Only in live text, so an untaken branch may mention a name that does not exist.
            throw std::runtime_error("unknown name " + name);
        }
        return &computed;
    }

    Json listUntil(std::string_view end) {
        Json list = Json::array();
        while (!accept(end)) {
            // A comma promises another value, so [1,] fails while [] is fine.
            if (!list.empty()) expect(",");
            list.push_back(conditional());
        }
        return list;
    }

    std::string word() {
        const auto end =
            std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == rest_.begin())
            throw std::runtime_error("expected a value at \"" + std::string(rest_) + "\"");
        return std::string(take(end - rest_.begin()));
    }

    // A count of npos, as a failed search returns it, takes all that is left; skipBlanks relies on
    // this when only blanks remain.
    std::string_view take(std::size_t count) {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks() { take(rest_.find_first_not_of(' ')); }

    // Consumes the sign when it matches; otherwise only the blanks before it are gone.
    bool accept(std::string_view sign) {
        skipBlanks();
        return rest_.starts_with(sign) && !take(sign.size()).empty();
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw std::runtime_error("expected " + std::string(sign));
    }

    // A view of the caller's text, which must outlive the evaluator.
    std::string_view rest_;
    const Scope& scope_;
    bool live_ = true;
};

} // namespace

// An inner name hides an outer one, and null means that no scope has it. Adding a name can move
// the stored values, so the pointer must not be kept across that.
const Json* Scope::find(const std::string& name) const {
    const auto found = names.find(name);
    return found != names.end() ? &*found : outer ? outer->find(name) : nullptr;
}

Json evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Evaluator(expression, scope).whole();
    } catch (const std::exception& error) {
        throw std::runtime_error("in \"" + std::string(expression) + "\": " + error.what());
    }
}

Json number(double value) {
    if (!std::isfinite(value)) throw std::runtime_error("the result is no number");
    // Below this bound a double holds every whole number exactly. So 6 / 2 becomes the integer 3
    // and not 3.0.
    return value == std::floor(value) && std::abs(value) < 9e15 ? Json(static_cast<std::int64_t>(value))
                                                                : Json(value);
}

std::string toText(const Json& value) {
    if (value.is_string()) return value;
    if (!value.is_number_float()) return value.dump();
    char digits[32];
    // Ten significant digits hide rounding noise: 0.1 + 0.2 prints as 0.3.
    return {digits,
            std::to_chars(digits, digits + sizeof digits, value.get<double>(), std::chars_format::general, 10)
                .ptr};
}

bool isTrue(const Json& value) {
    // empty() covers null, [] and {}, but is false for numbers, booleans and texts, hence the
    // other tests. The text '0' is true.
    return !(value.empty() || value == false || value == 0 || value == "");
}

} // namespace pack
