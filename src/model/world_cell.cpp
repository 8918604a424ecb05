/*
 * Translates between the server's keyed records and the structs that the map works with.
 * `WorldCell::from` refuses a record whose position or type is out of range, so a cell it returns
 * has a unique `key()`. `recordOf` writes such a cell back under the same keys. When a newer
 * record arrives for a known cell, `drawsDifferently` tells whether its node is out of date, and
 * `takeDataFrom` overwrites everything but the name.
 */
#include "model/world_cell.h"

namespace ember {

std::optional<WorldCell> WorldCell::from(const Value& record) {
    WorldCell cell{.x = record["x"].integer(), .y = record["y"].integer(), .type = record["type"].integer()};
    // Checked before the other fields are read: x = 200 passes, while 0 and 201 belong to the
    // frame ring and are refused, as is type 17, one past `last`.
    if (!world::onMap(cell.x, cell.y) || cell.type < 0 || cell.type > world::cell::last) return std::nullopt;
    cell.level = record["level"].integer();
    cell.uid = record["uid"].whole();
    cell.uname = record["uname"].text();
    cell.cid = record["cid"].whole();
    cell.cname = record["cname"].text();
    cell.clv = record["clv"].integer();
    cell.bossid = record["bossid"].integer();
    cell.temphp = record["temphp"].whole();
    cell.fire = record["fire"].integer();
    cell.rob = record["rob"].integer();
    cell.protect = record["protect"].integer();
    cell.store = record["store"].whole();
    cell.cascid = record["cascid"].whole();
    cell.castle = record["castle"].integer();
    cell.buildcid = record["buildcid"].whole();
    // A pair off the map, such as (0, 0), leaves `anchor` empty, and `castleAnchor()` then gives
    // (0, 0) for a castle's other cells.
    if (const int x1 = record["x1"].integer(), y1 = record["y1"].integer(); world::onMap(x1, y1))
        cell.anchor = CellPos{x1, y1};
    cell.baozang = record["baozang"].integer();
    return cell;
}

bool WorldCell::drawsDifferently(const WorldCell& other) const {
    // A change in `uname`, `cname`, `clv`, `cascid` or `castle` alone does not count as a
    // difference.
    return bossid != other.bossid || level != other.level || type != other.type || uid != other.uid ||
           cid != other.cid || fire != other.fire || protect != other.protect || temphp != other.temphp ||
           rob != other.rob;
}

void WorldCell::takeDataFrom(const WorldCell& newer) {
    // Must be a copy, not a reference, because the assignment below overwrites `uname`.
    const std::string name = uname;
    *this = newer;
    uname = name;
}

// The keys must stay the same as those that `WorldCell::from` reads; a new field needs an entry in
// both.
Value recordOf(const WorldCell& cell) {
    Value::Map fields{{"x", cell.x},
                      {"y", cell.y},
                      {"type", cell.type},
                      {"level", cell.level},
                      {"uid", cell.uid},
                      {"uname", cell.uname},
                      {"cid", cell.cid},
                      {"cname", cell.cname},
                      {"clv", cell.clv},
                      {"bossid", cell.bossid},
                      {"temphp", cell.temphp},
                      {"fire", cell.fire},
                      {"rob", cell.rob},
                      {"protect", cell.protect},
                      {"store", cell.store},
                      {"cascid", cell.cascid},
                      {"castle", cell.castle},
                      {"buildcid", cell.buildcid},
                      {"baozang", cell.baozang}};
    // Without an anchor both keys are left out, so reading the record again gives an empty anchor
    // too.
    if (cell.anchor) {
        fields.emplace_back("x1", cell.anchor->x);
        fields.emplace_back("y1", cell.anchor->y);
    }
    return Value::map(std::move(fields));
}

ManorInfo ManorInfo::from(const Value& manor) {
    // Designated initializers must follow the order of the declarations in `ManorInfo`. Unlike
    // `WorldCell::from`, nothing is refused here.
    return {.x = manor["x"].integer(),
            .y = manor["y"].integer(),
            .mlv = manor["mlv"].integer(),
            .food = manor["food"].whole(),
            .wood = manor["wood"].whole(),
            .iron = manor["iron"].whole(),
            .scout = manor["scout"].integer(),
            .bossid = manor["bossid"].integer(),
            .powerleft = manor["powerleft"].number(),
            .power = manor["power"].whole(),
            .buypower = manor["buypower"].integer(),
            .protect = manor["protect"].integer(),
            .freeheal = manor["freeheal"].integer(),
            .freemoveleft = manor["freemoveleft"].number(),
            .pray = manor["pray"].integer(),
            .manorhp = manor["manorhp"].whole(),
            .repairleft = manor["repairleft"].number(),
            .fire = manor["fire"].integer(),
            .def = manor["def"].integer(),
            .defleft = manor["defleft"].number(),
            .protectleft = manor["protectleft"].number(),
            .cdtleft = manor["cdtleft"].number(),
            .hate = manor["hate"].whole(),
            .building = manor["building"].integer(),
            .tsleft = manor["tsleft"].number()};
}

} // namespace ember
