#include "features/territory/homes/install.h"

#include "features/territory/homes/home_site.h"

namespace ember::territory {

void installHomes(Game& game) {
    game.addScreen<HomeSite>();
}

} // namespace ember::territory
