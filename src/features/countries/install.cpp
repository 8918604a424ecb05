#include "features/countries/install.h"

#include "contracts/game.h"
#include "features/countries/country_choice.h"
#include "features/countries/country_hub.h"
#include "features/countries/get_rewards.h"

namespace ember {

void installCountries(Game& game) {
    game.addScreen<CountryChoice>();
    game.addScreen<CountryHub>();
    game.addDialog<GetRewards>();
}

} // namespace ember
