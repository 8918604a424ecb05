#include "features/skills/skills.h"

namespace ember {

Loadout& loadoutOf(User& user, int type) {
    if (type == monsterLoadout) return user.userSkill;
    return type == arenaLoadout ? user.userPvpSkill : user.userPvbSkill;
}

std::string loadoutText(Loadout loadout, int job) {
    constexpr int plainAttacks = 11;
    std::ranges::replace_if(loadout, std::not_fn(isSkill), plainAttacks + job);
    return join(loadout, ",");
}

Loadout storedLoadout(const Reply& reply) {
    const std::vector<Value> ids = split(reply[1].text(), ',');
    Loadout loadout{};
    for (std::size_t place = 0; place < std::min(ids.size(), loadout.size()); ++place)
        loadout[place] = std::max(0, ids[place].integer());
    return loadout;
}

Node& reveal(const Ui& line, std::string_view button) {
    line.node("pnl_actions").setVisible(true);
    line.node(button).setVisible(true);
    return line.node(button);
}

} // namespace ember
