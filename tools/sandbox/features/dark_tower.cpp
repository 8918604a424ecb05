/*
 * Runs a tower in which the player spends stamina to be dealt an event: three enemies, a merchant
 * who sells keys, or a chest that takes them. Each player has a DarkTowerRecord, while the keys
 * carried by computer players lie in one Loot shared by the world. Except for creating the tower
 * and looking up a player, commands first settle the robberies since the last visit, so the keys
 * they read are current. A won fight opens the way to one search of the loser, and a robber can be
 * fought to get keys back.
 */
#include <numeric>

#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/population.h"
#include "sandbox/rules/towers.h"

// The Dark DarkTowerRecord: events dealt by lot, stamina that never grows back, and computer players who rob
// keys.
namespace sandbox {
namespace {

// The values are the places in the rules' event weights plus one, which is how dealEvent computes
// them.
enum Event { Enemies = 1, Merchant = 2, Chest = 3 };
constexpr int chestKeys = 10, merchantKeys = 3, potion = 75, potionPower = 5;
constexpr Amount keyPricePerLevel = 5000, coinPoints = 15, coinsPerPoint = 3000, diamondsPerPoint = 10;
// An enemy is a bare id and its range tells the kind: 1 to 1000 a boss, 1001 to 10000 monsters,
// from 10001 a player.
constexpr Amount firstMonsterWave = 1001, lastMonsterWave = 10000, firstPlayer = 10001;

// Extra stamina points that may be bought with diamonds in a day. VIP 5 gives 2, and levels above
// 15 count as 15.
int allowance(int vip) {
    constexpr int byVip[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
    return byVip[std::clamp(vip, 0, 15)];
}

// What a search yields depends on where the beaten enemy stood, not on who it was; a slot outside
// 1 to 3 yields nothing.
Goods slotRewards(int slot) {
    switch (slot) {
    case 1: return {{4, 1}, {14, 1}};
    case 2: return {{14, 1}};
    case 3: return {{15, 1}};
    default: return {};
    }
}

Json goodsList(const Goods& goods) {
    Json list = Json::array();
    for (const auto& [itemid, count] : goods) list.push_back({{"itemid", itemid}, {"count", count}});
    return list;
}

std::vector<Amount> robbersOf(Realm& realm) {
    std::vector<Amount> uids;
    for (const std::string& name : towerRules(realm).robbers) {
        // A name that gives uid 0 is skipped, so the list may be empty.
        if (const Amount uid = computerNamed(realm, name)) uids.push_back(uid);
    }
    return uids;
}

/// While the player was away, the computer players took what keys they could.
void robberiesSince(Realm& realm, DarkTowerRecord& tower) {
    const TowerRules& rules = towerRules(realm);
    const double now = realm.now();
    if (tower.lastRobbery == 0 || rules.robEvery <= 0) tower.lastRobbery = now;
    const auto robbers = robbersOf(realm);
    // Each full period is one robbery, and the clock moves by whole periods so that the rest is
    // not lost. With a period of 3600 and 9000 seconds gone there are two robberies, and 1800
    // seconds count towards the next.
    for (; now - tower.lastRobbery >= rules.robEvery; tower.lastRobbery += rules.robEvery) {
        // The clock still advances here, so periods without keys or robbers are not saved up for
        // later.
        if (tower.keys <= 0 || robbers.empty()) continue;
        const Amount robber = realm.world.dice.pick(robbers);
        const Amount taken = std::min<Amount>(tower.keys, realm.world.dice.between(1, rules.robAtMost));
        tower.keys -= taken;
        stateOf<Loot>(realm.world).carried[robber] += taken;
        // Newest first, which revenge relies on. The time is the end of the period, since
        // lastRobbery moves on only after the body.
        tower.robberies.insert(tower.robberies.begin(), {robber, taken, tower.lastRobbery + rules.robEvery});
    }
}

// The way in for commands that need an existing tower. Settling the robberies here keeps a player
// from spending keys that were already taken.
DarkTowerRecord& towerOf(Call& call) {
    DarkTowerRecord& tower = stateOf<DarkTowerRecord>(call.player);
    require(tower.created, "尚未进入黑暗之塔");
    robberiesSince(call.realm, tower);
    return tower;
}

// Kind 0 is another player, 1 monsters, and 2 a boss. Without any other player to pick, kind 0
// falls through to a boss.
Amount enemyOfKind(Call& call, int kind) {
    Dice& dice = call.realm.world.dice;
    if (kind == 0) {
        std::vector<Amount> others;
        for (const auto& [uid, other] : call.realm.world.players) {
            if (uid != call.player.uid && uid >= firstPlayer && other.ujob > 0) others.push_back(uid);
        }
        if (!others.empty()) return dice.pick(others);
    }
    if (kind == 1) return dice.between(static_cast<int>(firstMonsterWave), static_cast<int>(lastMonsterWave));
    return dice.between(1, std::max(1, towerRules(call.realm).bossesDealt));
}

void dealEvent(Call& call, DarkTowerRecord& tower) {
    const auto& weights = towerRules(call.realm).events;
    // The roll runs from 1 to the sum of the weights, and each weight is taken off until nothing
    // is left. With weights 60, 20 and 20, a roll of 75 leaves 15, then -5, so the second event is
    // dealt.
    int roll =
        call.realm.world.dice.between(1, std::max(1, std::accumulate(weights.begin(), weights.end(), 0)));
    // Stands when there are no weights or all are zero.
    tower.type = Enemies;
    for (std::size_t event = 0; event < weights.size(); ++event) {
        if ((roll -= weights[event]) <= 0) {
            tower.type = static_cast<int>(event) + 1;
            break;
        }
    }
    // Replaces the whole record, so fields not named here return to their defaults: the win, the
    // search, the purchases, the opened chest and the shown slots. A new field that must outlive
    // an event has to be added to this list.
    tower = {.created = true,
             .type = tower.type,
             .power = tower.power,
             .keys = tower.keys,
             .lastRobbery = tower.lastRobbery,
             .robberies = std::move(tower.robberies)};
    // Enemies are dealt for each type of event, though they can be fought only when the type is
    // Enemies.
    for (Amount& enemy : tower.enemy) enemy = enemyOfKind(call, call.realm.world.dice.between(0, 2));
}

Json stateJson(const Player& player, const DarkTowerRecord& tower) {
    Json state = {{"type", tower.type},
                  {"iswin", tower.iswin},
                  {"power", tower.power},
                  {"buypower", player.today.contains("darkpower") ? player.today.at("darkpower") : 0},
                  {"keys", tower.keys},
                  {"buytimes", tower.buytimes},
                  {"leftid", tower.enemy[0]},
                  {"middleid", tower.enemy[1]},
                  {"rightid", tower.enemy[2]},
                  {"isopen", tower.isopen},
                  {"searchid", tower.searchid},
                  {"place", tower.place}};
    for (int slot = 1; slot <= DarkTowerRecord::slots; ++slot)
        state["show" + std::to_string(slot)] = tower.show[slot - 1];
    return state;
}

Json info(Call& call) {
    DarkTowerRecord& tower = stateOf<DarkTowerRecord>(call.player);
    // Does not go through towerOf, because a missing tower is answered with code 2 here rather
    // than refused.
    if (!tower.created) return Json::array({2});
    robberiesSince(call.realm, tower);
    return success(stateJson(call.player, tower));
}

Json create(Call& call) {
    DarkTowerRecord& tower = stateOf<DarkTowerRecord>(call.player);
    require(!tower.created, "你已经进入过黑暗之塔");
    tower.created = true;
    tower.power = towerRules(call.realm).startPower;
    // Starts the robbery clock now. It must be set before dealEvent, which carries power and
    // lastRobbery over into the new record.
    tower.lastRobbery = call.realm.now();
    dealEvent(call, tower);
    return success(stateJson(call.player, tower));
}

// Costs one stamina and drops the current event, finished or not, along with a beaten enemy not
// yet searched.
Json explore(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    require(tower.power > 0, "体力不足");
    --tower.power;
    dealEvent(call, tower);
    return success(stateJson(call.player, tower));
}

// Null for an unknown uid and for a player whose ujob is 0.
Player* playerOf(Realm& realm, Amount uid) {
    const auto found = realm.world.players.find(uid);
    return found == realm.world.players.end() || found->second.ujob == 0 ? nullptr : &found->second;
}

Side enemySide(Call& call, Amount id) {
    Realm& realm = call.realm;
    const double strength = static_cast<double>(power(realm, call.player));
    if (id >= firstPlayer) {
        const Player* other = playerOf(realm, id);
        require(other, "玩家不存在");
        return {heroFighter(realm, *other, other->pvpskill)};
    }
    // The id only says that these are monsters; which ones depends on the player's current map.
    if (id >= firstMonsterWave) return mapMonsters(realm, realm.world.dice, call.player.nowmid);
    const Row& row = realm.tables.row("cfg_dark_tower", "order", id);
    // The boss is measured against the challenger: a player of power 1000 meets a strength of 800.
    return {boss(row, row.integer("lv"), strength * 0.8)};
}

// A win costs no stamina but ends the fighting for this event, and it notes the enemy and the slot
// for search. A defeat costs one stamina and marks the slot as shown, after which any slot may be
// tried again.
Json darkTowerChallenge(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    const int slot = call.args.integer(0);
    require(slot >= 1 && slot <= DarkTowerRecord::slots, "没有这个敌人");
    require(tower.type == Enemies && tower.iswin == 0, "当前没有可以挑战的敌人");
    require(tower.power > 0, "体力不足");
    const Amount id = tower.enemy[slot - 1];
    const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                               partyOf(call.realm, call.player, call.player.pvpskill), enemySide(call, id));
    if (fought.isWon()) {
        tower.iswin = 1;
        tower.searchid = id;
        tower.place = slot;
    } else {
        --tower.power;
        tower.show[slot - 1] = 1;
    }
    return singleFightReply("doTower", fought);
}

Json playerInfo(Call& call) {
    const Amount uid = call.args.amount(0);
    Player* other = playerOf(call.realm, uid);
    require(other, "玩家不存在");
    const auto& carried = stateOf<Loot>(call.realm.world).carried;
    // Computer players keep their keys in the shared Loot, players with an account in their own
    // tower record.
    const Amount keys = other->account.empty() ? (carried.contains(uid) ? carried.at(uid) : 0)
                                               : stateOf<DarkTowerRecord>(*other).keys;
    return success(Json{{"ulv", other->ulv},
                        {"uname", other->uname},
                        {"zhanli", power(call.realm, *other)},
                        {"sex", other->sex},
                        {"ujob", other->ujob}},
                   keys);
}

Json buyKey(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    require(tower.type == Merchant && tower.iswin == 0, "这里没有神秘商人");
    require(tower.buytimes < merchantKeys, "当前神秘商人的钥匙都被您买了");
    const Amount price = call.player.ulv * keyPricePerLevel;
    // Charged before the key is added, so that a refusal leaves the counts as they were. At level
    // 30 a key costs 150,000 coins.
    charge(call.realm, call.player, {{item::coins, price}});
    ++tower.keys;
    ++tower.buytimes;
    return success(price, tower.buytimes);
}

Json openChest(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    require(tower.type == Chest && tower.iswin == 0, "这里没有宝箱");
    require(tower.isopen == 0, "您已经打开过宝箱");
    require(tower.keys >= chestKeys, "钥匙不足10把");
    tower.keys -= chestKeys;
    // Closes the chest until the next event is dealt.
    tower.isopen = 1;
    Goods rewards;
    for (const auto& [itemid, count] : towerRules(call.realm).chest)
        rewards.push_back({static_cast<int>(itemid), count});
    grant(call.realm, call.player, rewards);
    return success(goodsList(rewards));
}

Json search(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    require(tower.iswin > 0 && tower.searchid > 0, "没有可以搜身的敌人");
    // The dice give 0 or 1 key, and a player adds up to 2 of those carried in Loot. With 5 carried
    // and a roll of 1, the searcher gets 3 and 3 remain. Keys in the tower record of a beaten
    // player are not touched.
    Amount keys = call.realm.world.dice.between(0, 1);
    if (tower.searchid >= firstPlayer) {
        Amount& carried = stateOf<Loot>(call.realm.world).carried[tower.searchid];
        const Amount taken = std::min<Amount>(carried, 2);
        carried -= taken;
        keys += taken;
    }
    tower.keys += keys;
    // Clearing the id allows one search for each win.
    tower.searchid = 0;
    const Goods things = slotRewards(tower.place);
    grant(call.realm, call.player, things);
    return success(keys, goodsList(things));
}

Json avengers(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    const auto& carried = stateOf<Loot>(call.realm.world).carried;
    Json list = Json::array();
    for (const Robbery& robbery : tower.robberies) {
        const Player* robber = playerOf(call.realm, robbery.puid);
        if (!robber) continue;
        list.push_back({{"puid", robbery.puid},
                        {"ujob", robber->ujob},
                        {"sex", robber->sex},
                        {"ulv", robber->ulv},
                        {"uname", robber->uname},
                        {"zhanli", power(call.realm, *robber)},
                        {"keys", carried.contains(robbery.puid) ? carried.at(robbery.puid) : 0},
                        {"count", robbery.count},
                        {"buff", towerRules(call.realm).revengeBuff},
                        {"ts", std::max(1.0, call.realm.now() - robbery.at)}});
    }
    return success(list);
}

Json revenge(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    const Amount puid = call.args.amount(0);
    // Finds the latest robbery by that player, as the list is newest first.
    const auto robbery = std::ranges::find(tower.robberies, puid, &Robbery::puid);
    require(robbery != tower.robberies.end(), "此人没有抢过你的钥匙");
    require(tower.power > 0, "体力不足");
    const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                               partyOf(call.realm, call.player, call.player.pvpskill), enemySide(call, puid));
    Amount back = 0;
    if (fought.isWon()) {
        Amount& carried = stateOf<Loot>(call.realm.world).carried[puid];
        // No more comes back than was taken or than the robber still carries: 3 taken and 2
        // carried return 2. The robbery is struck off even then.
        back = std::min(carried, robbery->count);
        carried -= back;
        tower.keys += back;
        // Must come after the count is read, since erasing invalidates the iterator.
        tower.robberies.erase(robbery);
    } else {
        --tower.power;
    }
    Json reply = singleFightReply("avengeKillBack", fought);
    // The keys won back follow the usual fight reply, 0 after a defeat.
    reply.push_back(back);
    return reply;
}

// One daily counter covers both currencies: the first 15 points cost coins, those beyond cost
// diamonds. A purchase may not cross the border, so with 10 bought, asking for 8 is refused while
// 5 is accepted. At VIP 5 the diamonds then allow 2 more, for 20 diamonds.
Json buyPower(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    const Amount points = call.args.amount(0);
    require(points >= 1, "购买数量错误");
    int& bought = call.player.today["darkpower"];
    Amount coins = 0, diamonds = 0;
    if (bought < coinPoints) {
        require(bought + points <= coinPoints, "金币购买体力次数不足");
        coins = points * coinsPerPoint;
        charge(call.realm, call.player, {{item::coins, coins}});
    } else {
        require(bought + points <= coinPoints + allowance(call.player.vip), "钻石购买体力次数不足");
        diamonds = points * diamondsPerPoint;
        charge(call.realm, call.player, {{item::diamonds, diamonds}});
    }
    bought += static_cast<int>(points);
    tower.power += points;
    return success(bought, tower.power, coins, diamonds);
}

Json drinkPotion(Call& call) {
    DarkTowerRecord& tower = towerOf(call);
    charge(call.realm, call.player, {{potion, 1}});
    tower.power += potionPower;
    return success();
}

} // namespace

// Must run after the feature that registers useItem, because at throws when there is no such
// handler yet.
void addDarkTower(Handlers& handlers) {
    handlers.player["getDarkTowerInfo"] = info;
    handlers.player["createMyTower"] = create;
    handlers.player["refreshTower"] = explore;
    handlers.player["doTower"] = darkTowerChallenge;
    handlers.player["getInfoById"] = playerInfo;
    handlers.player["buyKeys"] = buyKey;
    handlers.player["openBox"] = openChest;
    handlers.player["searchKeys"] = search;
    handlers.player["getAvengeInfo"] = avengers;
    handlers.player["avengeKillBack"] = revenge;
    handlers.player["buyPower"] = buyPower;
    // The stamina potion is used here; every other item as the bag has it.
    auto otherItems = handlers.player.at("useItem");
    // The earlier handler is captured as a copy; looking it up by name inside would find this one
    // and recurse.
    handlers.player["useItem"] = [otherItems](Call& call) {
        return call.args.integer(0) == potion ? drinkPotion(call) : otherItems(call);
    };
}

} // namespace sandbox
