/*
 * Counts a player's login days and commands, and pays out rewards for both. A watcher registered
 * here sees the commands, marks the login day and raises the counters of the matching activeness
 * tasks, which lie in the player's counters for today. The information commands report this
 * progress, and the award commands check it against the event rules before booking. Gifts are
 * written as text in the rules, turned into goods by parseGoods and handed over by bookGoods.
 */
#include <algorithm>
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/guilds.h"

// The seven-day event, counted in login days, and the daily activeness, counted by the player's own commands.
namespace sandbox {
namespace {

constexpr int eventDays = 7;
constexpr const char* activeKey = "active.";
// How many chests were taken today. It shares its prefix with the task counters, so no task may
// have the key "turn".
constexpr const char* turnKey = "active.turn";

struct SevenDays {
    static constexpr const char* key = "sevenDays";
    /// The sandbox day last seen, and the days on which the player came.
    Amount lastDay = -1;
    int loginDays = 0;
    /// What the player had charged in all when the day began.
    Amount paidBefore = 0;
    /// The rewards taken, as "new3", "pay3", "uplv3", "buy3".
    std::map<std::string, int> taken;
};
SANDBOX_FIELDS(SevenDays, lastDay, loginDays, paidBefore, taken)

constexpr const char* kinds[] = {"new", "pay", "uplv", "buy"};

// Opens a new login day when the player's day differs from the one last seen; days without a visit
// are not counted. It must run before loginDays or paidBefore is read, or they would still belong
// to an earlier day.
SevenDays& sevenDaysOf(Player& player) {
    SevenDays& days = stateOf<SevenDays>(player);
    if (std::exchange(days.lastDay, player.day) != player.day) {
        ++days.loginDays;
        days.paidBefore = player.vippay;
    }
    return days;
}

double secondsToReset(Realm& realm) {
    constexpr double hour = 3600, dayLength = 24 * hour;
    // Shifts the clock so that a day beginning at 06:00 server time starts at a multiple of 86400.
    const double shift = (Realm::timeZone - 6) * hour;
    const double now = realm.now();
    // At 05:00 server time this gives 3600, and at 06:00 sharp a full 86400. Rounding up keeps it
    // from reaching 0 before the day turns.
    return std::ceil((std::floor((now + shift) / dayLength) + 1) * dayLength - shift - now);
}

/// "1|500,6|11003" as goods; a piece is item 6 with its template.
Goods parseGoods(const std::string& text) {
    Goods goods;
    std::size_t at = 0;
    while (at < text.size()) {
        // The last entry has no comma after it and ends with the text.
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string entry = text.substr(at, end - at);
        const std::size_t bar = entry.find('|');
        // An entry without a bar is skipped. The example above gives 500 of item 1 and the piece
        // with template 11003.
        if (bar != std::string::npos)
            goods.emplace_back(std::atoi(entry.substr(0, bar).c_str()),
                               std::strtoll(entry.substr(bar + 1).c_str(), nullptr, 10));
        at = end + 1;
    }
    return goods;
}

/// Books the rewards and lists them as the client reads them.
Json bookGoods(Call& call, const Goods& goods) {
    Json granted = Json::array();
    for (const auto& [itemid, count] : goods) {
        if (itemid == item::equipment) {
            // For a piece the second number is the template, not a count, so one piece is made. An
            // unknown template is left out of both the bag and the reply.
            const Row* row = call.realm.tables.find("cfg_equip", "eid", count);
            if (!row) continue;
            const Piece& piece =
                give(call.player, makePiece(call.realm, static_cast<int>(count), row->integer("star")));
            granted.push_back({{"itemid", item::equipment}, {"count", piece}});
            continue;
        }
        grant(call.realm, call.player, {{itemid, count}});
        granted.push_back({{"itemid", itemid}, {"count", count}});
    }
    return granted;
}

// The seven-day event

Json sevenDayState(Call& call) {
    SevenDays& days = sevenDaysOf(call.player);
    const auto& rules = eventRules(call.realm).sevenDays;
    Json welcome = Json::array(), charge = Json::array(), level = Json::array(), half = Json::array();
    Json cost = Json::array(), pay = Json::array(), lv = Json::array();
    // Turns the rules around: one list for each kind of reward, with the days in order.
    for (const auto& day : rules) {
        welcome.push_back(day.welcome);
        charge.push_back(day.charge);
        level.push_back(day.level);
        half.push_back(day.halfPrice);
        cost.push_back(day.cost);
        pay.push_back(day.pay);
        lv.push_back(day.lv);
    }
    Json flags = {{"paytoday", call.player.vippay - days.paidBefore}};
    for (int day = 1; day <= eventDays; ++day)
        for (const char* kind : kinds) {
            // Builds the same names that sevenDayAward stores, from "new1" to "buy7".
            const std::string name = kind + std::to_string(day);
            flags[name] = days.taken.contains(name) ? 1 : 0;
        }
    return success(days.loginDays, welcome, charge, level, half,
                   Json{{"cost", cost}, {"pay", pay}, {"lv", lv}}, flags, secondsToReset(call.realm));
}

Json sevenDayAward(Call& call) {
    SevenDays& days = sevenDaysOf(call.player);
    const auto& rules = eventRules(call.realm).sevenDays;
    const int kind = call.args.integer(0);
    require(kind >= 1 && kind <= 4, "参数错误");
    // Only the current login day can be claimed, so a reward left on day 3 is gone on day 4. From
    // the eighth login day on everything is refused.
    require(days.loginDays >= 1 && days.loginDays <= std::min<int>(eventDays, std::ssize(rules)),
            "活动已结束");
    const EventRules::Day& day = rules[static_cast<std::size_t>(days.loginDays - 1)];
    const std::string name = kinds[kind - 1] + std::to_string(days.loginDays);
    require(!days.taken.contains(name), "已经领取过了");
    // Kind 1 has no condition beyond the login day.
    const std::string* gift = &day.welcome;
    if (kind == 2) {
        require(call.player.vippay - days.paidBefore >= day.pay, "今日充值未达到要求");
        gift = &day.charge;
    } else if (kind == 3) {
        require(call.player.ulv >= day.lv, "等级未达到要求");
        gift = &day.level;
    } else if (kind == 4) {
        // The half-price offer is paid for before it is marked as taken, so a refused payment
        // leaves it open.
        charge(call.realm, call.player, {{item::diamonds, day.cost}});
        gift = &day.halfPrice;
    }
    days.taken[name] = 1;
    return success(bookGoods(call, parseGoods(*gift)));
}

// The daily activeness

std::vector<const EventRules::Task*> listedTasks(Call& call) {
    // Guild tasks are listed, and bring points, only while the player is in a guild.
    const bool inGuild = guildOf(call.realm, call.player) != nullptr;
    std::vector<const EventRules::Task*> listed;
    for (const auto& task : eventRules(call.realm).activeness)
        if (inGuild || !task.guild) listed.push_back(&task);
    return listed;
}

int activePoints(Call& call) {
    int points = 0;
    for (const EventRules::Task* task : listedTasks(call)) {
        const auto done = call.player.today.find(activeKey + task->key);
        // The cap is applied here and not while counting: 7 completions of a task with a maximum
        // of 5 and 2 points each give 10.
        if (done != call.player.today.end()) points += std::min(done->second, task->max) * task->every;
    }
    return points;
}

Json activeness(Call& call) {
    Json record = {{"active", activePoints(call)},
                   {"turn", call.player.today[turnKey]},
                   {"tsleft", secondsToReset(call.realm)}};
    for (const EventRules::Task* task : listedTasks(call))
        record[task->key] = call.player.today[activeKey + task->key];
    return success(record);
}

Json activenessChest(Call& call) {
    const EventRules& rules = eventRules(call.realm);
    int& turn = call.player.today[turnKey];
    require(turn >= 0 && turn < std::ssize(rules.chests), "今日宝箱已全部领取");
    // Chests are taken in order, and turn is both the number taken and the place of the next.
    const EventRules::Chest& chest = rules.chests[static_cast<std::size_t>(turn)];
    // Points are compared but not spent, so each chest's threshold is measured against the whole
    // day's total.
    require(activePoints(call) >= chest.points, "活跃度不足");
    ++turn;
    exchangePoints(call.realm, call.player) += rules.exchangePointsPerChest;
    return success(bookGoods(call, parseGoods(chest.gift)));
}

/// A command that succeeded: a login day, and perhaps a completion of an activeness task.
void watch(Call& call, const std::string& func) {
    // Called for its effect: any command that gets here can open the login day.
    sevenDaysOf(call.player);
    for (const auto& task : eventRules(call.realm).activeness)
        if (std::ranges::find(task.commands, func) != task.commands.end())
            ++call.player.today[activeKey + task.key];
}

} // namespace

void addEvents(Handlers& handlers) {
    handlers.player["Act1Info"] = sevenDayState;
    handlers.player["getAct1Award"] = sevenDayAward;
    handlers.player["Act3Info"] = activeness;
    handlers.player["getDayActiveAward"] = activenessChest;
    handlers.watchers.emplace_back(watch);
}

} // namespace sandbox
