/*
 * Keeps the armies of the world map as timed legs in a shared MarchBook and works out afterwards
 * what they did: the end of a leg takes effect when settleMarches is next called. That function
 * takes the leg that ended first, and `movetype` and `action` decide whether an arrival, the end
 * of a stay or a homecoming follows. Results go to the players' stores, items and war logs.
 * Functions that read or recall marches settle first, while the launching ones leave this to their
 * caller. Army orders follow the same idea: their growth is computed from the clock on access.
 */
#include "sandbox/rules/marches.h"

#include <algorithm>
#include <cmath>

#include "sandbox/fight.h"
#include "sandbox/fight_reply.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/map_actions.h"
#include "sandbox/rules/treasure_maps.h"

namespace sandbox {
namespace {

/// The fights that can still be watched; older ones are forgotten.
constexpr std::size_t keptFights = 50;
// Counted for each player's WarLog on its own; writeLog drops entries from the front beyond this.
constexpr std::size_t keptLogEntries = 60;
/// What a field yields per level and minute of collecting.
constexpr Amount yieldPerLevelMinute = 20;
/// Guards stay this many times the usual stay before they come home.
constexpr double guardStays = 30;
/// The mercenary fragments that a beaten boss leaves, five for each of its levels.
constexpr int bossReward = 55;

MarchBook& bookOf(Realm& realm) {
    return stateOf<MarchBook>(realm.world);
}

// Null when the uid has no player, which callers read as a target without an owner or an army
// without a player.
Player* playerOf(Realm& realm, Amount uid) {
    const auto found = realm.world.players.find(uid);
    return found == realm.world.players.end() ? nullptr : &found->second;
}

/// In steps along the grid, as the march dialog counts the distance.
double legSeconds(const March& march) {
    // The two axis distances are added: from (10,10) to (13,14) is 3 + 4 = 7 cells, or 42 seconds
    // at the usual 6 per cell.
    const double cells = std::abs(march.to.x - march.from.x) + std::abs(march.to.y - march.from.y);
    return std::max(shortestLeg, cells * march.secondsPerCell);
}

// These action words also serve as the `movetype` of an army that stands guard, as arrive and
// postGuard set it.
bool isGuard(const std::string& what) {
    return what == action::guardCastle || what == action::guardCatapult || what == action::guardFlag;
}

// The other legs, collecting and guarding, stay in one place: they get no new `order` in beginLeg
// and no line in marchLines.
bool isOnTheWay(const March& march) {
    return march.movetype == leg::out || march.movetype == leg::scouting || march.movetype == leg::home;
}

// `from` is the moment the leg begins, which may lie in the past when marches are settled late.
void beginLeg(MarchBook& book, March& march, const std::string& movetype, double from, double seconds) {
    march.movetype = movetype;
    // Needs the new `movetype`, so it comes after the assignment. A moving leg takes a fresh
    // number, so that a client asking marchLines for orders above the last one it saw gets the
    // turn for home as a new line.
    if (isOnTheWay(march)) march.order = book.nextOrder++;
    march.since = from;
    march.until = from + seconds;
}

// Takes the time of the whole way; recallMarch works out a shorter one for an army that has not
// arrived yet.
void goHome(MarchBook& book, March& march, double from) {
    beginLeg(book, march, leg::home, from, legSeconds(march));
}

/// Who holds the target: its owner's party, a world boss, or the monsters of a free cell.
Side defendersOf(Realm& realm, const March& march) {
    // Ownership comes before the action: a target with an owner is defended by that player's
    // party, whatever the march came to do.
    if (Player* owner = playerOf(realm, march.touid)) return partyOf(realm, *owner, owner->skill);
    // Grows with the square of the level, so level 3 gives 2000 * 3 * 3 = 18000. Only the monsters
    // below use it; a boss takes its power from its row.
    const double power = 2000.0 * march.level * march.level;
    if (march.action == action::boss)
        if (const Row* row = realm.tables.find("cfg_w_boss", "bossid", march.level))
            return {boss(*row, march.level * 10, row->number("zhanli"))};
    // A boss whose level has no row also ends up here. The march id picks the monster's row, and
    // the test for an empty table avoids a modulo by zero.
    const auto& monsters = realm.tables["cfg_monster"];
    const int picture = monsters.empty() ? 0 : monsters[march.id % monsters.size()].integer("picindex");
    return {monster(realm, picture, march.level * 10, power)};
}

Json logBase(const March& march, const std::string& type, int result) {
    return {{"reavealType", type},
            {"result", result},
            {"x", march.to.x},
            {"y", march.to.y},
            {"order", march.order}};
}

/// Fights at the target; the fight stays watchable by its id.
bool fightAt(Realm& realm, March& march, Player& attacker) {
    const Fight fought = fight(realm.tables, realm.world.dice, partyOf(realm, attacker, attacker.skill),
                               defendersOf(realm, march));
    MarchBook& book = bookOf(realm);
    // Stored on the march because writeAttack copies it into the log entries, from which the fight
    // can later be asked for through watchableFight.
    march.fightId = book.nextFight++;
    march.outcome = fought.isWon() ? 1 : 2;
    book.fights[std::to_string(march.fightId)] = singleFightReply("getGuanZhan", fought);
    while (book.fights.size() > keptFights) book.fights.erase(book.fights.begin());
    return fought.isWon();
}

/// The survivor text of the log: a head of four characters, then "name|1" for each unit that came through and
/// "name|0" for each one wounded.
std::string aliveText(const Player& player, const std::vector<Amount>& units, bool standing) {
    std::string text = "存活列表";
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The player can be among the units under the player's own uid, so that case is looked up
        // apart from the partners. An id that matches neither leaves the name empty.
        std::string name = units[i] == player.uid ? player.uname : "";
        for (const Partner& partner : player.partners)
            if (partner.partnerid == units[i]) name = partner.name;
        // The first name follows the head without a comma: A and B, both standing, give
        // "存活列表A|1,B|1". One flag holds for the whole side.
        text += (i == 0 ? "" : ",") + name + "|" + (standing ? "1" : "0");
    }
    return text;
}

std::string guildNameOf(Realm& realm, const Player& player) {
    const Guild* guild = guildOf(realm, player);
    return guild ? guild->cname : "";
}

/// A beaten boss raises the highest level beaten, makes the boss hostile and leaves fragments behind.
void rewardBoss(Realm& realm, const March& march, Player& attacker, Json& entry) {
    const Row* row = realm.tables.find("cfg_w_boss", "bossid", march.level);
    const Amount fragments = 5 * march.level;
    const Amount hate = row ? row->integer("hate") : 0;
    attacker.items[bossReward] += fragments;
    // The fragments above are granted without a standing home too, but the highest boss level and
    // the hostility are kept in the home.
    if (Manor* home = standingHome(realm, attacker)) {
        home->bossid = std::max(home->bossid, march.level);
        Upkeep& upkeep = settleUpkeep(realm, attacker, *home);
        // Has to be tested before the addition: `hateSince` is set only when hostility rises from
        // zero, and later bosses leave it alone. The sum is capped, while the log entry carries
        // the full value of the row.
        if (upkeep.hate == 0) upkeep.hateSince = realm.now();
        upkeep.hate = std::min(topHostility, upkeep.hate + hate);
    }
    entry.update({{"hate", hate}, {"itemid", bossReward}, {"count", fragments}});
}

// Writes one entry for the attacker and, when the target belongs to another player, a "Hited"
// entry for the owner with the result turned round. The fight must be over by then, since
// `fightId` is read here.
void writeAttack(Realm& realm, March& march, Player& attacker, bool won) {
    const std::string kind = march.action == action::boss         ? "BossAttack"
                             : march.action == action::attackClub ? "ClubAttack"
                                                                  : "AttackReplay";
    Player* owner = playerOf(realm, march.touid);
    Json entry = logBase(march, kind, won ? 1 : 0);
    entry.update({{"hited", 0},
                  {"uname", owner ? owner->uname : ""},
                  {"fightid", march.fightId},
                  {"bossid", march.level},
                  {"type", march.type2},
                  {"hate", 0},
                  {"itemid", 0},
                  {"count", 0},
                  {"itemid2", 0},
                  {"food", 0},
                  {"wood", 0},
                  {"iron", 0},
                  {"alive1", aliveText(attacker, march.units, won)},
                  {"alive2", owner ? aliveText(*owner, {owner->uid}, !won) : ""}});
    if (march.action == action::attackClub) entry["cname"] = owner ? guildNameOf(realm, *owner) : "";
    // Has to come before writeLog, because it fills in the hate, the item and the count that the
    // entry shows.
    if (won && march.action == action::boss) rewardBoss(realm, march, attacker, entry);
    writeLog(realm, attacker, entry);
    if (won && march.action == action::boss) findClue(realm, march, attacker);
    if (!owner || owner->uid == attacker.uid) return;
    // The attacker's units stay in `alive1` and the owner's in `alive2` in both logs. They can be
    // reused here because writeLog received a copy of `entry`.
    Json hited = logBase(march, "Hited", won ? 0 : 1);
    hited.update({{"hited", 1},
                  {"uname", attacker.uname},
                  {"fightid", march.fightId},
                  {"food", 0},
                  {"wood", 0},
                  {"iron", 0},
                  {"alive1", entry["alive1"]},
                  {"alive2", entry["alive2"]}});
    writeLog(realm, *owner, hited);
}

void writeScout(Realm& realm, March& march, Player& scout) {
    Player* owner = playerOf(realm, march.touid);
    Json entry = logBase(march, "Scout", 1);
    entry.update({{"type", march.type2 == 6 ? Json("Scout") : Json(march.type2)},
                  {"level", march.level},
                  {"uname", owner ? owner->uname : ""},
                  {"prison", 0},
                  {"def", Json::array()}});
    // Only an owned target adds the store amounts to the report, and its owner gets an entry of
    // their own that names the scout.
    if (owner) {
        const Stores& stores = stateOf<Stores>(*owner);
        entry.update({{"food", stores.food}, {"wood", stores.wood}, {"iron", stores.iron}});
        Json seen = logBase(march, "BeScout", 1);
        seen["name"] = scout.uname;
        writeLog(realm, *owner, seen);
    }
    writeLog(realm, scout, entry);
}

/// A worship at a statue: the statue's record and the worshipper's experience.
void writePrayer(Realm& realm, const March& march, Player& player, double at) {
    // The key is the cell as text, so a statue at (12,30) is found under "12,30"; the first
    // worship there creates its list.
    auto& log =
        stateOf<Worships>(realm.world).logs[std::to_string(march.to.x) + "," + std::to_string(march.to.y)];
    log.push_back({{"uid", player.uid}, {"uname", player.uname}, {"time", clockText(at)}});
    Json entry = logBase(march, "pray", 1);
    entry["exp"] = prayerExperience;
    writeLog(realm, player, entry);
}

// Decides what an army does at the end of its outward leg. Prayer, scouting and digging turn round
// at once, collecting and guarding may stay, and whatever is left counts as an attack. Each branch
// starts the next leg from `at`, the end of this one.
void arrive(Realm& realm, March& march, double at) {
    MarchBook& book = bookOf(realm);
    Player* player = playerOf(realm, march.uid);
    // With no player there is nobody to reward or to log for, but the march still gets a way home,
    // at whose end it is erased as usual.
    if (!player) return goHome(book, march, at);
    if (march.action == action::pray) {
        writePrayer(realm, march, *player, at);
        return goHome(book, march, at);
    }
    if (march.movetype == leg::scouting) {
        writeScout(realm, march, *player);
        return goHome(book, march, at);
    }
    if (march.action == digAction) {
        digTreasure(realm, march, *player);
        return goHome(book, march, at);
    }
    // A `touid` of 0 means nobody to march against, and the player's own uid means a place of
    // their own; collecting or guarding there needs no fight.
    const bool contested = march.touid != 0 && march.touid != march.uid;
    if (march.action == action::collect || isGuard(march.action)) {
        // The fight runs only if the target is contested. A defeat is logged and sends the army
        // home, while a victory goes on to the stay below.
        if (contested && !fightAt(realm, march, *player)) {
            writeAttack(realm, march, *player, false);
            return goHome(book, march, at);
        }
        // A guard takes its action word as `movetype` and stays 30 times as long, so the usual 120
        // seconds become 3600.
        const std::string staying = march.action == action::collect ? leg::collecting : march.action;
        return beginLeg(book, march, staying, at,
                        isGuard(march.action) ? march.stay * guardStays : march.stay);
    }
    // The fight is an argument, so it is over and has set `fightId` before writeAttack begins.
    writeAttack(realm, march, *player, fightAt(realm, march, *player));
    goHome(book, march, at);
}

/// The stay at a field ends: what was gathered goes to the home's stores.
void endStay(Realm& realm, March& march, double at) {
    // Guards come through here as well, but they gather nothing and only turn home.
    if (march.movetype == leg::collecting)
        if (Player* player = playerOf(realm, march.uid)) {
            // Counted from the bounds of the leg, so settling late adds nothing: level 3 for 120
            // seconds gives 3 * 20 * 120 / 60 = 120. The cast drops fractions.
            const Amount count =
                static_cast<Amount>(march.level * yieldPerLevelMinute * (at - march.since) / 60);
            Stores& stores = stateOf<Stores>(*player);
            // Types above 12 are lowered by 12 and the result is held between 1 and 3: 14 becomes
            // 2, which is wood, and 7 becomes 3, which is iron.
            const int kind = std::clamp(march.type2 > 12 ? march.type2 - 12 : march.type2, 1, 3);
            (kind == 1 ? stores.food : kind == 2 ? stores.wood : stores.iron) += count;
            Json entry = logBase(march, "Collect", 1);
            entry.update({{"type", kind},
                          {"lv", march.level},
                          {"count", count},
                          {"brob", 0},
                          {"rob", 0},
                          {"startts", static_cast<Amount>(march.since)},
                          {"endts", static_cast<Amount>(at)},
                          {"rate", march.level * yieldPerLevelMinute},
                          {"current", 0}});
            writeLog(realm, *player, entry);
        }
    goHome(bookOf(realm), march, at);
}

/// One step of a march whose leg has ended; false once it is home.
bool step(Realm& realm, March& march) {
    // The planned end of the leg and not the present, so that a march settled late still begins
    // its next leg at the right moment.
    const double at = march.until;
    if (march.movetype == leg::home) return false;
    if (march.movetype == leg::out || march.movetype == leg::scouting) {
        arrive(realm, march, at);
    } else {
        endStay(realm, march, at);
    }
    return true;
}

// A march keeps `from` and `to` as they were at the launch, so for the way home the ends and their
// types are swapped here, and the target is cleared.
Json lineOf(const March& march, double now) {
    const bool back = march.movetype == leg::home;
    const Cell& start = back ? march.to : march.from;
    const Cell& end = back ? march.from : march.to;
    return {{"order", march.order},
            {"fx", start.x},
            {"fy", start.y},
            {"tx", end.x},
            {"ty", end.y},
            {"uid", march.uid},
            {"cid", march.cid},
            {"touid", back ? 0 : march.touid},
            {"tocid", back ? 0 : march.tocid},
            {"type1", back ? march.type2 : march.type1},
            {"type2", back ? march.type1 : march.type2},
            {"tsleft", std::max<Amount>(0, static_cast<Amount>(std::ceil(march.until - now)))}};
}

} // namespace

