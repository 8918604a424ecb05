/*
 * Looks up a ranking's row in the fixed table and names its card's background picture.
 */
#include "features/rankings/kinds.h"

#include <algorithm>
#include <string>

namespace ember::rankings {

std::optional<RankingKind> rankingKind(int kind) {
    const auto found = std::ranges::find(rankingKinds, kind, &RankingKind::kind);
    if (found == std::end(rankingKinds)) return std::nullopt;
    return *found;
}

std::string cardPicture(int kind) {
    // The kind is added to this base, so kinds 1 to 6 give img_263 to img_268.
    constexpr int firstPicture = 262;
    return "res/ui/images/img_" + std::to_string(firstPicture + kind) + ".jpg";
}

} // namespace ember::rankings
