#pragma once

#include "sandbox/realm.h"

/// These turn a fresh player into the one of the account "mid" or "late".
namespace sandbox {

void makeMid(Realm& realm, Player& player);
void makeLate(Realm& realm, Player& player);

/// A computer player of the seeded population: a hero of that job, sex and level, in gear of the level,
/// quality and enhancement given.
struct Computer {
    std::string uname;
    int job = 1, sex = 1, level = 1, vip = 0;
    int gearLevel = 1, gearStar = 0, gearUplv = 0;
};
void makeComputer(Realm& realm, Player& player, const Computer& computer);

} // namespace sandbox
