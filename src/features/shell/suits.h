#pragma once

#include "contracts/game_parts.h"
#include "kit/component.h"

namespace ember {

/// The day's activations of the suit that the hero wears, and the offer to spend one before a boss fight.
class Suits final : public Component {
public:
    using OnResult = std::function<void(bool activated)>;

    explicit Suits(GameParts& game) : Component(game.kit), game_(game) {}

    void refreshSuitCondition();
    /// The number of the suit of which the hero wears all pieces. Asking refreshes the counters.
    std::optional<int> isSuitOn();
    /// `onResult` is not called when the player closes the offer, or has no activation left.
    void tryActiveSuit(const OnResult& onResult);

private:
    void activate(const OnResult& onResult);
    void offerPurchase(const OnResult& onResult);
    void sendActivation(bool bought, const OnResult& onResult);
    int allowance(std::string_view column) const;

    GameParts& game_;
};

} // namespace ember
