#pragma once

#include "core/command.h"

/// Two replies to battle commands, as examples of the format and for playing without a server.
namespace ember::battle {

/// The single form: three heroes draw against three monsters.
Reply cannedBossFight();
/// The multi form: two won fights, the second begun with the wounds of the first.
Reply cannedTrial();

} // namespace ember::battle
