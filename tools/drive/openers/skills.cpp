/*
 * Registers openers for the skill dialogs, both fed from index 1 of the `getskill` reply: the
 * whole list for choosing, its first entry alone for upgrading.
 */
#include "contracts/skills.h"

#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/config_data.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addSkillOpeners(Openers& openers) {
    openers["SkillSelect"] = [](Driver& driver) {
        const Value learned = driver.ask("getskill")[1];
        driver.kit().dialogs.showDialog(
            route::SkillSelect{.rows = learnedSkills(driver.game().tables, learned),
                               .current = driver.game().user.userSkill.front()});
    };
    openers["SkillUpgrade"] = [](Driver& driver) {
        const Value first = driver.ask("getskill")[1][0];
        // With nothing learnt, index 0 gives no map, and this stops before `from` reads it.
        if (!first.isMap()) throw Error("the player has learnt no skill");
        driver.kit().dialogs.showDialog(route::SkillUpgrade{LearnedSkill::from(first)});
    };
}

} // namespace drive