// The returned reference points into `book.marches` and holds only until a march is next added or
// erased there.
const March& launchMarch(Realm& realm, const MarchOrder& order) {
    MarchBook& book = bookOf(realm);
    // A pace or stay of 0 or less takes the usual value. The level is at least 1 because it
    // multiplies both the yield and the strength of monsters.
    March march{.id = book.nextId++,
                .uid = order.uid,
                .touid = order.touid,
                .tocid = order.tocid,
                .action = order.action,
                .from = order.from,
                .to = order.to,
                .type1 = order.type1,
                .type2 = order.type2,
                .level = std::max(1, order.level),
                .units = order.units,
                .secondsPerCell = order.secondsPerCell > 0 ? order.secondsPerCell : usualSecondsPerCell,
                .stay = order.stay > 0 ? order.stay : usualStay};
    if (Player* player = playerOf(realm, order.uid))
        if (const Guild* guild = guildOf(realm, *player)) march.cid = guild->cid;
    // Scouts have a moving leg of their own, by which arrive tells them from the other armies.
    const std::string first = order.action == action::scout ? leg::scouting : leg::out;
    beginLeg(book, march, first, realm.now(), legSeconds(march));
    book.marches.push_back(march);
    return book.marches.back();
}

const March& postGuard(Realm& realm, const MarchOrder& order) {
    MarchBook& book = bookOf(realm);
    const March& posted = launchMarch(realm, order);
    March& march = book.marches.back();
    // launchMarch has already given the army a moving leg and a number. With the number at 0 and a
    // standing leg, which takes no new one, the guard gets no line on the map. `posted` refers to
    // the same element and shows these changes.
    march.order = 0;
    beginLeg(book, march, march.action, realm.now(), march.stay * guardStays);
    return posted;
}

