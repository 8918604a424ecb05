#include "features/countries/install.h"

#include "features/countries/get_rewards.h"

namespace ember {

void installCountries(Game& game) {
    game.addDialog<GetRewards>();
}

} // namespace ember
