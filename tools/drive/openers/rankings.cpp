#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/rank_entry.h"

namespace drive {

using namespace ember;

namespace {

/// The first of the computer players, whom every world has.
constexpr Amount firstComputerPlayer = 5000001;

} // namespace

void addRankingOpeners(Openers& openers) {
    openers["PvpDetail"] = [](Driver& driver) {
        const Reply detail = driver.ask("getPvpDetail", {firstComputerPlayer});
        driver.kit().dialogs.showDialog(
            route::PvpDetail{.uid = firstComputerPlayer, .detail = PlayerDetail::read(detail)});
    };
    // As the arena's ranking button opens it.
    openers["PvpRank"] = [](Driver& driver) {
        const auto ranking = RankingReply<"getPvprank">::read(driver.ask("getPvprank"));
        driver.kit().dialogs.showDialog(route::PvpRank{"pvp", ranking.entries});
    };
    openers["RankingUI"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::RankingUI{TopRankings::read(driver.ask("TopTop"))});
    };
    // As a hub would open it.
    openers["WorldBoss"] = [](Driver& driver) {
        driver.game().services.get<ChallengeService>().openWorldBoss();
    };
}

} // namespace drive
