#include "features/home/install.h"

#include "features/home/home.h"
#include "features/home/more_detail.h"

namespace ember {

void installHome(Game& game) {
    game.home.provide<Home>(game);
    game.addScreen<HomeScreen>();
    game.addDialog<MoreDetail>();
}

} // namespace ember
