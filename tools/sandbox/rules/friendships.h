#pragma once

#include "sandbox/wire.h"

namespace sandbox {

/// A player's friends and the requests between players.
struct Friendships {
    static constexpr const char* key = "friends";
    std::vector<Amount> friends;
    /// Who asked to be this player's friend, and when.
    std::map<Amount, double> askedBy;
    /// Whom this player asked, and when: computer players answer after a while.
    std::map<Amount, double> asked;
    /// When a computer player last asked this player; they ask now and then.
    double computerAsked = 0;
    /// The friend whose recruitment code the player entered; 0 for none.
    Amount recruitedBy = 0;
};
SANDBOX_FIELDS(Friendships, friends, askedBy, asked, computerAsked, recruitedBy)

constexpr std::size_t mostFriends = 30;

/// Makes the two friends of each other, and drops the requests between them.
void befriend(Player& one, Player& other);
bool areFriends(Player& one, Amount other);

} // namespace sandbox
