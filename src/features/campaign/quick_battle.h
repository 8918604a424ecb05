#pragma once

#include "contracts/campaign.h"
#include "features/campaign/elite_sweep.h"
#include "features/campaign/offer.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Offers two hours of idle fights at once, or the sweep of the elite dungeon.
class QuickBattle final : public Dialog<route::QuickBattle> {
public:
    explicit QuickBattle(GameParts& game);

private:
    struct Forecast;

    void onShow(const route::QuickBattle& args) override;
    void drawIdle();
    void drawForecast(const Forecast& forecast);
    void drawElite(const EliteRecord& record);
    void acceptOffer();
    void useTicket();
    void quickbt();
    void explainRefusal(const Reply& reply);

    GameParts& game_;
    EliteSweep elite_;
    bool isElite_ = false;
    Offer offer_;
};

} // namespace ember
