#pragma once

#include "contracts/campaign.h"
#include "features/campaign/offer.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Sweeps a beaten boss for a free use, a ticket or diamonds, and stays open for the next sweep.
class SweepBoss final : public Dialog<route::SweepBoss> {
public:
    explicit SweepBoss(GameParts& game);

private:
    void onShow(const route::SweepBoss& args) override;
    void loadInfo();
    void acceptOffer();
    void buyMopNum();
    void useTicket();
    void sweep(const route::SweepBoss& target, bool wasBought);

    GameParts& game_;
    route::SweepBoss shown_;
    Offer offer_;
};

} // namespace ember
