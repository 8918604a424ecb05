#pragma once

#include "battle/battle_type.h"
#include "core/value.h"
#include "engine/base/lifetime.h"

namespace ember {

class GameParts;
class Node;

namespace territory {

/// Plays the fight of a war-log entry over the dialog that asked: the dialog hides while it plays and shows
/// again when the fight ends, however it ends. A refused replay leaves the dialog as it was.
void playThroneReplay(GameParts& game, const Owner& owner, Node& dialog, battle::BattleType type,
                      Amount logid);

} // namespace territory
} // namespace ember
