/*
 * Calls the install function of each feature, in a fixed order and at two levels. Application
 * installs the client's features during start-up, once the scene is prepared, and the game's
 * features each time the client reports a new game. Login and advice have a part at both levels,
 * while chat is installed for the client alone.
 */
#include "app/features.h"

#include "features/activities/install.h"
#include "features/advice/install.h"
#include "features/arena/install.h"
#include "features/bag/install.h"
#include "features/campaign/install.h"
#include "features/chat/install.h"
#include "features/countries/install.h"
#include "features/equipment/install.h"
#include "features/fight/install.h"
#include "features/friends/install.h"
#include "features/furnace/install.h"
#include "features/guild/install.h"
#include "features/help/install.h"
#include "features/home/install.h"
#include "features/login/install.h"
#include "features/mail/install.h"
#include "features/mining/install.h"
#include "features/partner_war/install.h"
#include "features/partners/install.h"
#include "features/profile/install.h"
#include "features/rankings/install.h"
#include "features/shell/install.h"
#include "features/skills/install.h"
#include "features/suits/install.h"
#include "features/territory/install.h"
#include "features/towers/install.h"
#include "features/trial/install.h"
#include "features/tutorials/install.h"
#include "features/upgrades/install.h"

namespace ember {

// Application asks the client's services for LoginService soon after this returns, so it has to be
// provided by then.
void installFeatures(Client& client) {
    installLogin(client);
    installAdvice(client);
    installChat(client);
}

// Host calls look up ShellService and HomeService in a running game without checking for them, so
// both have to be in place before such a call arrives.
void installFeatures(Game& game) {
    installLogin(game);
    installShell(game);
    installSkills(game);
    installCampaign(game);
    installTrial(game);
    installPartners(game);
    installBag(game);
    installUpgrades(game);
    installFurnace(game);
    installFight(game);
    installPartnerWar(game);
    installSuits(game);
    installEquipment(game);
    installHome(game);
    installAdvice(game);
    installProfile(game);
    installTerritory(game);
    installMail(game);
    installGuild(game);
    installFriends(game);
    installArena(game);
    installMining(game);
    installHelp(game);
    installCountries(game);
    installTowers(game);
    installRankings(game);
    installActivities(game);
    installTutorials(game);
}

} // namespace ember
