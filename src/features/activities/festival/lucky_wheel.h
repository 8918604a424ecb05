#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The lucky wheel: dumplings gather over time and turn it, or diamonds do, a few times a day.
class LuckyWheel final : public Dialog<route::Activity12> {
public:
    explicit LuckyWheel(GameParts& game);

    /// A wheel still turning stops where it would have stopped, and its turn is booked.
    void close() override;

private:
    /// A turn whose prize the server has given, until the wheel has stopped.
    struct Turn {
        bool withDiamonds = false;
        int itemid = 0;
        double target = 0;
    };

    void onShow(const route::Activity12& args) override;
    bool isOver() const;
    bool canTurn() const;
    void updateLabels();
    void updateCost();
    void collect();
    void turn();
    void askTurn(bool withDiamonds);
    void spin(Turn turn);
    /// Books the turn under way, once.
    void settle();

    GameParts& game_;
    route::Activity12 state_;
    /// Where the wheel stopped last; the next spin starts there.
    double lastTarget_ = 0;
    bool asking_ = false;
    std::optional<Turn> turning_;
};

} // namespace ember
