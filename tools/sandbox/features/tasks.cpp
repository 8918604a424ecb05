#include "sandbox/features/charge.h"
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/activities.h"

// The growth tasks: a run of login days, a chain of main tasks and the day's tasks, all measured by what the
// player has done.
namespace sandbox {
namespace {

constexpr int loginRun = 30;
constexpr int loginType = 1;

struct TaskProgress {
    static constexpr const char* key = "tasks";
    /// The step of the main chain that is on offer.
    int mainStep = 0;
    /// The sandbox day of the last request, and the login days of the run.
    Amount lastDay = -1;
    int loginDays = 0;
    bool loginClaimed = false;
    /// The day's tasks claimed, and the two on offer.
    std::vector<int> claimedDaily;
    int offer1 = 0, offer2 = 0;
    /// Goods bought in the shop, ever.
    Amount shopBuys = 0;
};
SANDBOX_FIELDS(TaskProgress, mainStep, lastDay, loginDays, loginClaimed, claimedDaily, offer1, offer2,
               shopBuys)

using Rules = ActivityRules;

bool isMainDone(const Player& player, const TaskProgress& progress, const Rules::MainStep& step);

/// A ready-made player has shopped before and claimed the main tasks that its past has done, as a living
/// server's player would have; a new one starts the chain at its first step.
void recallThePast(Realm& realm, const Player& player, TaskProgress& progress) {
    if (player.account != "mid" && player.account != "late") return;
    progress.shopBuys = std::max<Amount>(progress.shopBuys, 1);
    const auto& chain = activityRules(realm).main;
    while (progress.mainStep < static_cast<int>(chain.size()) &&
           isMainDone(player, progress, chain[static_cast<std::size_t>(progress.mainStep)]))
        ++progress.mainStep;
}

TaskProgress& progressOf(Realm& realm, Player& player) {
    TaskProgress& progress = stateOf<TaskProgress>(player);
    if (progress.lastDay < 0) recallThePast(realm, player, progress);
    if (std::exchange(progress.lastDay, player.day) != player.day) {
        progress.loginDays = progress.loginDays % loginRun + 1;
        progress.loginClaimed = false;
        progress.claimedDaily.clear();
        progress.offer1 = progress.offer2 = 0;
    }
    return progress;
}

Json rewardJson(const Rules::Reward& reward) {
    if (reward.itemid != item::equipment) return {{"itemid", reward.itemid}, {"count", reward.count}};
    return {{"itemid", item::equipment},
            {"count", {{"eid", reward.ceid}, {"pcount", reward.star}, {"sock", 0}, {"advp", 0}}}};
}

Json giftJson(const std::vector<Rules::Reward>& gift) {
    Json list = Json::array();
    for (const auto& reward : gift) list.push_back(rewardJson(reward));
    return list;
}

Amount measure(const Player& player, const TaskProgress& progress, const std::string& what) {
    if (what == "bosses") return player.umid - 1;
    if (what == "level") return player.ulv;
    if (what == "shopBuys") return progress.shopBuys;
    if (what == "worn")
        return std::ranges::count_if(
            player.pieces, [](const auto& each) { return each.second.euser == 1 || each.second.euser == 2; });
    return 0;
}

int mainGid(const Rules::MainStep& step, int index) {
    return 1000 * step.type + index + 1;
}

bool isMainDone(const Player& player, const TaskProgress& progress, const Rules::MainStep& step) {
    return measure(player, progress, step.measure) >= step.goal;
}

std::vector<const Rules::Daily*> dailyOffered(Realm& realm, const TaskProgress& progress) {
    std::vector<const Rules::Daily*> left;
    for (const auto& daily : activityRules(realm).daily)
        if (std::ranges::find(progress.claimedDaily, daily.gid) == progress.claimedDaily.end())
            left.push_back(&daily);
    return left;
}

bool isDailyDone(const Player& player, const Rules::Daily& daily) {
    const auto count = player.today.find(daily.counter);
    return count != player.today.end() && count->second >= daily.goal;
}

/// Keeps both offers on tasks of the list, and apart.
void settleOffers(TaskProgress& progress, const std::vector<const Rules::Daily*>& left) {
    const auto listed = [&left](int gid) {
        return gid != 0 &&
               std::ranges::any_of(left, [gid](const Rules::Daily* each) { return each->gid == gid; });
    };
    const auto firstOther = [&left](int other) {
        for (const Rules::Daily* each : left)
            if (each->gid != other) return each->gid;
        return 0;
    };
    if (!listed(progress.offer1)) progress.offer1 = firstOther(progress.offer2);
    if (!listed(progress.offer2) || progress.offer2 == progress.offer1)
        progress.offer2 = firstOther(progress.offer1);
}

int positionOf(const std::vector<const Rules::Daily*>& left, int gid) {
    for (std::size_t at = 0; at < left.size(); ++at)
        if (left[at]->gid == gid) return static_cast<int>(at) + 1;
    return 0;
}

Json giftList(Call& call) {
    Player& player = call.player;
    TaskProgress& progress = progressOf(call.realm, player);
    const Rules& rules = activityRules(call.realm);
    Json entries = Json::array();
    if (!rules.login.empty()) {
        const auto& reward =
            rules.login[static_cast<std::size_t>(progress.loginDays - 1) % rules.login.size()];
        entries.push_back({{"gid", 1000 * loginType + progress.loginDays},
                           {"name", std::to_string(progress.loginDays)},
                           {"stat", progress.loginClaimed ? 0 : 2},
                           {"gift", Json::array({rewardJson(reward)})}});
    }
    appendGifts(call, entries);
    Json mainTask;
    if (progress.mainStep < static_cast<int>(rules.main.size())) {
        const auto& step = rules.main[static_cast<std::size_t>(progress.mainStep)];
        mainTask = {{"gid", mainGid(step, progress.mainStep)},
                    {"name", step.name},
                    {"stat", isMainDone(player, progress, step) ? 2 : 1},
                    {"gift", giftJson(step.gift)}};
        entries.push_back(mainTask);
    }
    appendBanners(call, entries);
    const auto left = dailyOffered(call.realm, progress);
    settleOffers(progress, left);
    Json daily = Json::array();
    for (const Rules::Daily* each : left)
        daily.push_back({{"gid", each->gid},
                         {"name", each->name},
                         {"stat", isDailyDone(player, *each) ? 2 : 1},
                         {"gift", giftJson(each->gift)}});
    const Json offered = {{"task1", positionOf(left, progress.offer1)},
                          {"task2", positionOf(left, progress.offer2)}};
    const int paygift = paygiftOf(player);
    return success(entries, paygift, 0, 0, paygift, daily, offered,
                   mainTask.is_null() ? Json::object() : mainTask);
}

Json bookRewards(Call& call, const std::vector<Rules::Reward>& gift) {
    Json granted = Json::array();
    for (const auto& reward : gift) {
        if (reward.itemid == item::equipment) {
            const Piece& piece = give(call.player, makePiece(call.realm, reward.ceid, reward.star));
            granted.push_back({{"itemid", item::equipment}, {"count", piece}});
        } else {
            grant(call.realm, call.player, {{reward.itemid, reward.count}});
            granted.push_back({{"itemid", reward.itemid}, {"count", reward.count}});
        }
    }
    return granted;
}

Json claim(Call& call) {
    const int gid = call.args.integer(0);
    Player& player = call.player;
    TaskProgress& progress = progressOf(call.realm, player);
    const Rules& rules = activityRules(call.realm);
    if (std::optional<Json> granted = claimGift(call, gid)) return success(*granted, giftList(call));
    std::vector<Rules::Reward> gift;
    if (gid / 1000 == loginType) {
        require(
            gid == 1000 * loginType + progress.loginDays && !progress.loginClaimed && !rules.login.empty(),
            "今日已领取");
        gift = {rules.login[static_cast<std::size_t>(progress.loginDays - 1) % rules.login.size()]};
        progress.loginClaimed = true;
    } else if (const auto daily = std::ranges::find(rules.daily, gid, &Rules::Daily::gid);
               daily != rules.daily.end()) {
        require(std::ranges::find(progress.claimedDaily, gid) == progress.claimedDaily.end(), "今日已领取");
        require(isDailyDone(player, *daily), "任务尚未完成");
        gift = daily->gift;
        progress.claimedDaily.push_back(gid);
    } else {
        require(progress.mainStep < static_cast<int>(rules.main.size()), "任务不存在");
        const auto& step = rules.main[static_cast<std::size_t>(progress.mainStep)];
        require(gid == mainGid(step, progress.mainStep), "任务不存在");
        require(isMainDone(player, progress, step), "任务尚未完成");
        gift = step.gift;
        ++progress.mainStep;
    }
    Json granted = bookRewards(call, gift);
    return success(granted, giftList(call));
}

/// Puts another of the day's tasks into one of the two places.
Json refreshTask(Call& call) {
    const int slot = call.args.integer(0);
    require(slot == 1 || slot == 2, "参数错误");
    TaskProgress& progress = progressOf(call.realm, call.player);
    const auto left = dailyOffered(call.realm, progress);
    int& offer = slot == 1 ? progress.offer1 : progress.offer2;
    const int other = slot == 1 ? progress.offer2 : progress.offer1;
    const int current = positionOf(left, offer);
    int next = 0;
    for (std::size_t step = 1; step <= left.size() && next == 0; ++step) {
        const Rules::Daily* candidate =
            left[(static_cast<std::size_t>(std::max(current, 0)) + step - 1) % left.size()];
        if (candidate->gid != other && candidate->gid != offer) next = candidate->gid;
    }
    require(next != 0, "没有可以刷新的任务");
    offer = next;
    return success(positionOf(left, progress.offer1), positionOf(left, progress.offer2));
}

} // namespace

void countShopPurchase(Realm& realm, Player& player) {
    ++progressOf(realm, player).shopBuys;
    ++player.today["shopbuy"];
}

void addTasks(Handlers& handlers) {
    handlers.player["getGiftInfoNew"] = giftList;
    handlers.player["getGiftNew"] = claim;
    handlers.player["refreshTask"] = refreshTask;
}

} // namespace sandbox
