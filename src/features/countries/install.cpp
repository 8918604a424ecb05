#include "features/countries/install.h"

#include "contracts/game.h"
#include "features/countries/get_rewards.h"

namespace ember {

void installCountries(Game& game) {
    game.addDialog<GetRewards>();
}

} // namespace ember
