#pragma once

#include "contracts/contract.h"
#include "features/guild/wars/commands.h"

namespace ember::wars {

/// What the team battle's sign-up knows, which the team's roster reads. Found as a service, so that both
/// screens hold the same.
struct TeamBattleState : Service {
    /// The last state; `fighting` until the first reply.
    TeamState ret = TeamState::Fighting;
    /// Seconds to the next match.
    Amount time = 0;
    std::optional<std::vector<GvgMemberEntry>> myMembers;
    /// The leader of the team, when in one.
    std::optional<Amount> myTeam;

    void takeTeam(const std::optional<std::vector<GvgMemberEntry>>& members, Amount leader) {
        myMembers = members;
        myTeam = leader;
    }
    void forgetTeam() {
        myMembers.reset();
        myTeam.reset();
    }
};

} // namespace ember::wars
