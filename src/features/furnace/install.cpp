/*
 * Puts the furnace into the game: its screen, its four dialogs and a service through which other
 * features learn whether the guided smelt is done.
 */
#include "features/furnace/install.h"

#include "contracts/game.h"
#include "features/furnace/exchange.h"
#include "features/furnace/forging.h"
#include "features/furnace/furnace_screen.h"
#include "features/furnace/offer_card.h"
#include "kit/kit.h"

namespace ember {
namespace {

class Furnace final : public FurnaceService {
public:
    explicit Furnace(ScreenManager& screens) : screens_(screens) {}

    bool isGuidedSmeltDone() const override {
        // The screen may not be found; that counts as not done. The answer comes from the screen
        // itself, so no second flag has to be kept in step.
        const FurnaceScreen* screen = screens_.find<FurnaceScreen>();
        return screen && screen->isGuidedSmeltDone();
    }

private:
    ScreenManager& screens_;
};

} // namespace

void installFurnace(Game& game) {
    game.services.provide<FurnaceService, Furnace>(game.kit.screens);
    game.addScreen<FurnaceScreen>();
    game.addDialog<ForgingDialog>();
    game.addDialog<MaterialRequests>();
    game.addDialog<ExchangeRecord>();
    game.addDialog<ForgeOfferCard>();
}

} // namespace ember
