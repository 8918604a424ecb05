/*
 * Registers the two home screens, the building site and the overview, with the game.
 */
#include "features/territory/homes/install.h"

#include "contracts/game.h"
#include "features/territory/homes/home_site.h"
#include "features/territory/homes/overview.h"

namespace ember::territory {

void installHomes(Game& game) {
    game.addScreen<HomeSite>();
    game.addScreen<Overview>();
}

} // namespace ember::territory
