/*
 * Parses attribute text into a map from id to value, and looks up and adds such maps.
 */
#include "model/props.h"

#include "core/text.h"

namespace ember {

Props Props::parse(std::string_view text) {
    Props props;
    for (const auto& entry : split(text, ',')) {
        const Value pair = Value::list(split(entry.text(), '|'));
        // Ids of 0 or less are dropped. "26|120,26|30" leaves 150 under 26.
        if (const int id = pair[0].integer(); id > 0) props.values_[id] += pair[1].number();
    }
    return props;
}

double Props::operator[](int id) const {
    // Indexing the map would insert the missing id, which has() and the comparison would then see.
    const auto found = values_.find(id);
    return found == values_.end() ? 0 : found->second;
}

Props& Props::operator+=(const Props& other) {
    for (const auto& [id, value] : other) values_[id] += value;
    return *this;
}

} // namespace ember
