/*
 * Adds the skill dialogs to the game by type; code such as SkillPvp then opens them through a
 * route, not directly.
 */
#include "features/skills/install.h"

#include "contracts/game.h"
#include "features/skills/arena_list.h"
#include "features/skills/overview.h"
#include "features/skills/slot_pick.h"
#include "features/skills/upgrade.h"

namespace ember {

void installSkills(Game& game) {
    game.addDialog<SkillNew>();
    game.addDialog<SkillPartner>();
    game.addDialog<SkillSelect>();
    game.addDialog<SkillPvp>();
    game.addDialog<SkillUpgrade>();
}

} // namespace ember
