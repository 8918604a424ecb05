#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// What the data file says of the growth tasks and the equipment shop.
struct ActivityRules {
    static constexpr const char* key = "activityRules";

    /// A reward as the task lists show it: an item and its count, or a piece of that template and quality.
    struct Reward {
        int itemid = 0;
        Amount count = 0;
        int ceid = 0, star = 0;
    };
    /// A step of the main task: done once `measure` ("bosses", "level", "worn", "shopBuys") reaches `goal`.
    struct MainStep {
        int type = 2;
        std::string name;
        std::string measure;
        Amount goal = 1;
        std::vector<Reward> gift;
    };
    /// A daily task: done once the day's count of `counter` reaches `goal`.
    struct Daily {
        int gid = 0;
        std::string name;
        std::string counter;
        int goal = 1;
        std::vector<Reward> gift;
    };
    std::vector<MainStep> main;
    std::vector<Daily> daily;
    /// The login reward of each day of a run of 30, in turn.
    std::vector<Reward> login;

    // The shop
    int goodsShown = 9;
    /// Items that the shop sells besides pieces: id, count, price in coins.
    std::vector<std::array<Amount, 3>> items;
    /// Diamonds for a piece, by quality.
    std::vector<Amount> piecePrices{20, 40, 80, 160, 320};
};
SANDBOX_FIELDS(ActivityRules::Reward, itemid, count, ceid, star)
SANDBOX_FIELDS(ActivityRules::MainStep, type, name, measure, goal, gift)
SANDBOX_FIELDS(ActivityRules::Daily, gid, name, counter, goal, gift)
SANDBOX_FIELDS(ActivityRules, main, daily, login, goodsShown, items, piecePrices)

/// Reads the data file among the resources, once for a world.
void seedActivities(Realm& realm, const std::string& resourceFolder);

inline const ActivityRules& activityRules(Realm& realm) {
    return stateOf<ActivityRules>(realm.world);
}

} // namespace sandbox
