/*
 * Turns server replies about team battles, championships, countries and the arena across servers
 * into plain structs, keeping no state between calls. Readers of a single record look fields up by
 * name, while the country readers take a whole reply and pick its elements by position. A fight's
 * log is also put into place order, whether it arrives as a list or a map, and a round number too
 * large to be real is refused with `BadReply`.
 */
#include "model/guild_wars.h"

#include <algorithm>

namespace ember {

// The bound is tested before the entry is built, so one bad round fails the whole entry: `bout` 31
// passes, 32 throws.
GvgRoundEntry GvgRoundEntry::from(const Value& entry) {
    if (entry["bout"].integer() >= mostRounds) throw BadReply("a round past any knock-out");
    return {.gid = entry["gid"].whole(),
            .gname = entry["gname"].text(),
            .armname = entry["armname"].text(),
            .result = entry["result"].integer(),
            .bout = entry["bout"].integer(),
            .logid = entry["logid"].whole(),
            .glogid = entry["glogid"].whole()};
}

GvgFighterEntry GvgFighterEntry::from(const Value& entry) {
    return {.uid = entry["uid"].whole(),
            .name = entry["name"].text(),
            .kill = entry["kill"].whole(),
            .score = entry["score"].whole(),
            .pos = entry["pos"].integer()};
}

GvgLog GvgLog::from(const Value& record) {
    GvgLog log{.win = record["win"].whole(), .sides = {}};
    // The keys are texts; a side's places may come as a list or as a map keyed by place.
    for (const auto& [key, side] : record["log"].fields()) {
        Side read{.id = Value(key).whole(), .fighters = {}};
        std::vector<std::pair<Amount, GvgFighterEntry>> placed;
        // A list carries no places, so its fighters are numbered from 1 in the order they come; a
        // map brings its own numbers in its keys.
        Amount next = 1;
        for (const Value& fighter : side.items()) placed.emplace_back(next++, GvgFighterEntry::from(fighter));
        for (const auto& [place, fighter] : side.fields())
            placed.emplace_back(Value(place).whole(), GvgFighterEntry::from(fighter));
        // Places are compared as numbers, since as texts "10" would come before "2". The sort is
        // stable, so fighters that share a place keep the order they arrived in.
        std::ranges::stable_sort(placed, {}, [](const auto& each) { return each.first; });
        for (auto& each : placed) read.fighters.push_back(std::move(each.second));
        log.sides.push_back(std::move(read));
    }
    return log;
}

// Goes on after a match, so sides sharing an id are joined. The fighters are copied, and an id
// that no side has gives an empty list.
std::vector<GvgFighterEntry> GvgLog::of(Amount side) const {
    std::vector<GvgFighterEntry> fighters;
    for (const Side& each : sides) {
        if (each.id == side) fighters.insert(fighters.end(), each.fighters.begin(), each.fighters.end());
    }
    return fighters;
}

// With sides 7 and 9, asking for 7 gives the fighters of 9, and an id that matches neither gives
// both.
std::vector<GvgFighterEntry> GvgLog::besides(Amount side) const {
    std::vector<GvgFighterEntry> fighters;
    for (const Side& each : sides) {
        if (each.id != side) fighters.insert(fighters.end(), each.fighters.begin(), each.fighters.end());
    }
    return fighters;
}

CvcMatchEntry CvcMatchEntry::from(const Value& entry) {
    return {.cname = entry["cname"].text(),
            .armname = entry["armname"].text(),
            .result = entry["result"].integer(),
            .logid = entry["logid"].whole(),
            .cbid = entry["cbid"].whole()};
}

CvcEntrantEntry CvcEntrantEntry::from(const Value& entry) {
    return {.name = entry["name"].text(),
            .cid = entry["cid"].whole(),
            .week = entry["week"].whole(),
            .gid = entry["gid"].whole()};
}

// Element 1 is the country, 2 the king's name and 3 the player's own standing in it.
CountryMembership CountryMembership::read(const Reply& reply) {
    const Value& country = need(reply, 1);
    const Value& member = need(reply, 3);
    return {.cid = need(country, "cid").whole(),
            .gold = country["gold"].whole(),
            .kingName = need(reply, 2).text(),
            .state = member["state"].whole(),
            .mark = member["mark"].whole()};
}

// Result 2 changes what element 1 means: a list of countries instead of the player's own. Just the
// states are kept, so a country is known by its position and the reply's order must be preserved.
MyCountry MyCountry::read(const Reply& reply) {
    if (reply.result() != noCountry) return {CountryMembership::read(reply), {}};
    MyCountry none;
    for (const Value& country : need(reply, 1).items()) none.countries.push_back(country["state"].whole());
    return none;
}

CrossEntry CrossEntry::from(const Value& entry) {
    return {.uid = entry["uid"].whole(),
            .ulv = entry["ulv"].integer(),
            .uname = entry["uname"].text(),
            .ujob = entry["ujob"].integer(),
            .sex = entry["sex"].integer(),
            .sid = entry["sid"].whole(),
            .zhanli = entry["zhanli"].whole(),
            .score = entry["score"].whole(),
            .index = entry["index"].whole(),
            .times = entry["times"].integer(),
            .honor = entry["honor"].whole()};
}

} // namespace ember
