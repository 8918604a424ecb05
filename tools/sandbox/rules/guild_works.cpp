/*
 * Keeps a player's guild contribution and copies it into the membership record; addContribution
 * goes through contributionOf, so the ready-made figures are in place before anything is written.
 */
#include "sandbox/rules/guild_works.h"

#include "sandbox/wire.h"

namespace sandbox {

SANDBOX_FIELDS(Contribution, seeded, donate, score, totalscore, donated, bossDamage, bought, skills,
               cooldownEnd)

Contribution& contributionOf(Player& player) {
    Contribution& mine = stateOf<Contribution>(player);
    // The flag is set on the first call, so figures changed later are not overwritten by the
    // ready-made ones.
    if (std::exchange(mine.seeded, true)) return mine;
    if (player.account == "late") {
        mine.donate = 6000;
        mine.score = 3200;
        mine.totalscore = 9000;
        mine.donated = 60000;
        mine.bossDamage = 150000;
        mine.skills = {3, 0, 5, 1, 0, 0, 2, 0};
        mine.bought = {1, 0, 0, 2, 0, 0};
    }
    return mine;
}

void addContribution(Player& player, Json& membership) {
    const Contribution& mine = contributionOf(player);
    membership["donate"] = mine.donate;
    membership["score"] = mine.score;
    membership["totalscore"] = mine.totalscore;
    for (std::size_t i = 0; i < mine.bought.size(); ++i)
        membership["citem" + std::to_string(i + 1)] = mine.bought[i];
    // Skill numbers start at 1 and take the hundreds: the third skill at level 5 is written 305.
    for (std::size_t i = 0; i < mine.skills.size(); ++i)
        membership["cskill" + std::to_string(i + 1)] = 100 * static_cast<int>(i + 1) + mine.skills[i];
}

} // namespace sandbox
