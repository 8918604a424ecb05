#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The rounds of one team battle for the player's team: its fights, its byes, their details and replays.
class TeamResults final : public Dialog<route::GvgResult> {
public:
    explicit TeamResults(GameParts& game);

private:
    void onShow(const route::GvgResult& args) override;
    void drawFight(const Ui& row, int round, const GvgRoundEntry& fight);
    void drawBye(const Ui& row, int round);
    void openDetail(const GvgRoundEntry& fight, int round);
    void replay(Amount glogid);

    GameParts& game_;
    Amount team_ = 0;
    std::string teamName_;
};

/// One row a round: the fight of the player's team in it, or none for a bye.
std::vector<std::optional<GvgRoundEntry>> roundsOf(std::vector<GvgRoundEntry> fights);

} // namespace ember
