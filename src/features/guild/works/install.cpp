/*
 * Makes the guild's works reachable from the rest of the game, by putting WorksOpening behind the
 * GuildWorksService contract and registering the dialogs that routes lead to.
 */
#include "features/guild/works/install.h"

#include "contracts/game.h"
#include "features/guild/works/blessings.h"
#include "features/guild/works/buildings.h"
#include "features/guild/works/caravans.h"
#include "features/guild/works/opening.h"
#include "features/guild/works/shop.h"
#include "features/guild/works/skills.h"
#include "features/guild/works/worship.h"

namespace ember {

void installGuildWorks(Game& game) {
    game.services.provide<GuildWorksService, WorksOpening>(game);
    game.addDialog<ClubStatues>();
    game.addDialog<ClubDonate>();
    game.addDialog<ClubDonateRank>();
    game.addDialog<ClubSkill>();
    game.addDialog<ClubSkillYesNo>();
    game.addDialog<ClubShop>();
    game.addDialog<ClubBoss>();
    game.addDialog<ClubWorship>();
    game.addDialog<ClubHelp>();
    game.addDialog<ClubHelpLog>();
    // The escort dialog shows the next two by their routes, so the three are to be registered
    // together.
    game.addDialog<ClubEscort>();
    game.addDialog<ClubAttack>();
    game.addDialog<ClubAttackHistory>();
}

} // namespace ember
