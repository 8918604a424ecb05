#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;
struct ChargeOffer;

/// The fixed price list of diamonds, under the player's VIP progress.
class ChargeDialog final : public Dialog<route::Charge> {
public:
    static constexpr std::size_t rowPanels = 7;

    explicit ChargeDialog(GameParts& game);

private:
    void onShow(const route::Charge&) override { redraw(); }
    void redraw();

    GameParts& game_;
};

/// Diamonds for an amount of at least 2000 yuan that the player types.
class ChargeLargeDialog final : public Dialog<route::ChargeLarge> {
public:
    static constexpr Amount least = 2000;

    explicit ChargeLargeDialog(GameParts& game);

private:
    void confirm();

    GameParts& game_;
};

/// The two month cards, each paying out daily for 30 days.
class MonthCardDialog final : public Dialog<route::VipMonthcard> {
public:
    explicit MonthCardDialog(GameParts& game);

private:
    void onShow(const route::VipMonthcard& args) override;

    GameParts& game_;
};

/// The amount typed, when it is digits alone and not too large to be paid; none otherwise.
std::optional<Amount> typedAmount(std::string_view text);
/// The offer of a free amount: 10 diamonds a yuan, without a product id.
ChargeOffer freeAmountOffer(const Lang& tr, int yuan);
/// The month cards of the device: Apple's own prices and products on an iPhone or iPad.
std::array<ChargeOffer, 2> monthCardOffers(bool onApple);

} // namespace ember
