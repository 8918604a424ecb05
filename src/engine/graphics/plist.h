#pragma once

#include <map>
#include <string>
#include <vector>

namespace ember {

/// A dictionary of a property-list file. What it cannot give is an error that names the file and the key.
class Plist {
public:
    static Plist parse(const std::string& file, const std::string& xml);

    const std::map<std::string, Plist>& entries() const { return entries_; }
    bool has(const std::string& key) const { return entries_.contains(key); }
    const Plist& operator[](const std::string& key) const;

    const std::string& text() const { return text_; }
    /// The `count` numbers of a value such as "12" or "{{0,0},{64,64}}".
    std::vector<double> numbers(std::size_t count) const;
    double number() const { return numbers(1).front(); }

private:
    friend struct PlistReader;

    std::string place_;
    std::string text_;
    std::map<std::string, Plist> entries_;
};

} // namespace ember
