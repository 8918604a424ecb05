#pragma once

#include <set>
#include <vector>

#include "core/value.h"

namespace ember::territory {

/// The fights at map objects that the player has watched, for the whole game: each plays once, and a list
/// plays from its end backwards.
class WatchedFights {
public:
    /// Starts on a watch list: the first fight to play, 0 when there is none left.
    Amount start(std::vector<Amount> list);
    /// The fight after the one that just ended, 0 when the list is done.
    Amount next();

private:
    Amount take();

    std::set<Amount> played_;
    std::vector<Amount> list_;
    /// How many of the list's fights may still be played, from its front.
    std::size_t left_ = 0;
};

} // namespace ember::territory
