/*
 * Turns the help book's entries into styled text runs. The book is parsed on first use and kept,
 * and each request for a page builds its runs anew from the kept values.
 */
#include "features/help/help_pages.h"

#include "engine/io/files.h"
#include "kit/runs.h"

namespace ember {
namespace {

constexpr double titleSize = 30, bodySize = 25;
constexpr Color titleGreen{0, 255, 0};
/// Set by the distribution channel that gets its own main page; the platform names none yet.
constexpr const char* channelWithOwnMain = "";

// Takes the first three elements as red, green and blue. Each is narrowed to 8 bits, so 256 would
// become 0.
Color readColor(const Value& rgb) {
    return {static_cast<std::uint8_t>(rgb[0].integer()), static_cast<std::uint8_t>(rgb[1].integer()),
            static_cast<std::uint8_t>(rgb[2].integer())};
}

} // namespace

Runs readHelpPage(const Value& entries) {
    Runs runs;
    for (const Value& entry : entries.items()) {
        if (entry.isMap()) {
            // A title wins over a text in the same entry, and its own size or colour is then
            // ignored.
            if (!entry["title"].isAbsent()) {
                runs.push_back(rte(entry["title"].text(), titleSize, titleGreen));
            } else {
                const Value& size = entry["size"];
                runs.push_back(rte(entry["text"].text(), size.isAbsent() ? bodySize : size.number(),
                                   readColor(entry["color"])));
            }
        } else if (entry.text().find_first_not_of('\n') == std::string::npos) {
            // Holds for an empty text as well as for line breaks alone; both go in without a size
            // or colour.
            runs.push_back({entry.text(), {}});
        } else {
            runs.push_back(rte(entry.text(), bodySize, color::white));
        }
    }
    return runs;
}

const Value& HelpText::book() {
    // A file that does not parse is kept as an empty value, so later calls do not read it again.
    if (!book_) book_ = Value::parse(resources_.read(file)).value_or(Value());
    return *book_;
}

bool HelpText::has(const std::string& name) {
    return book()[name].isList();
}

std::vector<std::string> HelpText::names() {
    std::vector<std::string> all;
    for (const auto& [name, entries] : book().fields()) all.push_back(name);
    return all;
}

Runs HelpText::page(const std::string& name, const std::string& channel) {
    // The middle test demands a non-empty constant, since an empty one would equal the channel's
    // default argument.
    if (name == "helpMain" && *channelWithOwnMain && channel == channelWithOwnMain)
        return readHelpPage(book()["helpMainGangtai"]);
    return readHelpPage(book()[name]);
}

} // namespace ember
