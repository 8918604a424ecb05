#pragma once

#include "core/value.h"
#include "engine/widgets/rich_text.h"

namespace ember {

class Resources;

/// The game's book of help pages, read from its resource file once.
class HelpText {
public:
    static constexpr const char* file = "res/help/pages.json";

    explicit HelpText(Resources& resources) : resources_(resources) {}

    /// A fresh page; empty for a name that the book lacks. `helpMain` takes the channel's form.
    Runs page(const std::string& name, const std::string& channel = {});
    bool has(const std::string& name);
    std::vector<std::string> names();

private:
    const Value& book();

    Resources& resources_;
    std::optional<Value> book_;
};

/// Reads one page: a text is a body line, {"title"} a section title, {"text", "color"} a highlight, and a
/// run of "\n" a line break.
Runs readHelpPage(const Value& entries);

} // namespace ember
