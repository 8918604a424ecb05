/*
 * Translates loadouts to and from the server's comma-separated text, and picks the command that
 * stores each type.
 */
#include "features/skills/skills.h"

namespace ember {

std::string_view storingCommand(int loadoutType) {
    switch (loadoutType) {
    case monsterLoadout: return "setSkill";
    case arenaLoadout: return "setPvpSkill";
    default: return "setPvbSkill";
    }
}

std::string loadoutText(Loadout loadout, int job) {
    constexpr int plainAttacks = 11;
    // For job 2, an empty place is sent as 13.
    std::ranges::replace_if(loadout, std::not_fn(holdsSkill), plainAttacks + job);
    return join(loadout, ",");
}

Loadout storedLoadout(const Reply& reply) {
    const std::vector<Value> ids = split(need(reply, 1).text(), ',');
    Loadout loadout{};
    // Surplus ids are dropped, places without an id stay 0, and a negative id becomes 0.
    for (std::size_t place = 0; place < std::min(ids.size(), loadout.size()); ++place)
        loadout[place] = std::max(0, ids[place].integer());
    return loadout;
}

// Returns the button, so that it can be passed straight to onClick.
Node& reveal(const Ui& line, std::string_view button) {
    line.node("pnl_actions").setVisible(true);
    line.node(button).setVisible(true);
    return line.node(button);
}

} // namespace ember
