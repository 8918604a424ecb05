#pragma once

#include <array>

#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The points exchange: three goods bought with activity points, each restocked a while after it runs out.
struct PointsExchange {
    static constexpr std::string_view name = "Activity5";
    static constexpr std::size_t slots = 3;

    struct Slot {
        Amount price = 0;
        int itemid = 0;
        Amount count = 0;
        Amount stock = 0;
        /// Below 0 on sale, above 0 the seconds until it is stocked again, 0 at that moment.
        double restock = -1;
    };
    Amount points = 0;
    double secondsLeft = 0;
    std::array<Slot, slots> goods;

    /// The reply to "Act5Info".
    static PointsExchange from(const Reply& reply);
};

} // namespace route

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
