/*
 * Registers the guild loader as the guild service, then installs the home, the wars and the works,
 * each with the same game.
 */
#include "features/guild/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/guild/home/install.h"
#include "features/guild/loader.h"
#include "features/guild/wars/install.h"
#include "features/guild/works/install.h"

namespace ember {

void installGuild(Game& game) {
    game.services.provide<GuildService, GuildLoader>(game);
    installGuildHome(game);
    installGuildWars(game);
    installGuildWorks(game);
}

} // namespace ember