void settleMarches(Realm& realm) {
    // Read once, so that all legs settled in this call are measured against the same present.
    const double now = realm.now();
    MarchBook& book = bookOf(realm);
    // Arrivals may launch nothing, but they do add lines; settle by index, in the order of the legs' ends.
    for (bool moved = true; moved;) {
        moved = false;
        // Searched afresh each round, because a step changes `until` or ends the march. An attack
        // that arrives at 100 and needs 42 seconds back, settled at 1000, fights, gets home at 142
        // and is erased, all in one call.
        auto due = std::min_element(book.marches.begin(), book.marches.end(),
                                    [](const March& a, const March& b) { return a.until < b.until; });
        if (due == book.marches.end() || due->until > now) break;
        moved = true;
        // step holds a reference into the vector, so nothing it calls may add a march: a
        // reallocation would leave `due` dangling.
        if (!step(realm, *due)) book.marches.erase(due);
    }
}

void recallMarch(Realm& realm, const Player& player, Amount marchId) {
    // Comes first so that an army already home counts as unknown, and one that has arrived is
    // judged by its present leg.
    settleMarches(realm);
    MarchBook& book = bookOf(realm);
    const auto march = std::ranges::find(book.marches, marchId, &March::id);
    require(march != book.marches.end() && march->uid == player.uid, "部队不存在");
    require(march->movetype != leg::home, "部队已在返回途中");
    const double now = realm.now();
    // On the way out, the return takes as long as the army has been gone: recalled 10 seconds into
    // a leg of 42, it is home in 10. From a stay it takes the whole way.
    const double back = march->movetype == leg::out || march->movetype == leg::scouting
                            ? std::max(shortestLeg, now - march->since)
                            : legSeconds(*march);
    beginLeg(book, *march, leg::home, now, back);
}

