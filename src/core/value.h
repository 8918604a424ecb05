#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember {

/// Coins, counts, prices and the ids of records.
using Amount = std::int64_t;

/// The nearest whole number, halves upward. It stays within what a double holds exactly.
Amount toWhole(double number);
/// The whole number at or below, within the same bounds.
Amount floorWhole(double number);

/// A number that the server sent to name a row of a table: an id, a kind, a level. A table finds its row
/// only with the lookups that tell a missing row as a problem (`Table::lookup`, `checked`, `find`): its
/// `[]`, which throws, does not compile with one. A number of the client's own becomes a key freely; a key
/// gives its number only when asked.
class ServerKey {
public:
    constexpr ServerKey() = default;
    constexpr ServerKey(std::integral auto number) : number_(static_cast<Amount>(number)) {}
    ServerKey(double) = delete;

    constexpr Amount number() const { return number_; }
    friend constexpr bool operator==(ServerKey, ServerKey) = default;
    friend constexpr auto operator<=>(ServerKey, ServerKey) = default;

private:
    Amount number_ = 0;
};

/// Data from outside, read leniently: numbers may be texts, an empty list may be `{}` or "", and whatever is
/// not there is absent, so reading never fails. Copies share their lists and maps, which never change.
class Value {
public:
    using List = std::vector<Value>;
    /// In the order written.
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    template <std::integral T>
    Value(T number) {
        if constexpr (std::same_as<T, bool>) {
            held_ = number;
        } else {
            held_ = static_cast<double>(number);
        }
    }
    Value(double number) : held_(number) {}
    Value(ServerKey key) : Value(key.number()) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    static Value list(List items);
    static Value map(Map fields);

    /// None for a text that is not JSON.
    static std::optional<Value> parse(std::string_view json);
    /// As the servers expect it: an empty list is written "{}".
    std::string dump() const;

    bool isAbsent() const { return held_.index() == 0; }
    bool isText() const { return std::holds_alternative<std::string>(held_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<const List>>(held_); }
    bool isMap() const { return std::holds_alternative<std::shared_ptr<const Map>>(held_); }
    /// Neither absent nor false; 0 and "" count as given.
    bool isGiven() const;

    /// None unless it is a number or a numeric text.
    std::optional<double> strictNumber() const;
    double number() const { return strictNumber().value_or(0); }
    Amount whole() const { return toWhole(number()); }
    /// For levels and kinds. It is held within a thousand million, so that sums cannot overflow.
    int integer() const;
    /// For the key of a table's row, or the id of a record.
    ServerKey key() const { return whole(); }
    /// A whole number prints without ".0", another with 14 significant digits; absent is empty.
    std::string text() const;

    /// Counted from 0.
    const Value& operator[](std::integral auto position) const {
        return at(static_cast<std::size_t>(position));
    }
    const Value& operator[](std::string_view field) const;
    /// Empty for whatever is no list.
    const List& items() const;
    /// Empty for whatever is no map.
    const Map& fields() const;
    std::size_t size() const { return items().size() + fields().size(); }

    /// Reads each item with `T::from`.
    template <class T>
    auto listOf() const {
        std::vector<decltype(T::from(*this))> read;
        for (const auto& item : items()) read.push_back(T::from(item));
        return read;
    }

private:
    const Value& at(std::size_t position) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Map>>
        held_;
};

} // namespace ember
