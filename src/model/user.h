#pragma once

#include <set>

#include "model/equipment.h"

namespace ember {

struct HorseRecord {
    /// The grade, 1 to 10, and the stars within it.
    int hlv = 0;
    int star = 0;
    std::string horseep;
    /// The blessing that failed attempts have gathered.
    Amount uluck = 0;

    static HorseRecord from(const Value& record) {
        return {record["hlv"].integer(), record["star"].integer(), record["horseep"].text(),
                record["uluck"].whole()};
    }
    /// Its row of `cfgHorse`.
    Amount key() const { return Amount{10} * hlv + star; }
};

/// The stores of the home in the territory war.
struct ThroneRes {
    Amount food = 0, wood = 0, iron = 0;
    /// A reply has told of them.
    bool isKnown = false;

    static ThroneRes from(const Value& manor) {
        return {manor["food"].whole(), manor["wood"].whole(), manor["iron"].whole(), true};
    }
};

/// Skill ids by place; 0 is an empty one.
using Loadout = std::array<int, 6>;

/// The client's copy of the player's state. Nothing watches it: who writes to it refreshes the screens.
struct User {
    Amount uid = 0;
    std::string uname;
    /// The next change of name is free.
    bool rename = false;
    /// 1 to 3; 0 before a hero has been created.
    int ujob = 0;
    /// 1 male, 2 female.
    int usex = 0;
    int ulv = 0;
    /// All experience gained, and where the present level begins and ends.
    Amount uexp = 0, ulvExpMin = 0, ulvExpMax = 0;
    /// Combat power.
    Amount zhanli = 0;
    /// The VIP level, a row of `cfgVip`.
    ServerKey vip;
    Amount vippay = 0;
    /// The title worn; 0 for none.
    int uCheng = 0;

    /// The map of the next campaign boss.
    int umid = 0;
    /// The map that the hero fights on.
    int mapid = 0;

    Amount ucoin = 0;
    /// Diamonds.
    Amount ug = 0;
    /// Enhancement stones held beside those in the bag.
    Amount s1 = 0;
    /// Smelting points.
    Amount ronglian = 0;
    /// The capacity of the bag.
    int bag = 0;

    /// Today's coin purchases, boss sweeps left, sweeps bought and quick battles used.
    int buycoin = 0, pvb = 0, pvbbuy = 0, pvequick = 0;
    int mail = 0;
    /// Seconds left of the new player's welfare.
    double newPlayerWelfare = 0;
    int paygift = 1, paygift1 = 1;
    /// The activities that the screens are to mark.
    std::set<int> showActNum;

    /// None until it has been fetched.
    std::optional<HorseRecord> userHorse;
    /// The mount ridden; 0 on foot.
    int onHorse = 0;
    /// The attributes of all that the hero wears.
    Props userEquipProps;
    /// The hero's slots for which the bag holds something better that the player has not looked at yet.
    std::set<int> newSlots;
    /// For idle fights, the arena and bosses.
    Loadout userSkill{}, userPvpSkill{}, userPvbSkill{};
    /// The partner who fights beside the hero; 0 for none.
    PartnerId partnerid = 0;

    /// What the server sells at once: other jobs' pieces, and four quality flags joined by ",".
    int selljob = 0;
    std::string sellstar2;
    int showHpMpValue = 1;

    std::map<std::string, int, std::less<>> guide;
    int newPlayerGuideStage = 0;
    int guideIndex = 1, guideIndex2 = 1, guideIndex3 = 1;
    /// A feature guide, or a task's way to its feature, is under way.
    bool isGuiding = false, isGuiding2 = false;

    int userSuitActivated = 0, userSuitFreeActivate = 3, userSuitBuyActivate = 0, isSuitActivating = 0;
    /// The tenths of the full price that recruiting costs.
    Amount partnerDiscount = 10;

    Amount clubid = 0;
    /// 1 member, 100 vice leader, 1000 leader.
    int postid = 0;
    ThroneRes throneRes;
    /// Army orders of the territory war, which marches spend.
    Amount thronePower = 0;
    /// The cells of the dig map, as sent; absent until they have been fetched.
    Value mineInfo;

    int bossesKilled() const { return umid - 1; }
    /// For a sweep, and for the start of a boss fight, which is allowed without one.
    void spendSweep() { pvb = std::max(0, pvb - 1); }

    /// Whether the guide's hint follows when `next` replaces `old`.
    bool isCanRevealNew(const EquipRecord& old, const EquipRecord& next) const {
        return guideIndex3 <= 3 && next.star >= star::green && next.lv >= 10 && !old.isSuit() &&
               !old.isUpLv() && old.score < next.score;
    }
};

} // namespace ember