// The pointers lead into the book, so use them before anything launches or settles marches again.
std::vector<const March*> marchesOf(Realm& realm, Amount uid) {
    settleMarches(realm);
    std::vector<const March*> own;
    for (const March& march : bookOf(realm).marches)
        if (march.uid == uid) own.push_back(&march);
    return own;
}

// Orders are numbered from 1, so an `after` of 0 gives every moving army.
Json marchLines(Realm& realm, Amount after) {
    settleMarches(realm);
    Json lines = Json::array();
    for (const March& march : bookOf(realm).marches)
        if (isOnTheWay(march) && march.order > after) lines.push_back(lineOf(march, realm.now()));
    return lines;
}

Json ownMarches(Realm& realm, const Player& player) {
    Json going = Json::array(), staying = Json::array();
    const double now = realm.now();
    for (const March* march : marchesOf(realm, player.uid)) {
        const bool back = march->movetype == leg::home;
        // Where the army is heading or standing: its starting cell once it is on the way home.
        // `type` follows the same choice, and the time left is at least 1 here, where lineOf
        // allows 0.
        const Cell& cell = back ? march->from : march->to;
        Json entry = {{"id", march->id},
                      {"tx", cell.x},
                      {"ty", cell.y},
                      {"tsleft", std::max<Amount>(1, static_cast<Amount>(std::ceil(march->until - now)))},
                      {"movetype", march->movetype},
                      {"action", march->action},
                      {"type", back ? march->type1 : march->type2}};
        (isOnTheWay(*march) ? going : staying).push_back(std::move(entry));
    }
    return Json::array({going, staying});
}

