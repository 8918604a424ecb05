#pragma once

#include "sandbox/realm.h"

/// Orders and what their payments credit, which the benefit activities count.
namespace sandbox {

/// What the player paid for, as the payment provider reported it.
struct Payment {
    /// Seconds since 1970, when the provider reported it.
    double moment = 0;
    int price = 0;
    Amount diamonds = 0;
};

/// The payment provider's word that an order was paid. It credits the order once: false for an order that
/// nobody opened and for one already paid, which change nothing.
bool settleOrder(Realm& realm, Amount code);
/// Mails each month card's share of every day from the last one mailed up to today, while the card runs.
void payMonthCards(const Realm& realm, Player& player);
/// What a payment is marked by when it is refused: the order is closed and credits nothing.
bool cancelOrder(Realm& realm, Amount code);

/// The player's payments, oldest first.
const std::vector<Payment>& paymentsOf(Player& player);
/// The diamonds charged from that moment on.
Amount chargedSince(Player& player, double moment);
/// 0 until the player's first payment.
int paygiftOf(Player& player);

/// The day of the world's clock that the moment falls on; days begin at 06:00 server time.
Amount dayOf(double moment);
/// When that day begins.
double dayBegins(Amount day);

} // namespace sandbox
