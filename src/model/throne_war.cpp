/*
 * Converts the server's loosely typed replies about the territory war into plain structs, so that
 * the rest of the program works with fields instead of string keys. The `from` functions copy one
 * record at a time, and the nested lists of defenders, squads and units are appended after the
 * flat fields. Log entries keep the order of the reply until `sortThroneLog` is called on them.
 * Their survivor texts are stored as sent, and `parseAliveList` splits such a text separately.
 */
#include "model/throne_war.h"

#include <algorithm>

#include "core/text.h"
#include "engine/base/utf8.h"

namespace ember {
namespace {

// Counted in decoded characters, not in bytes.
constexpr std::size_t skippedCharacters = 4;

// Shared by garrisons and squads, so both read a leader from the same keys.
SquadLeader leaderFrom(const Value& leader) {
    return {.uid = leader["uid"].whole(),
            .ujob = leader["ujob"].integer(),
            .sex = leader["sex"].integer(),
            .ulv = leader["ulv"].integer(),
            .uname = leader["uname"].text(),
            .zhanli = leader["zhanli"].whole()};
}

} // namespace

std::vector<Survivor> parseAliveList(std::string_view text) {
    std::vector<Survivor> survivors;
    // Decoding comes before the cut because one character may take several bytes in UTF-8, and
    // dropping four bytes could split one in the middle.
    const std::u32string characters = utf8::decode(text);
    // A text with nothing after the prefix has no survivors. The check also keeps `substr` from
    // throwing on a text shorter than the prefix.
    if (characters.size() <= skippedCharacters) return survivors;
    const std::string rest = utf8::encode(std::u32string_view(characters).substr(skippedCharacters));
    for (const Value& item : split(rest, ',')) {
        const auto parts = split(item.text(), '|');
        // Skipping an item without parts keeps `parts[0]` below valid.
        if (parts.empty()) continue;
        // A missing state counts as 0: "wxyzA|1,B" gives A with state 1 and B with state 0.
        survivors.push_back({parts[0].text(), parts.size() > 1 ? parts[1].integer() : 0});
    }
    return survivors;
}

ThroneLogEntry ThroneLogEntry::from(const Value& entry) {
    ThroneLogEntry read{
        .reavealType = entry["reavealType"].text(),
        .ts = entry["ts"].whole(),
        .logid = entry["logid"].whole(),
        .order = entry["order"].whole(),
        .logidSent = entry["logid"],
        .time = entry["time"].text(),
        .result = entry["result"].integer(),
        .hited = entry["hited"].integer(),
        .x = entry["x"].integer(),
        .y = entry["y"].integer(),
        .uname = entry["uname"].text(),
        .name = entry["name"].text(),
        .cname = entry["cname"].text(),
        .pname = entry["pname"].text(),
        .food = entry["food"].whole(),
        .wood = entry["wood"].whole(),
        .iron = entry["iron"].whole(),
        .alive1 = entry["alive1"].text(),
        .alive2 = entry["alive2"].text(),
        .type = entry["type"].text(),
        .level = entry["level"].integer(),
        .lv = entry["lv"].integer(),
        .prison = entry["prison"].whole(),
        .tx = entry["tx"].integer(),
        .ty = entry["ty"].integer(),
        .ujob = entry["ujob"].integer(),
        .sex = entry["sex"].integer(),
        .tsleft = entry["tsleft"].number(),
        .count = entry["count"].whole(),
        .brob = entry["brob"].whole(),
        .rob = entry["rob"].whole(),
        .rate = entry["rate"].whole(),
        .current = entry["current"].whole(),
        .startts = entry["startts"].number(),
        .endts = entry["endts"].number(),
        .bossid = entry["bossid"].key(),
        .hate = entry["hate"].whole(),
        .itemid = entry["itemid"].key(),
        .itemid2 = entry["itemid2"].key(),
        .quality = entry["quality"].key(),
        .exp = entry["exp"].whole(),
        .eventid = entry["eventid"].key(),
        .iswin = entry["iswin"].integer(),
        .choose = entry["choose"].integer(),
        .pid = entry["pid"].whole(),
    };
    // An absent loyalty is tested for explicitly, so it is stored as an empty text whatever
    // `text()` would make of it.
    for (const Value& defender : entry["def"].items())
        read.def.push_back({defender["pname"].text(), defender["zhanli"].whole(),
                            defender["loyalty"].isGiven() ? defender["loyalty"].text() : ""});
    return read;
}

int ThroneLogEntry::typeNumber() const {
    // Going through a Value applies the same conversion as for numbers read straight from a reply.
    return Value(type).integer();
}

std::vector<ThroneLogEntry> readThroneLog(const Value& list) {
    std::vector<ThroneLogEntry> entries;
    for (const Value& entry : list.items())
        if (entry.isMap()) entries.push_back(ThroneLogEntry::from(entry));
    return entries;
}

void sortThroneLog(std::vector<ThroneLogEntry>& entries) {
    // The tuples compare `ts` first and look at the next field only on a tie, so (50, 7, 1) comes
    // before (50, 6, 9). Entries equal in all three keep their previous order.
    std::ranges::stable_sort(entries, [](const ThroneLogEntry& a, const ThroneLogEntry& b) {
        return std::tie(a.ts, a.logid, a.order) > std::tie(b.ts, b.logid, b.order);
    });
}

GarrisonInfo GarrisonInfo::from(const Value& garrison) {
    const Value& state = garrison["castle"];
    GarrisonInfo read{.level = garrison["level"].integer(),
                      .owner = garrison["owner"].text(),
                      .castle = {.cid = state["cid"].whole(),
                                 .getcid = state["getcid"].whole(),
                                 .getcname = state["getcname"].text(),
                                 .tsleft = state["tsleft"].number(),
                                 .time = state["time"].number(),
                                 .level = state["level"].integer(),
                                 .x = state["x"].integer(),
                                 .y = state["y"].integer()}};
    for (const Value& squad : garrison["def"].items())
        read.def.push_back({leaderFrom(squad["uinfo"]), squad["npc"].integer(), squad["count"].whole(),
                            squad["order"].whole()});
    // Without at least two coordinates `addr` stays empty, which keeps an unknown cell distinct
    // from the cell 0, 0.
    if (const Value& addr = garrison["addr"]; addr.items().size() >= 2)
        read.addr = CellPos{addr[0].integer(), addr[1].integer()};
    return read;
}

Amount GarrisonInfo::mercenaries() const {
    Amount sum = 0;
    for (const GarrisonSquad& squad : def) sum += squad.count;
    return sum;
}

SquadInfo SquadInfo::from(const Value& squad) {
    SquadInfo read{.uinfo = leaderFrom(squad["uinfo"])};
    for (const Value& unit : squad["pinfo"].items()) {
        read.pinfo.push_back({.uid = unit["uid"].whole(),
                              .sex = unit["sex"].integer(),
                              .ujob = unit["ujob"].integer(),
                              .ulv = unit["ulv"].integer(),
                              .uname = unit["uname"].text(),
                              .mainp = unit["mainp"].integer(),
                              .name = unit["name"].text(),
                              .zhanli = unit["zhanli"].whole()});
        // Set only when sent, so that a unit without loyalty differs from one whose loyalty is an
        // empty text. `back()` is the unit just added.
        if (unit["loyalty"].isGiven()) read.pinfo.back().loyalty = unit["loyalty"].text();
    }
    return read;
}

CatapultStock CatapultStock::from(const Value& stock) {
    CatapultStock read;
    // The array counts from 0 and the keys from 1: `cars[0]` comes from "car1" and `cars[4]` from
    // "car5".
    for (std::size_t level = 0; level < read.cars.size(); ++level)
        read.cars[level] = stock["car" + std::to_string(level + 1)].whole();
    return read;
}

std::vector<ThroneLogEntry> markedAsWarnings(std::vector<ThroneLogEntry> entries) {
    // Replaces whatever kind the server sent. The list is taken by value, so a caller who passes a
    // copy keeps the original entries unchanged.
    for (ThroneLogEntry& entry : entries) entry.reavealType = "Warn";
    return entries;
}

} // namespace ember
