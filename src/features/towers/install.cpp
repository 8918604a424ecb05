/*
 * Registers the towers' service, screens and dialogs with the game in one call.
 */
#include "features/towers/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/towers/dark_revenge.h"
#include "features/towers/dark_tower.h"
#include "features/towers/dialog_buy.h"
#include "features/towers/sky_tower.h"
#include "kit/kit.h"

namespace ember {
namespace {

class Towers final : public TowerService {
public:
    explicit Towers(Game& game) : game_(game) {}

    // Looks up the Sky Tower's screen at each call and lets it fetch its own progress.
    void getTowerInfo() override { game_.kit.screens.get<SkyTowerScreen>().getTowerInfo(); }

private:
    Game& game_;
};

} // namespace

void installTowers(Game& game) {
    game.services.provide<TowerService, Towers>(game);
    game.addScreen<DarkTowerScreen>();
    game.addScreen<SkyTowerScreen>();
    game.addDialog<DarkRevenge>();
    game.addDialog<DialogBuy>();
}

} // namespace ember
