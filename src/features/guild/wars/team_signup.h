#pragma once

#include "contracts/guild.h"
#include "features/guild/wars/team_state.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The team battle's sign-up: joining the list, leaving it, founding a team, and the time to the next match.
class TeamSignUp final : public Screen<route::GvgUI> {
public:
    explicit TeamSignUp(GameParts& game);

private:
    void onShow(const route::GvgUI&) override;
    void take(const wars::MyTeamBattle& mine);
    void showPrize(ServerKey item);
    void showPanels();
    void tick();
    void showTime();
    /// Whether an action may go on now: no match is fought, and the state is known.
    bool mayAct();

    void join();
    void cancel();
    void found();

    GameParts& game_;
    wars::TeamBattleState& state_;
};

} // namespace ember
