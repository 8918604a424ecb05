#pragma once

#include <map>
#include <string>

namespace ember {

/// Texts kept across runs. Every change is written at once.
class KeyValueStore {
public:
    /// A missing or damaged file gives an empty store.
    explicit KeyValueStore(std::string file);

    /// Empty when nothing is stored.
    std::string get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

private:
    void save() const;

    std::string file_;
    std::map<std::string, std::string> entries_;
};

} // namespace ember
