#pragma once

#include <array>

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The points exchange, with a countdown for each good that is being restocked.
class PointsExchangeDialog final : public Dialog<route::PointsExchange> {
public:
    explicit PointsExchangeDialog(GameParts& game);

private:
    void onShow(const route::PointsExchange& exchange) override;
    void draw();
    void drawSlot(std::size_t slot);
    void askAgain();
    void buy(std::size_t slot);
    void tick();

    GameParts& game_;
    route::PointsExchange exchange_;
    /// Once a fresh state still says that a good restocks now, its countdown stays at 0 and nothing more is
    /// asked until the dialog opens again.
    bool asked_ = false, holdsAtZero_ = false;
};

} // namespace ember
