/*
 * Adds signed changes to the currencies of the player record and signals after each one. Stones
 * and rewards go to the item store instead; when a reward turns out to be a currency, the store
 * signals back and the handler connected here books it.
 */
#include "model/ledger.h"

namespace ember {
namespace {

/// However often the server's largest amounts are added, the total cannot overflow.
void addTo(Amount& total, Amount change) {
    total = toWhole(static_cast<double>(total) + static_cast<double>(change));
}

} // namespace

Ledger::Ledger(User& user, ItemStore& items) : user_(user), items_(items) {
    items.currencyGained.connect(lifetime_, [this](int itemid, Amount count) { addCurrency(itemid, count); });
}

void Ledger::addCurrency(int itemid, Amount count) {
    // `Gain` keeps diamonds that came as a reward out of `diamondsSpent`; any other id is ignored.
    if (itemid == item::coins) addUserCoin(count);
    if (itemid == item::diamonds) addUserUg(count, SpendReason::Gain);
    if (itemid == item::experience) addUserExp(count);
}

void Ledger::addUserCoin(Amount coins) {
    addTo(user_.ucoin, coins);
    currencyChanged(item::coins);
}

void Ledger::addUserExp(Amount experience) {
    addTo(user_.uexp, experience);
    currencyChanged(item::experience);
    // The level is not raised here, so each further gain asks again until the record holds a
    // higher bound.
    if (user_.uexp >= user_.ulvExpMax) loadUinfo();
}

void Ledger::addUserJinghua(Amount stones) {
    items_.addItem(item::stones, stones);
}

void Ledger::addUserUg(Amount diamonds, SpendReason reason) {
    addTo(user_.ug, diamonds);
    currencyChanged(item::diamonds);
    if (reason != SpendReason::None && reason != SpendReason::Gain) diamondsSpent(reason, diamonds);
}

void Ledger::addItemArr(const std::vector<RewardItem>& rewards, bool showToasts) {
    for (const RewardItem& reward : rewards) {
        // Stored before it is announced, so listeners find it already booked.
        items_.addItem(reward);
        if (showToasts) rewardAnnounced(reward);
    }
}

} // namespace ember
