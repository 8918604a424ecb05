/*
 * Registers mining with the game: MineOpening is provided as the MiningService, and the screens
 * and dialogs are added, each of which handles the route type it is built on.
 */
#include "features/mining/install.h"

#include "contracts/game.h"
#include "features/mining/dig_map.h"
#include "features/mining/gem_merge.h"
#include "features/mining/mining_auto.h"
#include "features/mining/opening.h"
#include "features/mining/small_mine.h"
#include "features/mining/tool_upgrade.h"

namespace ember {

void installMining(Game& game) {
    game.services.provide<MiningService, MineOpening>(game);
    game.addScreen<DigMap>();
    game.addScreen<SmallMineScreen>();
    game.addDialog<MiningAuto>();
    game.addDialog<MiningReward>();
    game.addDialog<ToolUpgrade>();
    game.addDialog<MiningMerge>();
    game.addDialog<MiningCompound>();
}

} // namespace ember
