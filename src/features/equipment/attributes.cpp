#include "features/equipment/attributes.h"

#include <cmath>

#include "model/user_props.h"

namespace ember {
namespace {

Props auraOf(const Party& party) {
    const Partner fighting = party.roster.find(party.user.partnerid);
    return fighting ? fighting->soulAuraProps : Props();
}

Props bareMountAttributes(const User& user) {
    return user.userHorse ? horseProps(user.userHorse->horseep) : Props();
}

Props mountAtGrade(double grade, double level) {
    const double growth = (0.15 * grade * grade * grade + 3 * grade * grade + 20) / 400;
    const double defence = (level + 1) * (level + 1) * 7 / 20 * growth * 10 / 7;
    const double damage = (level + 7) * (level + 7) * 7 / 100 * 1.6 * growth * 10 / 7 + 10 * grade;
    return {{prop::maxHp, 4 * (level + 3) * (level + 3) * 7 / 10 * growth * 10 / 7 + 400 * grade},
            {prop::maxMp, 28 * (level + 1) * growth * 10 / 7},
            {prop::physicDef, defence},
            {prop::magicDef, defence},
            {prop::minPhysicDmg, damage},
            {prop::minMagicDmg, damage}};
}

/// A grade's gain is spread over its stars and the advance, each step bringing more than the one before.
double shareOfNextStep(const HorseRecord& mount) {
    constexpr int firstGradeWithStars = 3;
    if (mount.hlv < firstGradeWithStars) return 1;
    const double steps = mount.hlv - 1, star = mount.star, whole = 2 * steps * steps;
    return star < steps ? (2 * star + 1 + steps) / whole : 1 - star * (star + steps) / whole;
}

} // namespace

Props heroAttributes(const Party& party) {
    const User& user = party.user;
    return getPanelProps(party.tables, user.ulv,
                         {getBaseProps(user.ujob, user.ulv), user.userEquipProps,
                          user.onHorse != 0 ? bareMountAttributes(user) : Props(), auraOf(party)});
}

Props mountAttributes(const Party& party) {
    Props rates = party.user.userEquipProps;
    rates += auraOf(party);
    return enhanced(party.tables, bareMountAttributes(party.user), rates);
}

Props mountGains(const HorseRecord& mount, int heroLevel) {
    const Props now = mountAtGrade(mount.hlv, heroLevel);
    Props gains;
    for (const auto& [id, next] : mountAtGrade(mount.hlv + 1, heroLevel))
        gains.set(id, std::round(std::floor(next - now[id]) * shareOfNextStep(mount)));
    gains.set(prop::maxPhysicDmg, gains[prop::minPhysicDmg]);
    gains.set(prop::maxMagicDmg, gains[prop::minMagicDmg]);
    return gains;
}

} // namespace ember
