/*
 * Turns the server's records into the arena's plain structs, field by field. `Arena::read` takes
 * the reply's parts by position (opponents at 1, the player's standing at 2, the season at 3) and
 * passes the last two to the `from` functions here.
 */
#include "model/arena.h"

namespace ember {

ArenaOpponent ArenaOpponent::from(const Value& entry) {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // field moved or added in the header needs the same place here.
    return {.uid = entry["uid"].whole(),
            .uname = entry["uname"].text(),
            .cname = entry["cname"].text(),
            .ujob = entry["ujob"].integer(),
            .sex = entry["sex"].integer(),
            .ulv = entry["ulv"].integer(),
            .zhanli = entry["zhanli"].whole(),
            .index = entry["index"].whole(),
            .score = entry["score"].whole()};
}

ArenaStanding ArenaStanding::from(const Value& record) {
    return {.times = record["times"].integer(),
            .score = record["score"].whole(),
            .index = record["index"].whole(),
            .zhanli = record["zhanli"].whole(),
            .ulv = record["ulv"].integer(),
            .awards = record["awards"].listOf<ArenaAward>()};
}

ArenaSeason ArenaSeason::from(const Value& record) {
    return {.tsleft = record["tsleft"].whole(),
            .open = record["open"].integer(),
            .opents = record["opents"].whole(),
            .pvpend = record["pvpend"].whole()};
}

Arena Arena::read(const Reply& reply) {
    return {need(reply, 1).listOf<ArenaOpponent>(), ArenaStanding::from(need(reply, 2)),
            ArenaSeason::from(need(reply, 3))};
}

ReplayEntry ReplayEntry::from(const Value& entry) {
    // The cross-server list writes the challenger into the entry itself.
    const Value& info = entry["uinfo"].isMap() ? entry["uinfo"] : entry;
    // Just these four fields come from `info`; `puid`, `sid` and the rest are read from the entry
    // in both layouts. When `uinfo` is a map, a `ulv` beside it is ignored.
    return {.uinfo = {.ulv = info["ulv"].integer(),
                      .ujob = info["ujob"].integer(),
                      .sex = info["sex"].integer(),
                      .uname = info["uname"].text()},
            .puid = entry["puid"].whole(),
            .sid = entry["sid"].whole(),
            .result = entry["result"].integer(),
            .logid = entry["logid"].whole(),
            .time = entry["time"].text(),
            .score = entry["score"].text(),
            .newrank = entry["newrank"].text()};
}

} // namespace ember
