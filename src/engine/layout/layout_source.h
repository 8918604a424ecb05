#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/io/files.h"

namespace ember {

/// One widget of a layout, with its templates filled in and its styles applied.
class WidgetDescription {
public:
    using Property = std::variant<bool, double, std::string, std::vector<double>>;

    std::string kind;
    std::string name;
    /// The file and the way down to this widget, for error messages.
    std::string place;
    std::map<std::string, Property, std::less<>> properties;
    /// The keys that the widget set itself; unlike a style's, each of them must mean something to it.
    mutable std::set<std::string, std::less<>> unread;
    std::vector<WidgetDescription> children;

    bool has(std::string_view key) const { return properties.contains(key); }
    bool isText(std::string_view key) const;
    std::optional<double> number(std::string_view key) const { return get<double>(key, "a number"); }
    std::optional<bool> flag(std::string_view key) const { return get<bool>(key, "true or false"); }
    std::optional<std::string> text(std::string_view key) const { return get<std::string>(key, "a text"); }
    /// One number or a list of them; empty when the key is absent.
    std::vector<double> numbers(std::string_view key) const;
    std::optional<Color> color(std::string_view key) const;

    /// The meaning of the key's word.
    template <class T>
    std::optional<T> choice(std::string_view key,
                            std::initializer_list<std::pair<std::string_view, T>> words) const {
        const auto word = text(key);
        if (!word) return std::nullopt;
        for (const auto& [each, meaning] : words) {
            if (each == *word) return meaning;
        }
        fail(key, "cannot be \"" + *word + "\"");
    }

    [[noreturn]] void fail(std::string_view key, const std::string& complaint) const;

private:
    const Property* find(std::string_view key) const;

    template <class T>
    std::optional<T> get(std::string_view key, const char* expected) const {
        const Property* property = find(key);
        if (!property) return std::nullopt;
        if (!std::holds_alternative<T>(*property)) fail(key, std::string("must be ") + expected);
        return std::get<T>(*property);
    }
};

/// Reads layout files against the theme and the templates.
class LayoutSource {
public:
    LayoutSource(Resources& resources, std::function<std::string(const std::string&)> translate);
    ~LayoutSource();

    WidgetDescription read(const std::string& path);

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

} // namespace ember
