#pragma once

#include "core/command.h"

namespace ember::friends {

/// A player of the requests or of a search.
struct PlayerEntry {
    Amount uid = 0;
    std::string uname;
    int ujob = 0, sex = 0, ulv = 0;
    Amount zhanli = 0;
    /// The country's id, 1001 to 1008; empty for none.
    std::string cid;
    /// The guild's name; empty for none.
    std::string cname;
    /// When the request was made, in seconds of the wall clock.
    double pvetime = 0;

    static PlayerEntry from(const Value& entry) {
        return {entry["uid"].whole(),   entry["uname"].text(),  entry["ujob"].integer(),
                entry["sex"].integer(), entry["ulv"].integer(), entry["zhanli"].whole(),
                entry["cid"].text(),    entry["cname"].text(),  entry["pvetime"].number()};
    }
};

/// The players who asked to become friends; the home's mark lights while any wait.
struct FriendRequests {
    static constexpr std::string_view name = "friendReqlist";
    std::vector<PlayerEntry> requests;
    static FriendRequests read(const Reply& reply) { return {need(reply, 1).listOf<PlayerEntry>()}; }
};

} // namespace ember::friends
