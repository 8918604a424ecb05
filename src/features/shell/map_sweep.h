#pragma once

#include "battle/fight_result.h"
#include "contracts/game_parts.h"
#include "kit/component.h"

namespace ember {

/// Sweeping a beaten boss from the old map screen: with a sweep that is left, a bought one, or a ticket.
class MapSweep final : public Component {
public:
    explicit MapSweep(GameParts& game) : Component(game.kit), game_(game) {}

    void start(int map);

    /// The sweeps left have changed.
    Signal<> countChanged;

private:
    void offerPurchase(int map);
    void buyMopNum(int map);
    void useTicket(int map);
    void sweep(int map);
    Runs describe(const battle::Prize& prize) const;

    GameParts& game_;
};

} // namespace ember
