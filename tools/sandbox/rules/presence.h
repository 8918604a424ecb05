#pragma once

#include "sandbox/realm.h"

namespace sandbox {

/// A player who sends a command is online at that moment.
void seePlayer(const Realm& realm, Player& player);
/// A computer player stays away for as long as its data says.
void setAway(Player& player, double seconds);
/// Seconds since the player was last online; a player never seen has been away since 1970.
double secondsAway(const Realm& realm, Player& player);

} // namespace sandbox
