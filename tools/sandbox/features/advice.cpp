#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

struct LevelRewards {
    static constexpr const char* key = "levelRewards";
    int claimed = 0;
};
SANDBOX_FIELDS(LevelRewards, claimed)

struct Step {
    int level, itemid;
    Amount count;
};
constexpr Step ladder[] = {{5, item::coins, 20000},   {10, item::stones, 100},    {15, item::diamonds, 100},
                           {20, item::equipment, 1},  {25, item::coins, 200000},  {30, item::stones, 500},
                           {35, item::diamonds, 200}, {40, item::equipment, 1},   {50, item::stones, 2000},
                           {60, item::diamonds, 300}, {70, item::coins, 2000000}, {80, item::equipment, 1},
                           {90, item::stones, 10000}, {100, item::diamonds, 1000}};

Piece rewardPiece(Realm& realm, const Player& player, const Step& step) {
    constexpr int weapon = 1;
    Piece piece = rollPiece(realm, step.level, quality::orange, player.ujob, weapon);
    makeArtifact(piece, false);
    return piece;
}

Json rewardList(int itemid, const Json& count) {
    return Json::array({Json{{"itemid", itemid}, {"count", count}}});
}

/// Looking at a reward leaves the world's luck and ids as they were.
Json preview(Realm& realm, const Player& player, const Step& step) {
    if (step.itemid != item::equipment) return rewardList(step.itemid, step.count);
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

Json levelRewards(Call& call) {
    const int claimed = stateOf<LevelRewards>(call.player).claimed;
    const auto reached =
        std::ranges::count_if(ladder, [&](const Step& step) { return step.level <= call.player.ulv; });
    Json levels = Json::array({0});
    for (const Step& step : ladder) levels.push_back(step.level);
    const Json next =
        claimed < std::ssize(ladder) ? preview(call.realm, call.player, ladder[claimed]) : Json::array();
    return success(claimed, reached, next, levels);
}

Json claimLevelReward(Call& call) {
    int& claimed = stateOf<LevelRewards>(call.player).claimed;
    require(claimed < std::ssize(ladder), "奖励已领完");
    const Step& step = ladder[claimed];
    require(call.player.ulv >= step.level, "等级不足");
    ++claimed;
    if (step.itemid == item::equipment)
        return success(
            rewardList(step.itemid, give(call.player, rewardPiece(call.realm, call.player, step))));
    grant(call.realm, call.player, {{step.itemid, step.count}});
    return success(rewardList(step.itemid, step.count));
}

Json dailyAllowances(Call& call) {
    const Row& vip = call.realm.tables.row("cfg_vip", "vip", call.player.vip);
    auto& today = call.player.today;
    const std::pair<const char*, int> left[] = {{"1", vip.integer("quickpve") - today["pvequick"]},
                                                {"2", uinfo(call.realm, call.player).value("pvb", 0)},
                                                {"3", vip.integer("buycoin") - today["buycoin"]},
                                                {"5", 1},
                                                {"6", 3},
                                                {"11", freeEliteSweeps - today["pvtquick"]},
                                                {"12", vip.integer("buypvb") - today["pvbbuy"]},
                                                {"21", 1},
                                                {"22", 1},
                                                {"23", 1}};
    Json counts = Json::object();
    for (const auto& [kind, count] : left) counts[kind] = {{"count", count}};
    return success(counts);
}

} // namespace

void addAdvice(Handlers& handlers) {
    handlers.player["Act9Info"] = levelRewards;
    handlers.player["getAct9award"] = claimLevelReward;
    handlers.player["dailyHelper"] = dailyAllowances;
    handlers.player["getpetHtime"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