// Settles first so that a fight whose arrival has just come due is found. The pointer leads into
// the book and lasts as long as that fight is kept.
const Json* watchableFight(Realm& realm, Amount fightId) {
    settleMarches(realm);
    const auto& fights = bookOf(realm).fights;
    const auto found = fights.find(std::to_string(fightId));
    return found == fights.end() ? nullptr : &found->second;
}

Orders& ordersOf(Realm& realm, Player& player) {
    Orders& orders = stateOf<Orders>(player);
    const double now = realm.now();
    // Nothing grows at the limit or above, so the clock moves along with the present and time
    // spent there earns no credit. Bought orders beyond the limit are left as they are. A
    // `growing` of 0 is a clock that has not started.
    if (orders.power >= fullOrders || orders.growing <= 0) {
        orders.growing = now;
        return orders;
    }
    // Credits whole orders only: 1000 seconds at 480 each give 2.
    const int grown = static_cast<int>((now - orders.growing) / orderSeconds);
    orders.power = std::min(fullOrders, orders.power + grown);
    // Moves on by the time used up and not to the present, so the 40 seconds left of those 1000
    // count towards the next order, which is then 440 seconds away.
    orders.growing = orders.power >= fullOrders ? now : orders.growing + grown * orderSeconds;
    return orders;
}

