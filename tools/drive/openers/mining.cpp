/*
 * Registers the openers of the mine map, the small mine and the mining dialogs. Three of them
 * share one query for the gem information, sent afresh at each opening.
 */
#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/mining/mining_auto.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addMiningOpeners(Openers& openers) {
    // Captures nothing, so the openers can keep their own copies after this function has returned.
    const auto mine = [](Driver& driver) { return GemInfo::read(driver.ask("getGemInfo")); };
    openers["MineMap"] = [mine](Driver& driver) {
        // Fills the user's mine information once, before the map is shown, and keeps what is
        // already there. The right side of the assignment is evaluated first, so the game is
        // looked up again after the reply has come.
        if (driver.game().user.mineInfo.isAbsent())
            driver.game().user.mineInfo = driver.ask("getGemInfo2")[1];
        driver.kit().screens.switchTo(route::MineMap{mine(driver)});
    };
    openers["MiningAuto"] = [mine](Driver& driver) {
        driver.kit().dialogs.showDialog(route::MiningAuto{mine(driver)});
    };
    openers["MiningToolUpgrade"] = [mine](Driver& driver) {
        driver.kit().dialogs.showDialog(route::MiningToolUpgrade{.level = mine(driver).state.autolv});
    };
    openers["MiningReward"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::MiningReward{1, 34});
    };
    openers["MiningUI"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::MiningUI{SmallMine::read(driver.ask("getMineInfo"))});
    };
}

} // namespace drive
