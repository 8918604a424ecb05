/*
 * Registers the three screens and three dialogs of the guild wars by type in a single call, so
 * that the caller needs none of their headers.
 */
#include "features/guild/wars/install.h"

#include "contracts/game.h"
#include "features/guild/wars/championship.h"
#include "features/guild/wars/cross_arena.h"
#include "features/guild/wars/fight_detail.h"
#include "features/guild/wars/team_results.h"
#include "features/guild/wars/team_roster.h"
#include "features/guild/wars/team_signup.h"

namespace ember {

void installGuildWars(Game& game) {
    game.addScreen<TeamSignUp>();
    game.addScreen<TeamRoster>();
    game.addScreen<CrossArenaScreen>();
    game.addDialog<TeamResults>();
    game.addDialog<FightDetailDialog>();
    game.addDialog<Championship>();
}

} // namespace ember
