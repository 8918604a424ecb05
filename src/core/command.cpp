/*
 * Turns an absent item or field of a reply into a `BadReply` that names it, so that readers need
 * no checks of their own.
 */
#include "core/command.h"

namespace ember {

const Value& need(const Value& parent, std::size_t position) {
    const Value& found = parent[position];
    if (found.isAbsent()) throw BadReply("no item " + std::to_string(position));
    return found;
}

const Value& need(const Value& parent, std::string_view field) {
    const Value& found = parent[field];
    if (found.isAbsent()) throw BadReply("no field " + std::string(field));
    return found;
}

} // namespace ember
