/*
 * Turns a layout's JSON into a tree of widget descriptions. `Reader::read` first looks for an
 * entry shared by the whole process and checks that its files are unchanged; otherwise `readAnew`
 * parses the file and `describe` goes down the tree, expanding templates, applying styles and then
 * the widget's own keys. While this runs, `used_` collects the files taken, which later decide
 * whether the entry still serves. Shared entries stay untranslated, and each caller gets its own
 * translated copy.
 */
#include "engine/layout/layout_source.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/error.h"

namespace ember {
namespace {

using Json = nlohmann::json;

// The order matters: a widget with several of these keys takes the first kind listed, so one with
// both "image" and "button" is an image.
constexpr const char* kinds[] = {"panel", "row",      "column", "grid", "space",
                                 "image", "button",   "label",  "rich", "bitmap",
                                 "check", "progress", "scroll", "list", "edit"};
// Bounds both the depth of children and the chain of templates, so that a template that contains
// itself ends in an error instead of endless recursion.
constexpr int deepestNesting = 40;

/// `value` with every "$name" replaced by its argument. In a list, an argument that is a list is spliced in.
Json substituted(const Json& value, const Json& arguments) {
    // Only a whole string is replaced: with `title` given as "Shop", "$title" becomes "Shop" but
    // "The $title" stays. A name without an argument stays as written, and an argument put in is
    // not searched again.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return text.starts_with('$') && arguments.contains(text.substr(1)) ? arguments[text.substr(1)]
                                                                           : value;
    }
    if (!value.is_structured()) return value;
    Json result = value.is_array() ? Json::array() : Json::object();
    for (const auto& [key, each] : value.items()) {
        Json filled = substituted(each, arguments);
        if (value.is_object()) {
            // An object keeps a list argument as the key's value; only the array branch below
            // splices.
            result[key] = std::move(filled);
        } else if (each.is_string() && filled.is_array()) {
            // With `rest` as [2, 3], [1, "$rest"] becomes [1, 2, 3]. A list written out in place
            // is no string, so it stays nested.
            result.insert(result.end(), filled.begin(), filled.end());
        } else {
            result.push_back(std::move(filled));
        }
    }
    return result;
}

const char* kindOf(const Json& widget, const std::string& place) {
    const auto found = std::ranges::find_if(kinds, [&](const char* kind) { return widget.contains(kind); });
    if (found == std::end(kinds)) throw Error(place + ": a widget of no known kind");
    return *found;
}

// Only false and the empty text leave a widget out; null or 0 do not. The check follows the
// parent's substitution, so a child with "if": "$icon" disappears when `icon` is "".
bool isLeftOut(const Json& widget) {
    return widget.contains("if") && (widget["if"] == false || widget["if"] == "");
}

constexpr const char* themeFile = "res/ui/theme.json";

/// A layout as read, before its texts are translated, with the text of each file that went into it.
struct Described {
    std::map<std::string, std::string> files;
    WidgetDescription description;
};

/// The layouts that this process has read, by path. A process that starts many clients, as the tests do,
/// reads each layout once; an entry serves while its files keep the texts that it was read from.
class DescribedOnce {
public:
    // The shared pointer keeps a description alive for its reader even when another thread
    // replaces the entry after the lock is released.
    std::shared_ptr<const Described> find(const std::string& path) {
        const std::lock_guard held(guard_);
        const auto found = known_.find(path);
        return found == known_.end() ? nullptr : found->second;
    }

    void keep(const std::string& path, std::shared_ptr<const Described> described) {
        const std::lock_guard held(guard_);
        known_[path] = std::move(described);
    }

private:
    std::mutex guard_;
    std::map<std::string, std::shared_ptr<const Described>> known_;
};

DescribedOnce& describedOnce() {
    static DescribedOnce described;
    return described;
}

} // namespace

// Holds the theme, the template files and their texts for as long as it lives, so a change to one
// of those takes a new reader to be seen. The layout's own file is read again at each call.
class LayoutSource::Reader {
public:
    Reader(Resources& resources, std::function<std::string(const std::string&)> translate)
        : resources_(resources), translate_(std::move(translate)) {}

