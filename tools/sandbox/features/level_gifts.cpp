/*
 * Answers player calls for three separate features. Level gifts are handed out in ladder order:
 * the player's claimed count is the index of the next step, which the info call previews and the
 * claim call pays out. The invite call derives its recruit count by walking the world's players.
 * The exchange keeps stock and restock times per player, while goods, prices and the restock delay
 * come from the event rules. Both exchange calls go through exchangeOf first, so that slots whose
 * wait has ended are refilled before stock is read.
 */
#include <algorithm>
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/friendships.h"

// The level gifts, the invite code and the points exchange.
namespace sandbox {
namespace {

// The level gifts

struct LevelRewards {
    static constexpr const char* key = "levelRewards";
    // Also the index of the next step in the ladder, so gifts can't be skipped or taken out of
    // order.
    int claimed = 0;
};
SANDBOX_FIELDS(LevelRewards, claimed)

/// Item 18 is a hundred VIP points, added to what the player has charged.
constexpr int vipPoints = 18;
constexpr Amount vipPointsGiven = 100;

struct Step {
    int level, itemid;
    Amount count;
    /// For a piece: an artifact, of one or of two attributes.
    int artifact = 0;
};
// A player's claimed count points into this array by position, so inserting or reordering steps
// changes which gift comes next for players already part of the way through.
constexpr Step ladder[] = {
    {8, item::coins, 20000},     {12, item::stones, 100},         {13, item::diamonds, 50},
    {14, item::equipment, 1, 1}, {16, item::coins, 100000},       {17, item::stones, 300},
    {19, item::diamonds, 100},   {21, vipPoints, vipPointsGiven}, {22, item::equipment, 1, 1},
    {24, item::stones, 500},     {26, item::coins, 300000},       {28, item::diamonds, 200},
    {31, item::equipment, 1, 2}, {33, item::diamonds, 300}};

// The piece takes the step's level, not the player's: the level 22 gift claimed at level 40 is
// still rolled at 22.
Piece rewardPiece(Realm& realm, const Player& player, const Step& step) {
    constexpr int weapon = 1;
    Piece piece = rollPiece(realm, step.level, quality::orange, player.ujob, weapon);
    makeArtifact(piece, step.artifact == 2);
    return piece;
}

// The count is Json because equipment puts a whole piece record there, where other items have a
// number.
Json rewardList(int itemid, const Json& count) {
    return Json::array({Json{{"itemid", itemid}, {"count", count}}});
}

/// Looking at a reward leaves the world's luck and ids as they were.
Json preview(Realm& realm, const Player& player, const Step& step) {
    if (step.itemid != item::equipment) return rewardList(step.itemid, step.count);
    // Copies taken before the roll and put back after it, so repeated looks don't shift later
    // rolls or use up ids.
    const Dice dice = realm.world.dice;
    const Amount nextId = realm.world.nextId;
    const Piece piece = rewardPiece(realm, player, step);
    realm.world.dice = dice;
    realm.world.nextId = nextId;
    // Here alone a record names its template by "eid".
    Json record = piece;
    record["eid"] = piece.ceid;
    return rewardList(step.itemid, record);
}

/// [claimed, reached, the next gift, the levels with a 0 before them].
Json levelRewards(Call& call) {
    const int claimed = stateOf<LevelRewards>(call.player).claimed;
    // At level 16 this gives 5, for the steps at 8, 12, 13, 14 and 16, whether or not they were
    // claimed.
    const auto reached =
        std::ranges::count_if(ladder, [&](const Step& step) { return step.level <= call.player.ulv; });
    // With the leading 0, levels[claimed] is the level of the last gift taken, or 0 before the
    // first.
    Json levels = Json::array({0});
    for (const Step& step : ladder) levels.push_back(step.level);
    // Once the whole ladder is claimed there is no step to index, and an empty array is sent
    // instead.
    const Json next =
        claimed < std::ssize(ladder) ? preview(call.realm, call.player, ladder[claimed]) : Json::array();
    return success(claimed, reached, next, levels);
}

// Thresholds are compared with the running total and nothing is deducted, so one gift can raise
// several levels. The loop ends at the first unmet threshold or when the table has no next level.
void addVipPoints(Realm& realm, Player& player, Amount points) {
    player.vippay += points;
    while (const Row* next = realm.tables.find("cfg_vip", "vip", player.vip + 1)) {
        if (next->amount("pay") > player.vippay) break;
        ++player.vip;
    }
}

Json claimLevelReward(Call& call) {
    // A reference into the player's state, so the increment below is kept; the step is picked
    // before it.
    int& claimed = stateOf<LevelRewards>(call.player).claimed;
    require(claimed < std::ssize(ladder), "奖励已领完");
    const Step& step = ladder[claimed];
    require(call.player.ulv >= step.level, "等级不足");
    ++claimed;
    if (step.itemid == item::equipment)
        return success(
            rewardList(step.itemid, give(call.player, rewardPiece(call.realm, call.player, step))));
    if (step.itemid == vipPoints) {
        addVipPoints(call.realm, call.player, step.count);
    } else {
        grant(call.realm, call.player, {{step.itemid, step.count}});
    }
    return success(rewardList(step.itemid, step.count));
}

// The invite code: a VIP player's code is the player's id.

constexpr int mostRecruits = 20;

Json inviteCode(Call& call) {
    if (call.player.vip < 1) return Json::array({2, "", 0, 0});
    int recruits = 0;
    for (auto& [uid, player] : call.realm.world.players) {
        // Only players who already hold this state, loaded or saved, are asked for their
        // recruiter.
        const bool knowsFriends =
            player.states.contains(Friendships::key) || player.savedStates.contains(Friendships::key);
        if (knowsFriends && stateOf<Friendships>(player).recruitedBy == call.player.uid) ++recruits;
    }
    return success(std::to_string(call.player.uid), std::min(recruits, mostRecruits), 1);
}

// The points exchange

struct Exchange {
    static constexpr const char* key = "pointsExchange";
    /// Per slot: the stock, and when an emptied one is stocked again (0 while on sale).
    std::vector<int> stock;
    std::vector<double> restockAt;
};
SANDBOX_FIELDS(Exchange, stock, restockAt)

constexpr std::size_t slots = 3;

// Brings the slots up to date and returns the player's own state, which the buyer changes in
// place.
Exchange& exchangeOf(Call& call) {
    Exchange& exchange = stateOf<Exchange>(call.player);
    const auto& goods = eventRules(call.realm).exchange;
    // New slots start with stock 0 and no wait, which the loop below treats as due for filling.
    exchange.stock.resize(slots, 0);
    exchange.restockAt.resize(slots, 0);
    for (std::size_t slot = 0; slot < slots && slot < goods.size(); ++slot) {
        // Must come before the stock check: clearing an elapsed wait is what lets the empty slot
        // refill in the same pass.
        if (exchange.restockAt[slot] > 0 && exchange.restockAt[slot] <= call.realm.now())
            exchange.restockAt[slot] = 0;
        if (exchange.restockAt[slot] == 0 && exchange.stock[slot] <= 0)
            exchange.stock[slot] = goods[slot].stock;
    }
    return exchange;
}

/// The exchange runs from one Monday 06:00 to the next.
double secondsToWeekEnd(Realm& realm) {
    constexpr double hour = 3600, week = 7 * 24 * hour;
    // The clock's day 0, 1 January 1970, was a Thursday.
    const double shift = (Realm::timeZone - 6) * hour + 3 * 24 * hour;
    const double now = realm.now();
    // The shift makes weeks begin at Monday 06:00 local time. Thursday 06:00 is 3 days in, leaving
    // 4 days, or 345600 seconds; exactly at Monday 06:00 the result is a full week, not 0.
    return std::ceil((std::floor((now + shift) / week) + 1) * week - shift - now);
}

Json exchangeState(Call& call) {
    const Exchange& exchange = exchangeOf(call);
    const auto& goods = eventRules(call.realm).exchange;
    Json record = Json::object();
    for (std::size_t slot = 0; slot < slots && slot < goods.size(); ++slot) {
        // Three keys per slot, after the points in v1: the first slot fills v2 to v4, the second
        // v5 to v7, the third v8 to v10.
        record["v" + std::to_string(2 + 3 * slot)] = goods[slot].itemid;
        record["v" + std::to_string(3 + 3 * slot)] = goods[slot].count;
        record["v" + std::to_string(4 + 3 * slot)] = exchange.stock[slot];
        const double left = exchange.restockAt[slot] - call.realm.now();
        // -1 means on sale. A running wait is rounded up, so 0.2 seconds left shows as 1.
        record["time" + std::to_string(slot + 1)] =
            exchange.restockAt[slot] > 0 ? std::max(0.0, std::ceil(left)) : -1;
    }
    return success(Json{{"v1", exchangePoints(call.realm, call.player)}}, secondsToWeekEnd(call.realm),
                   record);
}

Json exchangeBuy(Call& call) {
    const EventRules& rules = eventRules(call.realm);
    const int slot = call.args.integer(0);
    // Slots count from 1 in the call and from 0 in the vectors; the bound also covers rules that
    // list fewer goods than slots.
    require(slot >= 1 && slot <= static_cast<int>(std::min(slots, rules.exchange.size())), "商品不存在");
    const auto at = static_cast<std::size_t>(slot - 1);
    Exchange& exchange = exchangeOf(call);
    require(exchange.restockAt[at] == 0 && exchange.stock[at] > 0, "库存不足");
    const Amount price = at < rules.exchangePrices.size() ? rules.exchangePrices[at] : 0;
    // A reference, so the subtraction below changes the balance itself. Stock and points are both
    // checked before anything is taken.
    Amount& points = exchangePoints(call.realm, call.player);
    require(points >= price, "积分不足");
    points -= price;
    const EventRules::Goods& goods = rules.exchange[at];
    // Selling the last one starts the wait; until it ends, the check on restockAt above refuses
    // the slot.
    if (--exchange.stock[at] <= 0) exchange.restockAt[at] = call.realm.now() + rules.restockSeconds;
    grant(call.realm, call.player, {{goods.itemid, goods.count}});
    return success(Json{{"itemid", goods.itemid}, {"count", goods.count}});
}

} // namespace

void addLevelGifts(Handlers& handlers) {
    handlers.player["Act9Info"] = levelRewards;
    handlers.player["getAct9award"] = claimLevelReward;
    handlers.player["Act2Info"] = inviteCode;
    handlers.player["Act5Info"] = exchangeState;
    handlers.player["buyAct5Item"] = exchangeBuy;
}

} // namespace sandbox
