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

/// What the data file says of the activity centre's banners, the gift codes, the gifts and the login gift.
struct HubRules {
    static constexpr const char* key = "hubRules";

    /// An activity (80000 + its number) or a shortcut; it opens at `hour` o'clock, server time, each day.
    struct Banner {
        int gid = 0;
        std::string pindex;
        std::string name;
        int hour = 0;
    };
    /// A code that each player may redeem once.
    struct GiftCode {
        std::string code;
        Amount coin = 0, ug = 0, s1 = 0;
        /// "id|count,..."; none when empty.
        std::string items;
    };
    /// A code of a test run: diamonds that count as charged.
    struct TestCode {
        std::string code;
        Amount ug = 0;
    };
    /// A gift of the list, claimed once from `level` up.
    struct Gift {
        int gid = 0;
        std::string name;
        std::string pindex;
        int level = 1;
        std::vector<ActivityRules::Reward> gift;
    };
    struct LoginGift {
        Amount coin = 0, g = 0;
        /// From this many days seen a piece of that template and quality comes with it.
        int days = 7;
        int ceid = 0, star = 0;
    };
    std::vector<Banner> banners;
    std::vector<GiftCode> giftCodes;
    std::vector<TestCode> testCodes;
    std::vector<Gift> gifts;
    LoginGift loginGift;
};
SANDBOX_FIELDS(HubRules::Banner, gid, pindex, name, hour)
SANDBOX_FIELDS(HubRules::GiftCode, code, coin, ug, s1, items)
SANDBOX_FIELDS(HubRules::TestCode, code, ug)
SANDBOX_FIELDS(HubRules::Gift, gid, name, pindex, level, gift)
SANDBOX_FIELDS(HubRules::LoginGift, coin, g, days, ceid, star)
SANDBOX_FIELDS(HubRules, banners, giftCodes, testCodes, gifts, loginGift)

inline const HubRules& hubRules(Realm& realm) {
    return stateOf<HubRules>(realm.world);
}

/// The VIP level that so many diamonds charged reach.
int vipLevelOf(const Realm& realm, Amount vippay);

} // namespace sandbox