    WidgetDescription read(const std::string& path) {
        const std::string text = resources_.read(path);
        auto described = describedOnce().find(path);
        if (!described || !isCurrent(*described, path, text)) {
            described = readAnew(path, text);
            describedOnce().keep(path, described);
        }
        // A copy, because translating in place would change the entry that other readers share.
        WidgetDescription description = described->description;
        if (translate_) translate(description);
        return description;
    }

private:
    // Handed down through `describe`. The templates are held by reference and belong to
    // `readAnew`, whose local outlives the whole descent.
    struct Context {
        std::string place;
        /// The templates that the file defines for itself.
        const Json& templates;
        int depth;
    };

    std::shared_ptr<const Described> readAnew(const std::string& path, const std::string& text) {
        // The theme is listed even if no style is used, so a change to it makes any layout's entry
        // stale.
        used_ = {{path, text}, {themeFile, textOf(themeFile)}};
        Json file = parse(path, text);
        const Json own = file.is_object() ? file.value("templates", Json::object()) : Json::object();
        // Taken out so that "templates" is not read as a property of the root widget.
        if (file.is_object()) file.erase("templates");
        auto description = describe(std::move(file), {path, own, 0});
        return std::make_shared<const Described>(std::exchange(used_, {}), std::move(description));
    }

    /// Whether the files that it was read from still hold the same texts.
    bool isCurrent(const Described& described, const std::string& path, const std::string& text) {
        // The layout's own text has just been read, so it is compared directly. The others must
        // still be found before their text is compared: a file that is gone makes the entry stale.
        return std::ranges::all_of(described.files, [&](const auto& file) {
            if (file.first == path) return file.second == text;
            const auto now = resources_.locate(file.first);
            return now && textOf(file.first) == file.second;
        });
    }

    /// As this reader first read it: the theme and the templates stay as they were while it lives.
    const std::string& textOf(const std::string& path) {
        if (const auto known = texts_.find(path); known != texts_.end()) return known->second;
        // References to the texts stay valid as more are added, since a map does not move its
        // elements.
        return texts_[path] = resources_.read(path);
    }

    static Json parse(const std::string& path, const std::string& text) {
        try {
            // The last argument lets the files contain comments, which plain JSON forbids.
            return Json::parse(text, nullptr, true, true);
        } catch (const Json::exception& error) {
            throw Error(path + ": " + error.what());
        }
    }

    const Json& theme() {
        if (!theme_) theme_ = parse(themeFile, textOf(themeFile));
        return *theme_;
    }

    const Json& findTemplate(const std::string& name, const Context& context) {
        // A template of the layout itself hides a shared one of the same name. It needs no record
        // in `used_`, as it is part of the layout's text.
        if (context.templates.contains(name)) return context.templates[name];
        const std::string path = "res/ui/templates/" + name + ".json";
        if (!templates_.contains(name)) {
            if (!resources_.exists(path)) throw Error(context.place + ": no template \"" + name + "\"");
            templates_[name] = parse(path, textOf(path));
        }
        // Noted even when the template was parsed earlier for another layout, or this layout's
        // entry would miss a later change to it.
        used_[path] = textOf(path);
        return templates_[name];
    }

    // Goes through the whole tree but touches only these two keys, and only where they hold text;
    // a text set by a style is translated too.
    void translate(WidgetDescription& description) const {
        for (const char* key : {"text", "placeholder"}) {
            const auto found = description.properties.find(key);
            if (found != description.properties.end() && std::holds_alternative<std::string>(found->second))
                found->second = translate_(std::get<std::string>(found->second));
        }
        for (auto& child : description.children) translate(child);
    }

    /// Keys of `use` that are no parameters of the template go to its outermost widget.
    Json instantiate(Json use, const Context& context) {
        // A copy, since the stored template serves other uses. Its "params" hold the parameters
        // with their defaults.
        Json widget = findTemplate(use["use"], context);
        Json arguments = widget.value("params", Json::object());
        widget.erase("params");
        use.erase("use");
        for (const auto& [key, value] : arguments.items()) {
            // With params {"title": "?"}, a use with "title": "Shop" and "width": 90 substitutes
            // "Shop" and leaves only the width for the outermost widget. Erasing the key keeps a
            // parameter from becoming a property as well.
            if (use.contains(key)) value = std::move(use[key]);
            use.erase(key);
        }
        widget = substituted(widget, arguments);
        // The update below replaces whole values, so the lists are joined first: the template's
        // [A] and the use's [B] give [A, B].
        if (use.contains("children") && widget.contains("children")) {
            use["children"].insert(use["children"].begin(), widget["children"].begin(),
                                   widget["children"].end());
        }
        widget.update(use);
        return widget;
    }

