#pragma once

#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"

/// What the commands of the campaign share.
namespace sandbox {

/// The map that the first argument names; it refuses one that is not open.
const Row& openMap(const Call& call);
const Row& vipRow(const Call& call);
/// `least` and each quality above it are ever less likely.
Piece rollDrop(Realm& realm, const Player& player, int mid, int least);

} // namespace sandbox
