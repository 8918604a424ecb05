/*
 * Builds the fighters for both sides of a fight. Heroes and partners take their stats from the
 * player's data through `totalStats`, while monsters and bosses get theirs from a level and a
 * combat power in `monsterStats`. `partyOf` and `mapMonsters` assemble whole sides from these
 * single fighters.
 */
#include <algorithm>
#include <cmath>
#include <sstream>

#include "sandbox/fight.h"

namespace sandbox {
namespace {

constexpr int firstHeroPicture = 13001, firstPartnerPicture = 14001;
constexpr int levelsPerSlot = 5;
constexpr int bossSkillFamilies = 5;
constexpr double bossCalm = 100;

/// What a point of combat power gives a monster.
constexpr double lifePerPower = 0.32, damagePerPower = 0.095, defencePerPower = 0.012;
/// A map's pack, all told, is this share of the map's boss.
constexpr double packShare = 0.55;

Amount wholeStat(const Stats& stats, int id) {
    return stats.contains(id) ? std::llround(stats.at(id)) : 0;
}

// Drops numbers of 100 and below and keeps the order, which is the order in which the skills are
// tried.
std::vector<int> skillsAmong(const std::vector<int>& slots) {
    std::vector<int> skills;
    std::ranges::copy_if(slots, std::back_inserter(skills), [](int id) { return id > 100; });
    return skills;
}

// A power of 1000 gives 320 life, 80.75 to 109.25 damage and a defence of 12. No mana is set, so a
// monster can use only skills that cost none.
Stats monsterStats(int level, double combatPower) {
    const double damage = damagePerPower * combatPower, defence = defencePerPower * combatPower;
    // Grows with the level just as the hurdle for crit and dodge does, so against equals the
    // chances stay near 6 and 5 percent at any level.
    const double knack = 0.12 * (level + 2) * (level + 2);
    return {{stat::life, std::max(lifePerPower * combatPower, 1.0)},
            {stat::minPhysical, 0.85 * damage},
            {stat::maxPhysical, 1.15 * damage},
            {stat::minMagic, 0.85 * damage},
            {stat::maxMagic, 1.15 * damage},
            {stat::physicalDef, defence},
            {stat::magicDef, defence},
            {stat::crit, knack},
            {stat::dodge, knack}};
}

std::vector<int> picturesOf(const Row& map) {
    std::vector<int> pictures;
    std::istringstream joined(map.text("monsters"));
    // `ignore` skips the one character between two numbers; reading ends at the first thing that
    // is no number.
    for (int picture = 0; joined >> picture; joined.ignore()) pictures.push_back(picture);
    return pictures;
}

} // namespace

Amount Fighter::maxLife() const {
    // At least 1, because `lifeShare` divides by it.
    return std::max<Amount>(wholeStat(stats, stat::life), 1);
}

Amount Fighter::maxMana() const {
    return wholeStat(stats, stat::mana);
}

Fighter heroFighter(const Realm& realm, const Player& player, const Loadout& loadout) {
    // One slot opens every five levels, up to the size of the loadout: level 12 opens two.
    const auto openSlots = std::min<std::ptrdiff_t>(player.ulv / levelsPerSlot, std::ssize(loadout));
    return {.name = player.uname,
            .picindex = firstHeroPicture + 2 * (player.ujob - 1) + (player.sex == 1 ? 0 : 1),
            .job = player.ujob,
            .sex = player.sex,
            .lv = player.ulv,
            .horse = player.horse.ridden,
            .stats = totalStats(realm, player, 0),
            .skills = skillsAmong({loadout.begin(), loadout.begin() + openSlots})};
}

Fighter partnerFighter(const Realm& realm, const Player& player, Amount partnerid) {
    const Partner& partner = partnerOf(player, partnerid);
    return {.name = partner.name,
            .picindex = firstPartnerPicture + partner.mainp - 1,
            .job = partner.mainp,
            .sex = 2,
            .lv = player.ulv,
            .stats = totalStats(realm, player, partnerid),
            .skills = skillsAmong(partner.skills)};
}

Side partyOf(const Realm& realm, const Player& player, const Loadout& loadout) {
    Side party{heroFighter(realm, player, loadout)};
    if (player.partnerid != 0) party.push_back(partnerFighter(realm, player, player.partnerid));
    return party;
}

Fighter monster(const Realm& realm, int picindex, int level, double combatPower) {
    return {.name = realm.tables.row("cfg_monster", "picindex", picindex).text("name"),
            .picindex = picindex,
            .lv = level,
            .stats = monsterStats(level, combatPower)};
}

// Skills follow from the picture: 13 yields 401 from level 5 and also 101 from level 10. The step
// of 2 within five families keeps the two apart.
Fighter boss(const Row& row, int level, double combatPower) {
    const int picindex = row.integer("picindex");
    Fighter fighter{.name = row.text("name"),
                    .picindex = picindex,
                    .lv = level,
                    .isBoss = true,
                    .stats = monsterStats(level, combatPower)};
    // With `chanceOf`, a calm of 100 resists half of the bad buffs.
    fighter.stats[stat::calm] = bossCalm;
    // A figure always knows the same skills: none while it is young, then one, then two.
    for (int known = 0; known < std::min(level / levelsPerSlot, 2); ++known)
        fighter.skills.push_back(100 * ((picindex + 2 * known) % bossSkillFamilies + 1) + 1);
    return fighter;
}

Fighter campaignBoss(const Realm& realm, int mid) {
    const Row& row = realm.tables.row("cfg_boss", "mid", mid);
    return boss(row, row.integer("lv"), row.number("zhanli"));
}

Side mapMonsters(const Realm& realm, Dice& dice, int mid) {
    constexpr int firstMapOfThrees = 5;
    const int count = mid < firstMapOfThrees ? dice.between(1, 2) : dice.between(2, 3);
    // The pack shares one budget however many come: a boss of 2000 leaves 1100, so two get 550
    // each and three about 367.
    const double packPower = packShare * realm.tables.row("cfg_boss", "mid", mid).number("zhanli");
    const auto pictures = picturesOf(realm.tables.row("cfg_map", "mid", mid));
    Side pack;
    for (int place = 0; place < count; ++place) {
        // The map's number serves as the monsters' level, and the same picture may be drawn more
        // than once.
        Fighter& each = pack.emplace_back(monster(realm, dice.pick(pictures), mid, packPower / count));
        // Small fry last a little longer than their bite deserves, so that a fight is worth watching.
        each.stats[stat::life] *= 1.5;
    }
    return pack;
}

} // namespace sandbox
