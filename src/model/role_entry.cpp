/*
 * Reads a role from a row whose parts go by position; the binding at 3 follows the hero's map at
 * 2.
 */
#include "model/role_entry.h"

namespace ember {

RoleEntry RoleEntry::from(const Value& entry) {
    const Value& hero = entry[2];
    return {entry[0].whole(),       entry[1].text(),        entry[3].text(),
            hero["ujob"].integer(), hero["sex"].integer(),  hero["ulv"].integer(),
            hero["uname"].text(),   hero["zhanli"].whole(), hero["vip"].integer()};
}

} // namespace ember
