#include "engine/layout/layout_source.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/error.h"

namespace ember {
namespace {

using Json = nlohmann::json;

constexpr const char* kinds[] = {"panel", "row",      "column", "grid", "space",
                                 "image", "button",   "label",  "rich", "bitmap",
                                 "check", "progress", "scroll", "list", "edit"};
constexpr int deepestNesting = 40;

/// `value` with every "$name" replaced by its argument. In a list, an argument that is a list is spliced in.
Json substituted(const Json& value, const Json& arguments) {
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
            result[key] = std::move(filled);
        } else if (each.is_string() && filled.is_array()) {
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

bool isLeftOut(const Json& widget) {
    return widget.contains("if") && (widget["if"] == false || widget["if"] == "");
}

} // namespace

class LayoutSource::Reader {
public:
    Reader(Resources& resources, std::function<std::string(const std::string&)> translate)
        : resources_(resources), translate_(std::move(translate)), theme_(parse("res/ui/theme.json")) {}

    WidgetDescription read(const std::string& path) {
        Json file = parse(path);
        const Json own = file.is_object() ? file.value("templates", Json::object()) : Json::object();
        if (file.is_object()) file.erase("templates");
        return describe(std::move(file), {path, own, 0});
    }

private:
    struct Context {
        std::string place;
        /// The templates that the file defines for itself.
        const Json& templates;
        int depth;
    };

    Json parse(const std::string& path) const {
        try {
            return Json::parse(resources_.read(path), nullptr, true, true);
        } catch (const Json::exception& error) {
            throw Error(path + ": " + error.what());
        }
    }

    const Json& findTemplate(const std::string& name, const Context& context) {
        if (context.templates.contains(name)) return context.templates[name];
        const std::string path = "res/ui/templates/" + name + ".json";
        if (!templates_.contains(name)) {
            if (!resources_.exists(path)) throw Error(context.place + ": no template \"" + name + "\"");
            templates_[name] = parse(path);
        }
        return templates_[name];
    }

    /// Keys of `use` that are no parameters of the template go to its outermost widget.
    Json instantiate(Json use, const Context& context) {
        Json widget = findTemplate(use["use"], context);
        Json arguments = widget.value("params", Json::object());
        widget.erase("params");
        use.erase("use");
        for (const auto& [key, value] : arguments.items()) {
            if (use.contains(key)) value = std::move(use[key]);
            use.erase(key);
        }
        widget = substituted(widget, arguments);
        if (use.contains("children") && widget.contains("children")) {
            use["children"].insert(use["children"].begin(), widget["children"].begin(),
                                   widget["children"].end());
        }
        widget.update(use);
        return widget;
    }

    WidgetDescription describe(Json widget, const Context& context) {
        try {
            for (int depth = context.depth; widget.contains("use") || depth > deepestNesting; ++depth) {
                if (depth > deepestNesting) throw Error(context.place + ": a template uses itself");
                widget = instantiate(std::move(widget), context);
            }
            WidgetDescription description = describeOwnKeys(widget, context);
            for (auto& child : widget["children"]) {
                if (isLeftOut(child)) continue;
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

    WidgetDescription describeOwnKeys(const Json& widget, const Context& context) const {
        WidgetDescription description;
        description.kind = kindOf(widget, context.place);
        description.name = widget.value("name", widget[description.kind]);
        description.place = context.place + (description.name.empty() ? "" : " (" + description.name + ")");
        if (theme_.at("styles").contains(description.kind)) applyStyles(description, description.kind);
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

    void applyStyles(WidgetDescription& description, const std::string& names) const {
        std::istringstream words(names);
        for (std::string name; words >> name;) {
            if (!theme_.at("styles").contains(name))
                description.fail("style", "names no style of the theme: " + name);
            for (const auto& [key, value] : theme_.at("styles")[name].items()) set(description, key, value);
        }
    }

    void set(WidgetDescription& description, const std::string& key, const Json& value) const {
        auto& property = description.properties[key];
        if (value.is_null()) {
            description.properties.erase(key);
        } else if (value.is_boolean()) {
            property = value.get<bool>();
        } else if (value.is_number()) {
            property = value.get<double>();
        } else if (value.is_array()) {
            property = value.get<std::vector<double>>();
        } else if (key == "text" || key == "placeholder") {
            property = translate_ ? translate_(value) : value.get<std::string>();
        } else {
            const bool isColor =
                key == "color" || key == "tint" || key == "background" || key.ends_with("Color");
            property = isColor ? theme_.at("colors").value(value.get<std::string>(), value.get<std::string>())
                               : value.get<std::string>();
        }
    }

    Resources& resources_;
    std::function<std::string(const std::string&)> translate_;
    Json theme_;
    std::map<std::string, Json> templates_;
};

LayoutSource::LayoutSource(Resources& resources, std::function<std::string(const std::string&)> translate)
    : reader_(std::make_unique<Reader>(resources, std::move(translate))) {}

LayoutSource::~LayoutSource() = default;

WidgetDescription LayoutSource::read(const std::string& path) {
    return reader_->read(path);
}

} // namespace ember
