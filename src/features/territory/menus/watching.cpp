/*
 * Picks the next fight to play by walking the list from its end, skipping those already handed out
 * and remembering each one it returns.
 */
#include "features/territory/menus/watching.h"

namespace ember::territory {

Amount WatchedFights::start(std::vector<Amount> list) {
    list_ = std::move(list);
    left_ = list_.size();
    return take();
}

Amount WatchedFights::next() {
    if (left_ > 0) --left_;
    return take();
}

Amount WatchedFights::take() {
    while (left_ > 0 && played_.contains(list_[left_ - 1])) --left_;
    const Amount fight = left_ == 0 ? 0 : list_[left_ - 1];
    played_.insert(fight);
    return fight;
}

} // namespace ember::territory