int secondsToNextOrder(Realm& realm, Player& player) {
    const Orders& orders = ordersOf(realm, player);
    if (orders.power >= fullOrders) return 0;
    // ordersOf has just caught up, so less than one `orderSeconds` has passed since `growing` and
    // the result lies between 1 and 480.
    return static_cast<int>(std::ceil(orders.growing + orderSeconds - realm.now()));
}

void spendOrders(Realm& realm, Player& player, int count) {
    Orders& orders = ordersOf(realm, player);
    // Orders grown since the last access count here, as ordersOf has just credited them.
    require(orders.power >= count, "军令不足");
    if (orders.power >= fullOrders) orders.growing = realm.now();
    orders.power -= count;
}

int orderPrice(int purchasesMade) {
    // The bounds must rise, since the first one above the count decides: after 6 purchases, 3 and
    // 6 are passed over and 10 matches, so the price is 30. From 20 purchases on it is 100.
    constexpr std::pair<int, int> steps[] = {{3, 10}, {6, 20}, {10, 30}, {15, 40}, {20, 50}};
    for (const auto& [below, price] : steps)
        if (purchasesMade < below) return price;
    return 100;
}

void buyOrders(Realm& realm, Player& player) {
    Orders& orders = ordersOf(realm, player);
    require(orders.power < fullOrders, "当前军令充沛，无法购买");
    // A reference, so the increment below reaches the day's counter. The price depends on the
    // count before this purchase, so the charge has to come first.
    int& bought = player.today["buyManorPower"];
    charge(realm, player, {{item::diamonds, orderPrice(bought)}});
    ++bought;
    // Not capped: buying at 95 gives 105, and growth then rests until spending brings the orders
    // below 100.
    orders.power += ordersBought;
}

Json ordersFields(Realm& realm, Player& player) {
    const int power = ordersOf(realm, player).power;
    return {{"power", power},
            {"powerleft", secondsToNextOrder(realm, player)},
            {"buypower", player.today["buyManorPower"]}};
}

void writeLog(Realm& realm, Player& player, Json entry) {
    WarLog& log = stateOf<WarLog>(player);
    entry["logid"] = log.nextId++;
    entry["ts"] = static_cast<Amount>(realm.now());
    entry["time"] = clockText(realm.now());
    // Entries made by logBase bring the order of their march; others get 0.
    if (!entry.contains("order")) entry["order"] = 0;
    log.entries.push_back(std::move(entry));
    // Each call adds one entry, so dropping one is enough to hold the limit. The ids go on
    // counting and are not reused.
    if (log.entries.size() > keptLogEntries) log.entries.erase(log.entries.begin());
    log.unread = true;
}

} // namespace sandbox
