/*
 * Reads a tapped cell out of a record and writes it back under the same 17 keys, so a field added
 * in one direction must be added in the other to survive the round trip.
 */
#include "features/territory/menus/cell.h"

namespace ember::territory {

TappedCell TappedCell::from(const Value& record) {
    TappedCell cell;
    cell.x = record["x"].integer();
    cell.y = record["y"].integer();
    cell.type = record["type"].integer();
    cell.level = record["level"].integer();
    // Fields held as `Amount` are read with `whole()`, those held as `int` with `integer()`.
    cell.uid = record["uid"].whole();
    cell.cid = record["cid"].whole();
    cell.cname = record["cname"].text();
    cell.clv = record["clv"].integer();
    cell.bossid = record["bossid"].integer();
    cell.protect = record["protect"].integer();
    cell.store = record["store"].whole();
    cell.cascid = record["cascid"].whole();
    cell.castle = record["castle"].integer();
    cell.buildcid = record["buildcid"].whole();
    // `anchor()` uses this pair for a castle part alone: a part at 11, 20 that holds 10, 20 here
    // answers as 10, 20.
    cell.x1 = record["x1"].integer();
    cell.y1 = record["y1"].integer();
    cell.baozang = record["baozang"].integer();
    return cell;
}

Value TappedCell::record() const {
    return Value::map({{"x", x},
                       {"y", y},
                       {"type", type},
                       {"level", level},
                       {"uid", uid},
                       {"cid", cid},
                       {"cname", cname},
                       {"clv", clv},
                       {"bossid", bossid},
                       {"protect", protect},
                       {"store", store},
                       {"cascid", cascid},
                       {"castle", castle},
                       {"buildcid", buildcid},
                       {"x1", x1},
                       {"y1", y1},
                       {"baozang", baozang}});
}

} // namespace ember::territory