    WidgetDescription describe(Json widget, const Context& context) {
        try {
            // A template's outermost widget may itself use a template, so this repeats until none
            // is left. Each expansion adds one to the depth: from depth 0, 40 in a row pass and a
            // 41st throws. The second condition stops plain nesting too, at depth 41.
            for (int depth = context.depth; widget.contains("use") || depth > deepestNesting; ++depth) {
                if (depth > deepestNesting) throw Error(context.place + ": a template uses itself");
                widget = instantiate(std::move(widget), context);
            }
            WidgetDescription description = describeOwnKeys(widget, context);
            // When there are no children this adds a null, over which the loop does nothing.
            for (auto& child : widget["children"]) {
                if (isLeftOut(child)) continue;
                // The number counts the children kept so far, so those left out do not shift it:
                // the first one kept is "> 0".
                const std::string place =
                    description.place + " > " + std::to_string(description.children.size());
                description.children.push_back(
                    describe(std::move(child), {place, context.templates, context.depth + 1}));
            }
            return description;
        } catch (const Json::exception& error) {
            throw Error(context.place + ": " + error.what());
        }
    }

    WidgetDescription describeOwnKeys(const Json& widget, const Context& context) {
        WidgetDescription description;
        description.kind = kindOf(widget, context.place);
        // The kind's own value serves as the name unless "name" is given: {"label": "title"} is a
        // label named "title".
        description.name = widget.value("name", widget[description.kind]);
        description.place = context.place + (description.name.empty() ? "" : " (" + description.name + ")");
        // Later settings win: first the style named like the kind, then the listed styles from
        // left to right, then the widget's own keys.
        if (theme().at("styles").contains(description.kind)) applyStyles(description, description.kind);
        applyStyles(description, widget.value("style", ""));
        for (const auto& [key, value] : widget.items()) {
            if (key == description.kind || key == "name" || key == "style" || key == "children" ||
                key == "if")
                continue;
            set(description, key, value);
            description.unread.insert(key);
        }
        return description;
    }

    void applyStyles(WidgetDescription& description, const std::string& names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) {
            if (!theme().at("styles").contains(name))
                description.fail("style", "names no style of the theme: " + name);
            for (const auto& [key, value] : theme().at("styles")[name].items()) set(description, key, value);
        }
    }

    /// Texts are translated as the description is handed out.
    void set(WidgetDescription& description, const std::string& key, const Json& value) {
        auto& property = description.properties[key];
        if (value.is_null()) {
            // A null removes what an earlier style set, as if the key had never been there.
            description.properties.erase(key);
        } else if (value.is_boolean()) {
            property = value.get<bool>();
        } else if (value.is_number()) {
            property = value.get<double>();
        } else if (value.is_array()) {
            property = value.get<std::vector<double>>();
        } else {
            // A colour named in the theme is replaced by its value there; any other text, such as
            // "#ff8800", stays and is checked when `WidgetDescription::color` reads it.
            const bool isColor =
                key == "color" || key == "tint" || key == "background" || key.ends_with("Color");
            property = isColor
                           ? theme().at("colors").value(value.get<std::string>(), value.get<std::string>())
                           : value.get<std::string>();
        }
    }

    Resources& resources_;
    std::function<std::string(const std::string&)> translate_;
    std::map<std::string, std::string> texts_;
    std::optional<Json> theme_;
    std::map<std::string, Json> templates_;
    /// The files that the layout being read has taken, with their texts.
    std::map<std::string, std::string> used_;
};

LayoutSource::LayoutSource(Resources& resources, std::function<std::string(const std::string&)> translate)
    : reader_(std::make_unique<Reader>(resources, std::move(translate))) {}

// Defined here because the unique pointer needs the complete `Reader` to delete it.
LayoutSource::~LayoutSource() = default;

WidgetDescription LayoutSource::read(const std::string& path) {
    return reader_->read(path);
}

} // namespace ember
