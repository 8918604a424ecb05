#include "features/guild/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/guild/loader.h"
#include "features/guild/works/install.h"

namespace ember {

void installGuild(Game& game) {
    game.services.provide<GuildService, GuildLoader>(game);
    installGuildWorks(game);
}

} // namespace ember
