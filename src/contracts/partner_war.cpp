/*
 * Reads the partner war's replies into structs. `Petvpet::from` takes the opponents from element 1
 * of the reply, and the player's own rank and challenges from element 2. An opponent's rank lies
 * in the opponent's own record, so `WarRank::from` serves both.
 */
#include "contracts/partner_war.h"

#include "core/text.h"

namespace ember {
namespace {

constexpr Amount firstPlayerUid = 10000;

} // namespace

WarRank WarRank::from(const Value& record) {
    WarRank rank{.index = record["index"].whole()};
    for (const Value& entry : record["awards"].items()) {
        const Award award{entry["itemid"].integer(), entry["count"].whole()};
        if (award.itemid > 0 && award.count > 0) rank.awards.push_back(award);
    }
    return rank;
}

WarOpponent WarOpponent::from(const Value& record) {
    return {.uid = need(record, "uid").whole(),
            .ujob = record["ujob"].integer(),
            .sex = record["sex"].integer(),
            .ulv = record["ulv"].integer(),
            .uname = record["uname"].text(),
            .cname = record["cname"].text(),
            .petzhanli = record["petzhanli"].whole(),
            .rank = WarRank::from(record)};
}

// A uid of 9999 is an NPC, 10000 a player; a default-made opponent, with uid 0, counts as an NPC.
bool WarOpponent::isNpc() const {
    return uid < firstPlayerUid;
}

WarLineUp WarLineUp::from(const Value& record) {
    WarLineUp lineUp;
    for (std::size_t place = 0; place < places; ++place) {
        // The keys count from 1: place 0 reads `pet1`, `mainp1` and `zhanli1`, place 2 the keys
        // ending in 3.
        const std::string number = toText(place + 1);
        lineUp.team[place] = {record["pet" + number].whole(), record["mainp" + number].integer(),
                              record["zhanli" + number].whole()};
    }
    return lineUp;
}

} // namespace ember

namespace ember::route {

Petvpet Petvpet::from(const Reply& reply) {
    const Value& myinfo = need(reply, 2);
    return {need(reply, 1).listOf<WarOpponent>(), WarRank::from(myinfo), myinfo["times"].integer()};
}

} // namespace ember::route
