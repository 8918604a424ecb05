#pragma once

#include "contracts/skills.h"
#include "kit/skill_lines.h"
#include "kit/view.h"
#include "model/skill_rows.h"

namespace ember {

/// The command that stores a loadout of that type.
std::string_view storingCommand(int loadoutType);
/// As it is sent: an empty place holds the job's plain attack.
std::string loadoutText(Loadout loadout, int job);
/// The ids of a stored loadout's reply, each in its place.
Loadout storedLoadout(const Reply& reply);

/// Shows a button of such a line.
Node& reveal(const Ui& line, std::string_view button);

} // namespace ember
