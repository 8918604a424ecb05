#include "features/rankings/service.h"

#include "model/gates.h"

namespace ember {
namespace {

constexpr Gate worldBossGate{Gate::Measure::Level, 35, "人物等级35级开启世界BOSS"};

} // namespace

void RankingsService::showPlayerCard(Amount uid, std::string mode, std::optional<ClubMemberEntry> member) {
    // A refusal is toasted and leaves whatever card was shown last as it was.
    requestAlert<PlayerDetail>(
        {uid}, [this, uid, mode = std::move(mode), member = std::move(member)](const PlayerDetail& detail) {
            showDialog(route::PvpDetail{.uid = uid, .mode = mode, .detail = detail, .member = member});
        });
}

void RankingsService::openWorldBoss() {
    if (!game_.passes(worldBossGate)) return;
    requestAlert<MyBossInfo>({}, [this](const MyBossInfo& boss) { switchTo(route::WorldBoss{boss}); });
}

} // namespace ember
