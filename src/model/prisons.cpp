/*
 * Reads the server's records about captured mercenaries, ransom requests and bounties into plain
 * entries. The key "pinfo" changes its meaning between them: in PrisonEntry it describes the
 * mercenary, in the other two a player.
 */
#include "model/prisons.h"

namespace ember {

PrisonEntry PrisonEntry::from(const Value& record) {
    const Value& pinfo = record["pinfo"];
    PrisonEntry entry{.pid = record["pid"].whole(),
                      .mercenary = PartnerRecord::from(pinfo),
                      .manor = {record["manor"]["x"].integer(), record["manor"]["y"].integer()},
                      .pname = record["pname"].text(),
                      .time = record["time"].text(),
                      .zhaoxiang = record["zhaoxiang"].number(),
                      .reward = record["reward"].integer(),
                      .cost = record["cost"].whole(),
                      .tsleft = record["tsleft"].number()};
    // The mercenary's own loyalty is a plain number and cannot show that the server left it out,
    // so the optional is set just when the field is there.
    if (!pinfo["loyalty"].isAbsent()) entry.loyalty = pinfo["loyalty"].whole();
    // Elements that are not maps are skipped, so a position in equip says nothing about the slot.
    for (const Value& piece : record["equip"].items())
        if (piece.isMap()) entry.equip.push_back(readEquip(piece));
    return entry;
}

WantBackEntry WantBackEntry::from(const Value& record) {
    // Here "pname" is a map that holds the mercenary's name, whereas PrisonEntry reads the same
    // key as the text itself.
    const Value& owner = record["pinfo"];
    return {.pid = record["pid"].whole(),
            .uname = owner["uname"].text(),
            .sex = owner["sex"].integer(),
            .ujob = owner["ujob"].integer(),
            .name = record["pname"]["name"].text(),
            .count = record["count"].whole(),
            .tsleft = record["tsleft"].number()};
}

// Two people appear here: uname, from "pinfo", is the wanted player, and name, from the record
// itself, is the one who posted the bounty.
WantedEntry WantedEntry::from(const Value& record) {
    const Value& player = record["pinfo"];
    return {.puid = record["puid"].whole(),
            .uname = player["uname"].text(),
            .ulv = player["ulv"].integer(),
            .sex = player["sex"].integer(),
            .ujob = player["ujob"].integer(),
            .zhanli = player["zhanli"].whole(),
            .manor = {record["manor"]["x"].integer(), record["manor"]["y"].integer()},
            .count = record["count"].whole(),
            .time = record["time"].text(),
            .name = record["name"].text()};
}

} // namespace ember
