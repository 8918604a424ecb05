/*
 * Keeps, per player, what has been claimed and bought in the present cycle and compares it with
 * the payments that charge.cpp records. The info handlers report this state with the seconds left,
 * and the others check a limit or a reached tier, note the claim and hand out the goods. They all
 * reach the state through benefitsOf, which starts it afresh when the cycle has changed, so no
 * timer is needed. Amounts charged are not stored here but summed from the payments at each
 * request.
 */
#include "sandbox/features/charge.h"
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

// The activities that reward charging and sell for diamonds: the daily first charge with the cumulative
// charge (6), the benefits (8), the charge thresholds (13) and the gift packs (15). Each runs in cycles of a
// week.
namespace sandbox {
namespace {

constexpr int cycleDays = 7;

struct Reward {
    int itemid;
    Amount count;
};

constexpr std::array<Reward, 2> firstChargeGift{{{item::coins, 100000}, {4, 1}}};
struct Tier {
    Amount diamonds;
    std::vector<Reward> gift;
};
// The tiers must stay in ascending order of diamonds, since reached stops at the first one not
// met. cumulativeClaimed is an index into this list, so moving entries changes what a player in
// mid-cycle gets next.
const std::array<Tier, 7> cumulativeTiers{{{200, {{14, 5}}},
                                           {500, {{4, 10}}},
                                           {1000, {{item::coins, 500000}, {55, 300}, {19, 10}}},
                                           {3000, {{8, 500}, {15, 10}}},
                                           {8000, {{51, 300}, {84, 5}}},
                                           {15000, {{52, 500}, {84, 10}}},
                                           {30000, {{8, 2000}, {14, 30}, {15, 30}}}}};
// Ascending for the same reason as the tiers above; claimThreshold numbers them from 1.
constexpr std::array<Amount, 7> thresholds{100, 500, 1000, 3000, 5000, 10000, 20000};
/// Dumplings, which the festival counts apart from the bag.
constexpr Amount dumplingsPerTier = 10;

constexpr int oneTapYuan = 6;
constexpr std::array<Reward, 3> oneTapGift{{{item::diamonds, 60}, {14, 2}, {15, 2}}};
// ug is the price in diamonds for the whole count, and cap is how many times a player may buy
// within one cycle.
struct Good {
    int itemid;
    Amount count, ug;
    int cap;
};
constexpr std::array<Good, 2> limitedGoods{{{11, 1, 50, 5}, {13, 1, 200, 1}}};
struct Pack {
    Amount price;
    int cap;
    Reward gift;
};
constexpr std::array<Pack, 2> packs{{{88, 30, {14, 10}}, {288, 20, {15, 20}}}};

/// What the player has taken of the present cycle; a new cycle begins with nothing taken.
struct Benefits {
    static constexpr const char* key = "benefits";
    // No real cycle is -1, so the first use of a new state goes through the reset in benefitsOf.
    Amount cycle = -1;
    int cumulativeClaimed = 0, thresholdsClaimed = 0;
    // One counter per entry of limitedGoods and of packs, in the same order; a longer list there
    // needs longer arrays here.
    std::array<int, 2> goodsBought{}, packsBought{};
    bool freePackTaken = false;
    /// The last day whose first-charge reward was taken.
    Amount firstClaimedDay = -1;
};
SANDBOX_FIELDS(Benefits, cycle, cumulativeClaimed, thresholdsClaimed, goodsBought, packsBought, freePackTaken,
               firstClaimedDay)

Amount today(const Call& call) {
    return dayOf(call.realm.now());
}
// Whole division groups the days: days 14 to 20 all give cycle 2, which begins with day 14 and
// ends when day 21 begins.
Amount cycleOf(Amount day) {
    return day / cycleDays;
}
double cycleBegins(const Call& call) {
    return dayBegins(cycleOf(today(call)) * cycleDays);
}
Amount secondsToCycleEnd(const Call& call) {
    return static_cast<Amount>(dayBegins((cycleOf(today(call)) + 1) * cycleDays) - call.realm.now());
}
Amount secondsToDayEnd(const Call& call) {
    return static_cast<Amount>(dayBegins(today(call) + 1) - call.realm.now());
}

// Returns a reference into the player's state, so changes made through it last. On a change of
// cycle the fields not named in the new value fall back to their defaults, which clears the claims
// and purchases, while the day of the last first-charge claim is carried over.
Benefits& benefitsOf(Call& call) {
    Benefits& taken = stateOf<Benefits>(call.player);
    if (const Amount cycle = cycleOf(today(call)); taken.cycle != cycle) {
        const Amount firstDay = taken.firstClaimedDay;
        taken = {.cycle = cycle, .firstClaimedDay = firstDay};
    }
    return taken;
}

// Payments for month cards count as well, because they are recorded with their worth in diamonds:
// a card of 30 yuan adds 300 and so reaches the first cumulative tier.
Amount chargedThisCycle(Call& call) {
    return chargedSince(call.player, cycleBegins(call));
}

// Counts the leading steps that the charged sum meets, a sum equal to a step included. With 1200
// charged, the cumulative tiers 200, 500 and 1000 are met and 3000 ends the loop, which gives 3.
int reached(Amount charged, const auto& steps, auto diamondsOf) {
    int count = 0;
    for (const auto& step : steps) {
        if (diamondsOf(step) > charged) break;
        ++count;
    }
    return count;
}

int cumulativeReached(Call& call) {
    return reached(chargedThisCycle(call), cumulativeTiers, [](const Tier& tier) { return tier.diamonds; });
}

/// 0 nothing charged today, 1 charged and not yet claimed, 2 claimed.
int firstChargeState(Call& call) {
    // This has to be asked first: the day's payment is still there after the claim, and the line
    // below would report 1 again.
    if (benefitsOf(call).firstClaimedDay == today(call)) return 2;
    return chargedSince(call.player, dayBegins(today(call))) > 0 ? 1 : 0;
}

// Builds the reply's list and the goods from the same rewards, so what the client is told matches
// what is granted.
Json granted(Call& call, const auto& gift) {
    Json list = Json::array();
    Goods goods;
    for (const Reward& reward : gift) {
        list.push_back({{"itemid", reward.itemid}, {"count", reward.count}});
        goods.emplace_back(reward.itemid, reward.count);
    }
    grant(call.realm, call.player, goods);
    return list;
}

Json chargeState(Call& call) {
    const Benefits& taken = benefitsOf(call);
    // The client gets both the tiers claimed (act6step) and the tiers reached (act6gift); as long
    // as the first is smaller, claimCumulative has something to give.
    const Json record = {{"act6all", chargedThisCycle(call)},
                         {"act6step", taken.cumulativeClaimed},
                         {"act6gift", cumulativeReached(call)},
                         {"act6first", firstChargeState(call)}};
    return success(record, secondsToCycleEnd(call), secondsToDayEnd(call));
}

Json claimFirstCharge(Call& call) {
    const int state = firstChargeState(call);
    require(state != 2, "今日已领取");
    require(state == 1, "今日尚未充值");
    benefitsOf(call).firstClaimedDay = today(call);
    return success(granted(call, firstChargeGift));
}

Json claimCumulative(Call& call) {
    Benefits& taken = benefitsOf(call);
    require(taken.cumulativeClaimed < cumulativeReached(call), "未达到领取条件");
    // The index is the count before the increment: with 2 claimed, tier 2 of the list (1000
    // diamonds) is given and the count becomes 3. The check above keeps the index within the list,
    // as reached never exceeds its length.
    return success(granted(call, cumulativeTiers[static_cast<std::size_t>(taken.cumulativeClaimed++)].gift));
}

Json thresholdState(Call& call) {
    return success(benefitsOf(call).thresholdsClaimed, chargedThisCycle(call), secondsToCycleEnd(call));
}

Json claimThreshold(Call& call) {
    Benefits& taken = benefitsOf(call);
    const int tier = call.args.integer(0);
    const int reachedTiers = reached(chargedThisCycle(call), thresholds, [](Amount each) { return each; });
    // The client names the tier, counted from 1, and it must be the next one, so a repeated or
    // skipped claim is refused.
    require(tier == taken.thresholdsClaimed + 1, "请按顺序领取");
    require(tier <= reachedTiers, "未达到领取条件");
    ++taken.thresholdsClaimed;
    // The reply is the total over the tiers claimed so far: after the third it is 30.
    return success(dumplingsPerTier * tier);
}

Json benefitState(Call& call) {
    const Benefits& taken = benefitsOf(call);
    Json gifts = Json::array();
    for (const Reward& reward : oneTapGift)
        gifts.push_back({{"itemid", reward.itemid}, {"count", reward.count}});
    Json goods = Json::array();
    for (const Good& good : limitedGoods)
        goods.push_back({{"itemid", good.itemid}, {"count", good.count}, {"ug", good.ug}});
    return success(oneTapYuan, gifts, goods, taken.goodsBought[0], taken.goodsBought[1],
                   secondsToCycleEnd(call));
}

Json buyLimitedGood(Call& call) {
    const int number = call.args.integer(0);
    require(number >= 1 && number <= std::ssize(limitedGoods), "没有这件物品");
    // The client counts from 1 and the arrays from 0; the check above keeps the place within both
    // lists.
    const auto place = static_cast<std::size_t>(number - 1);
    const Good& good = limitedGoods[place];
    Benefits& taken = benefitsOf(call);
    require(taken.goodsBought[place] < good.cap, "达到限购上限");
    // The purchase is counted after the charge, so a charge that fails does not use up part of the
    // cap.
    charge(call.realm, call.player, {{item::diamonds, good.ug}});
    grant(call.realm, call.player, {{good.itemid, good.count}});
    ++taken.goodsBought[place];
    return success(good.itemid, good.count);
}

Json packState(Call& call) {
    const Benefits& taken = benefitsOf(call);
    return success(Json{{"time", secondsToCycleEnd(call)},
                        {"act15first", taken.freePackTaken ? 1 : 0},
                        {"one", taken.packsBought[0]},
                        {"two", taken.packsBought[1]}});
}

Json buyPack(Call& call) {
    const int number = call.args.integer(0);
    require(number == 1 || number == 2, "没有这个礼包");
    const auto place = static_cast<std::size_t>(number - 1);
    const Pack& pack = packs[place];
    Benefits& taken = benefitsOf(call);
    require(taken.packsBought[place] < pack.cap, "礼包已售完");
    // The first pack number 1 of a cycle costs nothing but still counts towards the cap, so of its
    // 30 at most 29 are paid for.
    const bool free = number == 1 && !taken.freePackTaken;
    if (!free) charge(call.realm, call.player, {{item::diamonds, pack.price}});
    if (free) taken.freePackTaken = true;
    ++taken.packsBought[place];
    grant(call.realm, call.player, {{pack.gift.itemid, pack.gift.count}});
    return success(Json{{"itemid", pack.gift.itemid}, {"count", pack.gift.count}});
}

} // namespace

void addBenefits(Handlers& handlers) {
    handlers.player["Act6Info"] = chargeState;
    handlers.player["getAct6FirstPay"] = claimFirstCharge;
    handlers.player["getAct6Reward"] = claimCumulative;
    handlers.player["Act8Info"] = benefitState;
    handlers.player["buyAct8Item"] = buyLimitedGood;
    handlers.player["Act13Info"] = thresholdState;
    handlers.player["getAct13Award"] = claimThreshold;
    handlers.player["Act15Info"] = packState;
    handlers.player["buyAct15Item"] = buyPack;
}

} // namespace sandbox
