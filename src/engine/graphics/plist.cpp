/*
 * Turns property-list XML into a tree of values, each of which keeps the path of keys that led to
 * it, so that a failed lookup or conversion can say where it failed.
 */
#include "engine/graphics/plist.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/error.h"

namespace ember {

struct PlistReader {
    static Plist read(const pugi::xml_node& element, std::string place) {
        Plist value;
        value.place_ = std::move(place);
        value.text_ = element.first_child() ? element.child_value() : element.name(); // <true/>
        // A value is the element after its key, so an array, which holds no keys itself, gets no
        // entries; of two equal keys the later wins.
        for (const auto& key : element.children("key")) {
            value.entries_[key.child_value()] =
                read(key.next_sibling(), value.place_ + " > " + key.child_value());
        }
        return value;
    }
};

Plist Plist::parse(const std::string& file, const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        const auto line =
            1 + std::count(xml.begin(), xml.begin() + std::min(result.offset, std::ssize(xml)), '\n');
        throw Error(file + ", line " + std::to_string(line) + ": " + result.description());
    }
    // Without a plist or dict element this gives a value with no entries rather than an error;
    // operator[] then throws.
    return PlistReader::read(document.child("plist").child("dict"), file);
}

const Plist& Plist::operator[](const std::string& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) throw Error(place_ + ": no \"" + key + "\"");
    return found->second;
}

std::vector<double> Plist::numbers(std::size_t count) const {
    std::vector<double> found;
    const char* end = text_.data() + text_.size();
    for (const char* at = text_.data(); at < end;) {
        double number = 0;
        const auto result = std::from_chars(at, end, number);
        if (result.ec == std::errc()) found.push_back(number);
        // A failed read leaves the pointer where it was, so one character is skipped:
        // "{{0,0},{64,64}}" gives 0, 0, 64, 64.
        at = std::max(result.ptr, at + 1);
    }
    if (found.size() != count) throw Error(place_ + ": expected " + std::to_string(count) + " numbers");
    return found;
}

} // namespace ember
