/*
 * Two functions over the routes' data, without any state: one marks the badge rows, the other
 * orders the maps for display.
 */
#include <algorithm>
#include <set>

#include "features/activities/rankings/routes.h"

namespace ember::rankings {

std::vector<bool> bestOfJobs(const std::vector<PartnerRank>& ranking) {
    std::vector<bool> best;
    std::set<int> seen;
    for (const PartnerRank& partner : ranking) {
        const bool isJob = partner.ujob >= 1 && partner.ujob <= 3;
        // insert reports whether the job is new: jobs 2, 2, 1, 5 give true, false, true, false.
        best.push_back(isJob && seen.insert(partner.ujob).second);
    }
    return best;
}

std::vector<TreasureMap> sortedMaps(std::vector<TreasureMap> maps) {
    std::ranges::stable_sort(maps, [](const TreasureMap& a, const TreasureMap& b) {
        // Open maps 3 and 8 with dug maps 6 and 2 come out as 8, 3, 2, 6.
        if (a.isover != b.isover) return !a.isover;
        return a.isover ? a.bid < b.bid : a.bid > b.bid;
    });
    return maps;
}

} // namespace ember::rankings
