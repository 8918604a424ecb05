/*
 * Reads ranking rows, whole lists of them, and the leaders of the several rankings. A row is
 * turned into a RankEntry in one place, whichever list it comes from, so fields that a list does
 * not use are read all the same.
 */
#include "model/rank_entry.h"

namespace ember {

RankEntry RankEntry::from(const Value& entry) {
    RankEntry read{.uid = entry["uid"].whole(),
                   .ujob = entry["ujob"].integer(),
                   .sex = entry["sex"].integer(),
                   .ulv = entry["ulv"].integer(),
                   .uname = entry["uname"].text(),
                   .cname = entry["cname"].text(),
                   .cid = entry["cid"].whole(),
                   .clv = entry["clv"].integer(),
                   .sid = entry["sid"].whole(),
                   .zhanli = entry["zhanli"].whole(),
                   .score = entry["score"].whole(),
                   .index = entry["index"].whole()};
    if (entry["sig"].isGiven()) read.sig = entry["sig"].text();
    return read;
}

std::vector<RankEntry> rankEntries(const Value& list) {
    std::vector<RankEntry> entries;
    for (const Value& entry : list.items()) {
        // Stopping at the gap, not skipping it, keeps a row's position equal to its rank: A, B,
        // gap, C gives A and B.
        if (!entry.isGiven()) break;
        entries.push_back(RankEntry::from(entry));
    }
    return entries;
}

TopRankings TopRankings::read(const Reply& reply) {
    TopRankings top;
    const auto& lists = need(reply, 1).items();
    // Both bounds matter: a shorter reply leaves the remaining leaders at none, and lists beyond
    // the array's size are ignored.
    for (std::size_t kind = 0; kind < top.leaders.size() && kind < lists.size(); ++kind) {
        const auto& entries = lists[kind].items();
        if (!entries.empty() && entries.front().isGiven())
            top.leaders[kind] = RankEntry::from(entries.front());
    }
    return top;
}

} // namespace ember
