#pragma once

#include "core/text.h"
#include "engine/layout/ui.h"
#include "engine/widgets/list_view.h"

namespace ember {

/// The dialog that lists skills, and the line that shows one of them with the buttons that each list needs.
constexpr const char* skillListLayout = "res/ui/skill_new.json";
constexpr const char* skillLineLayout = "res/ui/skill_item.json";

std::string skillPicture(const Value& skill);
/// Fills a line from a row of `cfgSkill`: a skill above the player's level shows its lock and when it opens.
/// Returns whether it has opened.
bool drawSkillLine(const Lang& tr, int playerLevel, const Ui& line, const Value& skill);
/// Lines without buttons, for skills that are only to be read about.
void listSkills(ListView& list, const Lang& tr, int playerLevel, Value::List skills);

} // namespace ember
