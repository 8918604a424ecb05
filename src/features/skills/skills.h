#pragma once

#include "contracts/game.h"
#include "contracts/skills.h"
#include "kit/view.h"
#include "model/skill_rows.h"

namespace ember {

/// The command that stores a loadout of that type.
std::string_view storingCommand(int loadoutType);
/// As it is sent: an empty place holds the job's plain attack.
std::string loadoutText(Loadout loadout, int job);
/// The ids of a stored loadout's reply, each in its place.
Loadout storedLoadout(const Reply& reply);

std::string skillPicture(const Value& skill);
/// Fills a line of a list from a row of `cfgSkill`. Returns whether the skill has opened.
bool drawSkillLine(const Game& game, const Ui& line, const Value& skill);
/// Shows a button of such a line.
Node& reveal(const Ui& line, std::string_view button);

} // namespace ember
