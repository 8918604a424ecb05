/*
 * Holds string pairs in memory and mirrors them to a JSON file, which is read once at construction
 * and rewritten whole by each real change.
 */
#include "engine/io/key_value_store.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace ember {

KeyValueStore::KeyValueStore(std::string file) : file_(std::move(file)) {
    // With exceptions off, text that does not parse gives a discarded value, which is no object.
    const auto stored = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        // Values of other types are left out, and so vanish from the file at the next save.
        if (value.is_string()) entries_[key] = value;
    }
}

std::string KeyValueStore::get(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? "" : found->second;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    if (entries_.contains(key) && entries_[key] == value) return;
    entries_[key] = value;
    save();
}

void KeyValueStore::remove(const std::string& key) {
    if (entries_.erase(key) > 0) save();
}

void KeyValueStore::save() const {
    using Json = nlohmann::json;
    // `replace` puts a substitute character for invalid UTF-8, on which `dump` would otherwise
    // throw.
    writeFileAtomically(file_, Json(entries_).dump(1, ' ', false, Json::error_handler_t::replace));
}

} // namespace ember
