#pragma once

#include "model/item_store.h"

namespace ember {

/// What diamonds were spent on, for the platform's report. `None` and `Gain` are not reported.
enum class SpendReason {
    None = 0,
    Gain = 1,
    Purchase = 2,
    ForgeCheap = 3,
    ForgeDear = 4,
    Pearl = 5,
    Mount = 6,
    Revive = 8,
    Heal = 9,
    Restock = 10,
    Stamina = 11,
    MoveHome = 12,
    Ransom = 14,
    QuickBattle = 16
};

/// Books what the server gave and took between two copies of the player information: the currencies into the
/// player record, the rewards into the item store. Its signals tell those who show them.
class Ledger {
public:
    /// Hears the currencies that pass through the store.
    Ledger(User& user, ItemStore& items);
    Ledger(const Ledger&) = delete;

    void addUserCoin(Amount coins);
    /// Asks for the player information anew once the level's bound is reached.
    void addUserExp(Amount experience);
    /// Enhancement stones, which the store keeps as an item.
    void addUserJinghua(Amount stones);
    /// Spends pass a negative amount.
    void addUserUg(Amount diamonds, SpendReason reason = SpendReason::None);
    /// Books rewards in their order, each with its toast unless told otherwise.
    void addItemArr(const std::vector<RewardItem>& rewards, bool showToasts = true);

    /// The player information is to be read from the server again.
    void loadUinfo() { outdated(); }

    /// Coins, diamonds or experience changed, by the item id of the currency.
    Signal<int> currencyChanged;
    /// Diamonds spent for a reason that is reported, with the negative amount.
    Signal<SpendReason, Amount> diamondsSpent;
    /// A reward booked with its toast on.
    Signal<const RewardItem&> rewardAnnounced;
    Signal<> outdated;
    /// The player information has been read anew into the player record.
    Signal<> uinfoRead;

private:
    void addCurrency(int itemid, Amount count);

    User& user_;
    ItemStore& items_;
    Lifetime lifetime_;
};

} // namespace ember
