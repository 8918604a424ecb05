/*
 * Turns the server's replies about the team battle into typed values, where the result code
 * decides which reply fields are read and what they mean.
 */
#include "features/guild/wars/commands.h"

namespace ember::wars {

GvgMemberEntry GvgMemberEntry::from(const Value& entry) {
    const Value& skill = entry["skill"];
    // An absent skill field stays distinct from an empty text: the first gives no value, the
    // second an empty string.
    return {.uid = entry["uid"].whole(),
            .uname = entry["uname"].text(),
            .ujob = entry["ujob"].integer(),
            .sex = entry["sex"].integer(),
            .zhanli = entry["zhanli"].whole(),
            .skill = skill.isAbsent() ? std::nullopt : std::optional(skill.text())};
}

MyTeamBattle MyTeamBattle::read(const Reply& reply) {
    // The cast fits because accepts admits only results 0 to 4, which are exactly the values of
    // TeamState.
    MyTeamBattle mine{.state = static_cast<TeamState>(reply.result())};
    // [3] is the team in a team, and may be the champions' prize otherwise.
    if (const auto prize = reply[2].strictNumber(); prize && *prize > 2) mine.prize = reply[2].key();
    switch (mine.state) {
    case TeamState::Fighting: mine.text = need(reply, 1).text(); break;
    case TeamState::Leading:
    case TeamState::Member:
        mine.members = need(reply, 1).listOf<GvgMemberEntry>();
        mine.leader = need(reply, 2)["uid"].whole();
        mine.time = need(reply, 3).whole();
        break;
    case TeamState::SignedUp:
    case TeamState::Free: mine.time = need(reply, 1).whole(); break;
    }
    return mine;
}

} // namespace ember::wars
