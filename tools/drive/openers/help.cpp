#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/help/idle_intro.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addHelpOpeners(Openers& openers) {
    openers["HelpDialog"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::HelpDialog{"helpMain"});
    };
    // The boss hint, as a player who has not yet seen it gets it after a lost boss fight.
    openers["Guide"] = [](Driver& driver) {
        driver.game().user.guide["boss"] = 0;
        driver.kit().dialogs.showDialog(route::Guide{"boss"});
    };
    // The introduction in the shared notice, which has no route of its own.
    openers["NewGuideNotice"] = [](Driver& driver) { showIdleIntroduction(driver.kit()); };
}

} // namespace drive
