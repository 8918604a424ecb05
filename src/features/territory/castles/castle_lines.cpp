/*
 * Keeps the castles of the world map up to date as the map's life goes on. The records are fetched
 * before the first load, the borders are drawn at that load, and later showings fetch both again.
 * Records, owners and the guild last drawn for live in the map's shared state, while the lines
 * themselves belong to this part.
 */
#include "features/territory/castles/castle_lines.h"

#include "contracts/game_parts.h"
#include "features/territory/castles/commands.h"
#include "features/territory/map/world_map.h"
#include "model/user.h"

namespace ember::territory {

CastleLines::CastleLines(WorldMap& map) : Component(map.game().kit), map_(map) {}

TerritoryBorders::Projection CastleLines::projection() const {
    // The map is asked at the time of the call, so one projection gives the positions of the view
    // as it then stands.
    return [&map = map_](Vec2 cell) { return map.screenOf({cell.x, cell.y}); };
}

void CastleLines::onFirstLoad() {
    loaded_ = true;
    drawClubLine();
}

void CastleLines::onShow(const route::ThroneMap&, bool) {
    // Until the first load has drawn, a showing starts that load again, and the castles with it.
    if (!loaded_) return;
    drawClubLine();
    getAllCastleInfo();
}

void CastleLines::onRecentred() {
    // Recentring changes where cells lie on the screen, so the lines are placed anew through a
    // fresh projection instead of being shifted by a step.
    clubLine_.place(projection());
}

void CastleLines::getAllCastleInfo(std::function<void()> done) {
    const auto finish = [done = std::move(done)] {
        if (done) done();
    };
    // A new table takes the place of the old only once it has come, so that a refusal blanks nothing.
    request<CastleRecordsList>({},
                               [this, finish](const CastleRecordsList& list) {
                                   map_.state().allCastle = list.records;
                                   finish();
                               },
                               {.loading = Loading::AtOnce,
                                .onRefused = [finish](const Reply&) { finish(); },
                                .onUnanswered = finish});
}

void CastleLines::drawClubLine() {
    MapState& state = map_.state();
    const auto onRefused = [this, &state](const Reply&) {
        // A refusal draws with an empty owners' table, and only while no owners are known;
        // otherwise the present lines stay.
        if (!state.oldClubData) clubLine_.draw(map_.drawPanel(), {}, map_.game().user.clubid, projection());
    };
    requestAlert<CastleOwnersList>(
        {},
        [this, &state](const CastleOwnersList& list) {
            const Amount guild = map_.game().user.clubid;
            // With owners known, the guild decides: going from guild 0 to 7 recolours with both
            // numbers, while an unchanged guild leaves the lines and just stores the new owners.
            if (!state.oldClubData) {
                clubLine_.draw(map_.drawPanel(), list.owners, guild, projection());
            } else if (state.oldClubid != guild) {
                clubLine_.recolour(list.owners, state.oldClubid, guild);
            }
            state.oldClubData = list.owners;
            state.oldClubid = guild;
        },
        onRefused);
}

} // namespace ember::territory
