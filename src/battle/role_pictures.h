#pragma once

#include <string>

/// Which sheet draws which picture index.
namespace ember::battle {

/// A picture index is this plus the key of its row.
constexpr int pictureBase = 10000;
/// The keys of the monsters and of the bosses; both ranges have gaps.
constexpr int firstMonsterKey = 1, lastMonsterKey = 106;
constexpr int firstBossKey = 501, lastBossKey = 543;

bool hasPicture(int picIndex);
/// The name of the body's animation: "10105", and for a rider "13003_q". Throws for an unknown picture.
std::string getAniIndex(int picIndex, int horse = 0);

/// 0 for a job of 0; throws for any other pair that is no hero.
int getHeroAniIndex(int job, int sex);
constexpr bool isHeroAniIndex(int picIndex) {
    return picIndex >= 13001 && picIndex <= 13006;
}
constexpr int getPartnerAniIndex(int job) {
    return 14000 + job;
}
constexpr bool hasWings(int horse) {
    return horse == 9 || horse == 10;
}

} // namespace ember::battle
