/*
 * Reads JSON text into values and writes them back as text. The parser's events fill a stack of
 * open containers; a finished one is wrapped as a value and put into the one around it, until the
 * outermost becomes the result. Lookups that find nothing share one absent value, and a value of
 * another kind reads as an empty list or map, so lookups can be chained. Numbers are held as
 * doubles, which bounds the whole numbers taken from them.
 */
#include "core/value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ember {
namespace {

using Json = nlohmann::ordered_json;

// 2 to the power 53. Past it, neighbouring whole numbers share a double.
constexpr double largestExact = 9007199254740992;

const Value& absent() {
    static const Value nothing;
    return nothing;
}

/// Builds values straight from the parser's events, as the static tables are large.
class Builder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(string_t& name) override {
        // The field stays absent until the event of its value fills it. A repeated name is added
        // again.
        open_.back().fields.emplace_back(name, Value());
        return true;
    }

    Value result;

private:
    struct Container {
        bool isMap = false;
        Value::List items;
        Value::Map fields;
    };

    bool open(bool isMap) {
        constexpr std::size_t deepest = 64;
        open_.push_back({isMap});
        // False stops the parser: 64 nested containers are read, a 65th makes the whole text fail.
        return open_.size() <= deepest;
    }

    bool close() {
        // Taken off the stack first, so that `add` meets the container around this one, or none
        // for the outermost.
        Container done = std::move(open_.back());
        open_.pop_back();
        done.fields.shrink_to_fit();
        return add(done.isMap ? Value::map(std::move(done.fields)) : Value::list(std::move(done.items)));
    }

    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isMap) {
            open_.back().fields.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

std::string quote(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Amount floorWhole(double number) {
    // A clamp lets NaN through, and casting it is undefined, so it is caught first. Infinities end
    // at the bounds.
    return std::isnan(number)
               ? 0
               : static_cast<Amount>(std::clamp(std::floor(number), -largestExact, largestExact));
}

Amount toWhole(double number) {
    // 2.5 gives 3, and -2.5 gives -2.
    return floorWhole(number + 0.5);
}

Value Value::list(List items) {
    Value made;
    made.held_ = std::make_shared<const List>(std::move(items));
    return made;
}

Value Value::map(Map fields) {
    Value made;
    made.held_ = std::make_shared<const Map>(std::move(fields));
    return made;
}

std::optional<Value> Value::parse(std::string_view json) {
    Builder builder;
    return Json::sax_parse(json, &builder) ? std::optional(std::move(builder.result)) : std::nullopt;
}

std::string Value::dump() const {
    if (isAbsent()) return "null";
    if (isText()) return quote(text());
    if (!isList() && !isMap()) return text();
    std::vector<std::string> parts;
    for (const auto& item : items()) parts.push_back(item.dump());
    for (const auto& [name, value] : fields()) parts.push_back(quote(name) + ":" + value.dump());
    // Only one of the two loops can have added parts. Braces thus go to maps and to the empty
    // list.
    return items().empty() ? fmt::format("{{{}}}", fmt::join(parts, ","))
                           : fmt::format("[{}]", fmt::join(parts, ","));
}

bool Value::isGiven() const {
    const auto* flag = std::get_if<bool>(&held_);
    return flag ? *flag : !isAbsent();
}

std::optional<double> Value::strictNumber() const {
    if (const auto* plain = std::get_if<double>(&held_)) return *plain;
    const auto* written = std::get_if<std::string>(&held_);
    // `from_chars` takes neither leading blanks nor a plus: " +12 " is read from the 1 to just
    // behind the 2. "12a" stops short of `end` and gives none.
    const std::size_t first = written ? written->find_first_not_of(" \t\n+") : std::string::npos;
    if (first == std::string::npos) return std::nullopt;
    const char* end = written->data() + written->find_last_not_of(" \t\n") + 1;
    double read = 0;
    const auto result = std::from_chars(written->data() + first, end, read);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(read) ? std::optional(read)
                                                                                : std::nullopt;
}

int Value::integer() const {
    constexpr Amount bound = 1'000'000'000;
    // Clamped before the cast narrows it: 3000000000 gives 1000000000.
    return static_cast<int>(std::clamp(whole(), -bound, bound));
}

std::string Value::text() const {
    if (const auto* written = std::get_if<std::string>(&held_)) return *written;
    if (const auto* flag = std::get_if<bool>(&held_)) return *flag ? "true" : "false";
    const auto* plain = std::get_if<double>(&held_);
    if (!plain) return "";
    // The size is tested before the cast below. 3.0 prints as "3", 0.1 + 0.2 as "0.3".
    const bool isWhole = *plain == std::floor(*plain) && std::abs(*plain) <= largestExact;
    return isWhole ? std::to_string(static_cast<Amount>(*plain)) : fmt::format("{:.14g}", *plain);
}

const Value& Value::at(std::size_t position) const {
    // A negative position arrives here as a huge one, so it is absent too.
    return position < items().size() ? items()[position] : absent();
}

const Value& Value::operator[](std::string_view field) const {
    // Searched in the order written, so the first of repeated names counts.
    for (const auto& [name, value] : fields()) {
        if (name == field) return value;
    }
    return absent();
}

const Value::List& Value::items() const {
    static const List none;
    return isList() ? *std::get<std::shared_ptr<const List>>(held_) : none;
}

const Value::Map& Value::fields() const {
    static const Map none;
    return isMap() ? *std::get<std::shared_ptr<const Map>>(held_) : none;
}

} // namespace ember
