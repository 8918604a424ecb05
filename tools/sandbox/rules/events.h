#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// What the data file says of the seven-day event, the daily activeness and the points exchange.
struct EventRules {
    static constexpr const char* key = "eventRules";

    /// Rewards are texts "item|count,..."; a piece is item 6 with its template as the count.
    struct Day {
        std::string welcome, charge, level, halfPrice;
        Amount cost = 0, pay = 0;
        int lv = 1;
    };
    struct Task {
        std::string key;
        int every = 1, max = 1;
        /// Each success of one of these counts one completion.
        std::vector<std::string> commands;
        /// Listed only for a member of a guild.
        bool guild = false;
    };
    struct Chest {
        int points = 0;
        std::string gift;
    };
    struct Goods {
        int itemid = 0;
        Amount count = 1;
        int stock = 1;
    };
    std::vector<Day> sevenDays;
    std::vector<Task> activeness;
    std::vector<Chest> chests;
    Amount exchangePointsPerChest = 0, exchangeStartPoints = 0;
    std::vector<Goods> exchange;
    std::vector<Amount> exchangePrices;
    double restockSeconds = 7200;
};
SANDBOX_FIELDS(EventRules::Day, welcome, charge, level, halfPrice, cost, pay, lv)
SANDBOX_FIELDS(EventRules::Task, key, every, max, commands, guild)
SANDBOX_FIELDS(EventRules::Chest, points, gift)
SANDBOX_FIELDS(EventRules::Goods, itemid, count, stock)
SANDBOX_FIELDS(EventRules, sevenDays, activeness, chests, exchangePointsPerChest, exchangeStartPoints,
               exchange, exchangePrices, restockSeconds)

/// Reads the data file among the resources, once for a world.
void seedEvents(Realm& realm, const std::string& resourceFolder);

inline const EventRules& eventRules(Realm& realm) {
    return stateOf<EventRules>(realm.world);
}

/// The points of the exchange that the player holds; a player first seen gets the data file's start.
Amount& exchangePoints(Realm& realm, Player& player);

} // namespace sandbox
