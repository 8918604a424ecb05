/*
 * Two requests feed this component: one replaces the castle records, the other brings the owners,
 * and the borders follow from those. The first owners' reply draws on the given panel, and later
 * replies compare the guild of that time with the present one.
 */
#include "features/territory/castles/castle_book.h"

#include "features/territory/castles/commands.h"

namespace ember::territory {

void CastleBook::getAllCastleInfo(std::function<void()> done) {
    const auto finish = [done] {
        if (done) done();
    };
    request<CastleRecordsList>(
        {},
        [this, finish](const CastleRecordsList& list) {
            allCastle_ = list.records;
            finish();
        },
        {.loading = Loading::AtOnce,
         .onRefused = [finish](const Reply&) { finish(); },
         .onUnanswered = finish});
}

void CastleBook::drawClubLine(Node& panel, TerritoryBorders::Projection project) {
    // The panel is captured weakly, so a reply that arrives after it has gone draws nothing.
    auto onRefused = [this, panel = weakOf(panel), project](const Reply&) {
        if (oldClubData_) return;
        if (auto shown = panel.lock()) clubLine_.draw(*shown, {}, game_.user.clubid, project);
    };
    requestAlert<CastleOwnersList>(
        {},
        [this, panel = weakOf(panel), project](const CastleOwnersList& list) {
            const Amount guild = game_.user.clubid;
            if (!oldClubData_) {
                if (auto shown = panel.lock()) clubLine_.draw(*shown, list.owners, guild, project);
            } else if (oldClubid_ != guild) {
                clubLine_.recolour(list.owners, oldClubid_, guild);
            }
            // Stored after the branches above, which still need the former owners and guild to
            // choose between drawing and recolouring.
            oldClubData_ = list.owners;
            oldClubid_ = guild;
        },
        std::move(onRefused));
}

} // namespace ember::territory
