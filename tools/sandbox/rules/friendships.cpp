/*
 * Keeps friendship mutual: befriend writes both players' states in one pass, while areFriends
 * reads just the first player's list and relies on that symmetry.
 */
#include "sandbox/rules/friendships.h"

#include <algorithm>

namespace sandbox {

void befriend(Player& one, Player& other) {
    for (auto [me, them] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        auto& mine = stateOf<Friendships>(*me);
        // Befriending twice leaves one entry.
        if (std::ranges::find(mine.friends, them->uid) == mine.friends.end())
            mine.friends.push_back(them->uid);
        mine.askedBy.erase(them->uid);
        mine.asked.erase(them->uid);
    }
}

bool areFriends(Player& one, Amount other) {
    const auto& friends = stateOf<Friendships>(one).friends;
    return std::ranges::find(friends, other) != friends.end();
}

} // namespace sandbox
