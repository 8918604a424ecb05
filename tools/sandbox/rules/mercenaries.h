#pragma once

#include "sandbox/rules/marches.h"

/// The war state of a player's units in the territory: their health, their timed revivals and heals, and the
/// mercenaries recruited but not hired.
namespace sandbox {

constexpr Amount wholeHealth = 10000;

/// A unit (the hero by the player's id, or a partner) that is hurt, dead, or being healed or revived. Units
/// without an entry are whole.
struct Wounds {
    Amount id = 0;
    Amount temphp = wholeHealth;
    int isalive = 1;
    /// When a timed revival or heal ends; 0 for none.
    double reviveAt = 0, healAt = 0;
};
SANDBOX_FIELDS(Wounds, id, temphp, isalive, reviveAt, healAt)

struct Recruit {
    Amount partnerid = 0;
    int mainp = 1;
    std::string name;
    int quality = 1;
    int loyalty = 60;
};
SANDBOX_FIELDS(Recruit, partnerid, mainp, name, quality, loyalty)

struct Camp {
    static constexpr const char* key = "throne-mercenaries";
    std::vector<Wounds> wounds;
    std::vector<Recruit> recruits;
    bool freeRecruitTaken = false;
};
SANDBOX_FIELDS(Camp, wounds, recruits, freeRecruitTaken)

/// The player's camp, with the revivals and heals that have ended by now taken in.
Camp& campOf(Realm& realm, Player& player);
/// The unit's wounds; a new, whole entry for one that has none.
Wounds& woundsOf(Camp& camp, Amount id);
/// A fight leaves a unit at that health; at 0 it is dead.
void hurt(Realm& realm, Player& player, Amount id, Amount temphp);

/// The unit's record as the roster and the march read it: health, timers and where it is. It carries no
/// `uid`.
Json unitRecord(Realm& realm, Player& player, Amount id);

} // namespace sandbox
