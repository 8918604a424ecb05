/*
 * Runs what a guild builds and does together: donated buildings, skills and a shop, worship,
 * blessings between members and caravans. Most handlers resolve the caller's guild with
 * guildOfCaller, then take the guild's shared Works from the world or the player's own Caravan.
 * Nothing runs on a timer: trips, raids and blessings are worked out from stored start times when
 * a handler asks, so those results must be brought up to date before they are read. caravanOf also
 * clears yesterday's run, which is why the Caravan is fetched only through it. Donations draw on a
 * separate Contribution record, which skills and the shop spend.
 */
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guild_works.h"
#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/population.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {

namespace {

constexpr int leaderPost = 1000;
constexpr int topLevel = 15, catapultLevels = 5;
/// Each donation adds to the cooldown; none may be made once it reaches the limit.
constexpr double donationCooldown = 3600, cooldownLimit = 14400;
constexpr Amount clearCooldownPrice = 200;
constexpr double tripSeconds = 7200;
// With purchases a player has at most 3 + 10 raids a day.
constexpr int tripsADay = 5, freeRaids = 3, mostBoughtRaids = 10, raidPrice = 10;
constexpr int worksReputation = 8, guildExperience = 10;
constexpr int freeWorships = 2, worshipPrice = 5;
constexpr int blessingsPerRequest = 5;
constexpr double requestWait = 600, blessingEvery = 120;
/// The raids on the player's caravans that its log keeps, the newest.
constexpr std::size_t keptRaids = 20;

struct Hall {
    int buildlv = 0;
    // What has been donated toward the next level; upBuildLv sets it back to zero.
    Amount food = 0, wood = 0, iron = 0;
};
SANDBOX_FIELDS(Hall, buildlv, food, wood, iron)

struct Statue {
    // order identifies the statue within its guild, state is 0 until the leader opens it for
    // donations, and statue is the level reached.
    int order = 0, state = 0, statue = 0;
    Amount food = 0, wood = 0, iron = 0;
};
SANDBOX_FIELDS(Statue, order, state, statue, food, wood, iron)

struct Catapult {
    // The level of the catapult under construction, 0 while there is none. Unlike the hall's
    // buildlv it is not a level already reached.
    int buildlv = 0;
    Amount food = 0, wood = 0, iron = 0;
    // Finished catapults counted by level, level 1 at index 0. The vector starts at full length
    // because the code indexes it without growing it.
    std::vector<int> cars = std::vector<int>(catapultLevels, 0);
};
SANDBOX_FIELDS(Catapult, buildlv, food, wood, iron, cars)

/// The buildings, statue worship and caravan of one guild, and its members' requests for blessings.
struct Works {
    Hall hall;
    std::vector<Statue> statues;
    Catapult catapult;
    int godlv = 1, carlv = 1;
    Amount gexp = 0, carexp = 0;
    /// Blessings received by each member's open request.
    std::map<Amount, int> requests;
};
SANDBOX_FIELDS(Works, hall, statues, catapult, godlv, carlv, gexp, carexp, requests)

struct AllWorks {
    static constexpr const char* key = "guildWorks";
    // Keyed by the guild's cid written as text.
    std::map<std::string, Works> guilds;
};
SANDBOX_FIELDS(AllWorks, guilds)

/// The player's caravan run of the day, the raids on its caravans, and the blessings held.
struct Caravan {
    static constexpr const char* key = "guildCaravan";
    /// Whether what befell the player before it first played has been written into the logs.
    bool seeded = false;
    Amount day = -1;
    // When today's run set out; 0 means it has not.
    double startts = 0;
    // Trips of the run whose reward has been collected, at most the number finished.
    int cared = 0;
    /// Trips of the present run that computer players have raided.
    int raided = 0;
    // The newest first. Each entry's logid is the key of its replay in logs, and the two are
    // removed together.
    std::vector<Json> raids;
    std::map<std::string, Json> logs;
    // Only ever counts up, so deleting a raid does not free its id for another replay.
    Amount nextLog = 1;
    int blessings = 0;
    // When the player last asked for blessings, or -1 if they never have; ownBlessings counts the
    // answers to that request.
    double askedAt = -1;
    int ownBlessings = 0;
    std::vector<Json> helpLog;
};
SANDBOX_FIELDS(Caravan, seeded, day, startts, cared, raided, raids, logs, nextLog, blessings, askedAt,
               ownBlessings, helpLog)

Guild& guildOfCaller(Call& call) {
    // Handlers call this first, some only for the check, so that a player without a guild is
    // turned away before anything changes.
    Guild* guild = guildOf(call.realm, call.player);
    require(guild != nullptr, "您还没有加入公会");
    return *guild;
}

bool isLeader(Call& call, const Guild& guild) {
    return postIn(guild, call.player) == leaderPost;
}

Works& worksOf(Realm& realm, const Guild& guild) {
    auto& all = stateOf<AllWorks>(realm.world).guilds;
    const std::string key = std::to_string(guild.cid);
    // Found works are returned as they stand; the starting values below are given once per guild.
    // Callers keep the reference, which a std::map leaves valid when other guilds are added.
    if (const auto found = all.find(key); found != all.end()) return found->second;
    // Each guild starts as its level allows: the first guild with a statue that collects and two catapults.
    Works works;
    works.hall = {.buildlv = guild.clv, .food = 2000000, .wood = 2000000};
    // The first statue starts one level below the guild, so a guild of level 3 has it at level 2
    // and already collecting. The second keeps state 0 and waits for startStatue.
    works.statues = {{.order = 1, .state = 1, .statue = guild.clv - 1, .food = 400000, .wood = 120000},
                     {.order = 2}};
    // Indexes 0 and 2 stand for one catapult of level 1 and one of level 3.
    if (guild.clv >= 3) {
        works.catapult.cars[0] = 1;
        works.catapult.cars[2] = 1;
    }
    works.godlv = guild.clv;
    works.carlv = guild.clv;
    works.gexp = 120 * guild.clv;
    works.carexp = 80 * guild.clv;
    // The remainder is 0 to 3, below the limit of five, so every member starts with a request that
    // can still be blessed.
    for (const auto& [uid, post] : guild.posts) works.requests[uid] = static_cast<int>(uid % 4);
    // The assignment yields the element stored in the map; returning the local works instead would
    // leave a dangling reference.
    return all[key] = works;
}

// Declared ahead because caravanOf needs it, while its definition relies on noteRaid further down.
void recallPast(Call& call, Caravan& mine);

Caravan& caravanOf(Call& call) {
    Caravan& mine = stateOf<Caravan>(call.player);
    // The flag is set before the past is written, so this happens once per player even if
    // recallPast finds nothing to add.
    if (!std::exchange(mine.seeded, true)) recallPast(call, mine);
    // A new day ends the run, and rewards not collected by then lapse with it. Raids, replays and
    // blessings are kept.
    if (mine.day != call.player.day) {
        mine.day = call.player.day;
        mine.startts = 0;
        mine.cared = 0;
        mine.raided = 0;
    }
    return mine;
}

// Buildings

const Row& hallRow(const Realm& realm, int level) {
    // Clamping keeps the lookup inside the table: level 0 reads row 1 and level 16 reads row 15.
    // The two lookups below do the same.
    return realm.tables.row("cfg_club_build", "level", std::clamp(level, 1, topLevel));
}
const Row& statueRow(const Realm& realm, int level) {
    return realm.tables.row("cfg_w_club", "level", std::clamp(level, 1, topLevel));
}
const Row& catapultRow(const Realm& realm, int level) {
    return realm.tables.row("cfg_club_car", "level", std::clamp(level, 1, catapultLevels));
}

template <class Building>
bool complete(const Building& building, const Row& need) {
    // All three resources must reach the need; a surplus of one does not make up for another.
    return building.food >= need.amount("food") && building.wood >= need.amount("wood") &&
           building.iron >= need.amount("iron");
}

Amount& resourceOf(auto& building, int resource) {
    // The reference points into the building itself, so donate adds straight to it. This check
    // must come before onceColumn and needColumn, which take any number but 1 and 2 for iron.
    require(resource >= 1 && resource <= 3, "资源类型错误");
    return resource == 1 ? building.food : resource == 2 ? building.wood : building.iron;
}

const char* onceColumn(int resource) {
    return resource == 1 ? "foodonce" : resource == 2 ? "woodonce" : "irononce";
}
const char* needColumn(int resource) {
    return resource == 1 ? "food" : resource == 2 ? "wood" : "iron";
}

Statue& statueOf(Works& works, int order) {
    for (Statue& statue : works.statues) {
        if (statue.order == order) return statue;
    }
    // Throwing lets callers use the reference without a test of their own.
    throw Refusal("雕像不存在");
}

/// Where the guild's statues stand on the world map, by their order.
std::map<int, std::pair<int, int>> placesOf(Realm& realm, const Guild& guild) {
    std::map<int, std::pair<int, int>> places;
    for (const world::Cell& cell : world::cellsAround(realm, world::side / 2, world::side / 2, world::side)) {
        // For a statue's cell, castle holds the order of the statue, which makes it the key here.
        if (cell.type == world::type::statue && cell.buildcid == guild.cid)
            places[cell.castle] = {cell.x, cell.y};
    }
    return places;
}

/// Where a statue of the guild stands; none while it is not placed.
std::pair<int, int> placeOf(Realm& realm, const Guild& guild, int order) {
    const auto places = placesOf(realm, guild);
    const auto found = places.find(order);
    // The pair 0, 0 means not placed, and upStatueLv tests the first number for that.
    return found == places.end() ? std::pair{0, 0} : found->second;
}

Json statuesOf(Call& call, const Guild& guild, const Works& works) {
    const world::Cell* home = world::homeOf(call.realm, call.player.uid);
    // x and y are the player's home, or the middle of the map without one, and are the same in
    // every row; sx and sy are where the statue stands.
    const int aroundX = home ? home->x : world::side / 2, aroundY = home ? home->y : world::side / 2;
    Json list = Json::array();
    // Looked up once before the loop, so the map cells are not searched again for each statue.
    const auto places = placesOf(call.realm, guild);
    for (const Statue& statue : works.statues) {
        const auto place = places.find(statue.order);
        const auto [sx, sy] = place == places.end() ? std::pair{0, 0} : place->second;
        list.push_back({{"order", statue.order},
                        {"state", statue.state},
                        {"statue", statue.statue},
                        {"food", statue.food},
                        {"wood", statue.wood},
                        {"iron", statue.iron},
                        {"sx", sx},
                        {"sy", sy},
                        {"x", aroundX},
                        {"y", aroundY}});
    }
    return list;
}

Json hallOf(const Works& works) {
    return {{"buildlv", works.hall.buildlv},
            {"food", works.hall.food},
            {"wood", works.hall.wood},
            {"iron", works.hall.iron}};
}

Json catapultOf(const Works& works) {
    Json record = {{"buildlv", works.catapult.buildlv},
                   {"food", works.catapult.food},
                   {"wood", works.catapult.wood},
                   {"iron", works.catapult.iron}};
    // Writes the counts as car1 to car5, one above the index they are stored under.
    for (int level = 1; level <= catapultLevels; ++level)
        record["car" + std::to_string(level)] = works.catapult.cars[level - 1];
    return record;
}

double cooldownOf(Call& call) {
    // Whole seconds, rounded up so that a remainder below one second still counts; a cooldown
    // already over gives 0.
    return std::max(0.0, std::ceil(contributionOf(call.player).cooldownEnd - call.realm.now()));
}

/// Takes one donation's worth of the resource (1 food, 2 wood, 3 iron) from the player's stores toward the
/// need, and answers what it took and the contribution gained.
std::pair<Amount, Amount> donate(Call& call, int resource, Amount& donated, Amount need, Amount once) {
    Contribution& mine = contributionOf(call.player);
    require(cooldownOf(call) < cooldownLimit, "捐献冷却中");
    require(donated < need, "该资源已捐满");
    // The last donation is cut to fit: with 9500 of 10000 given and 2000 at once, only 500 is
    // taken. That earns 500 / 40 = 12 contribution, and fewer than 40 still earn 1.
    const Amount taken = std::min(once, need - donated);
    spendStores(call.player, resource == 1 ? taken : 0, resource == 2 ? taken : 0, resource == 3 ? taken : 0);
    donated += taken;
    // donated is only added to here, whereas donate is the balance that clubskill spends.
    mine.donated += taken;
    const Amount gained = std::max<Amount>(1, taken / 40);
    mine.donate += gained;
    // The hour goes on top of what is left. From zero, four donations in a row reach 14400 seconds
    // and the fifth is refused until some time has passed.
    mine.cooldownEnd = call.realm.now() + cooldownOf(call) + donationCooldown;
    return {taken, gained};
}

Json statueInfo(Call& call) {
    Guild& guild = guildOfCaller(call);
    Works& works = worksOf(call.realm, guild);
    return success(statuesOf(call, guild, works), cooldownOf(call), guild.cname, hallOf(works),
                   catapultOf(works));
}

void addBuildings(Handlers& handlers) {
    handlers.player["getStatueInfo"] = statueInfo;
    handlers.player["donateClubStatue"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        Works& works = worksOf(call.realm, guild);
        Statue& statue = statueOf(works, call.args.integer(0));
        require(statue.state != 0, "雕像尚未开启");
        require(statue.statue < topLevel, "已达上限");
        const int resource = call.args.integer(1);
        // The need is read from the row of the level being built toward: a statue at level 3
        // collects what row 4 asks.
        const Row& need = statueRow(call.realm, statue.statue + 1);
        Amount& donated = resourceOf(statue, resource);
        const auto [taken, gained] = donate(call, resource, donated, need.amount(needColumn(resource)),
                                            need.amount(onceColumn(resource)));
        return success(taken, statuesOf(call, guild, works), cooldownOf(call), gained);
    };
    handlers.player["donateClubbuild"] = [](Call& call) {
        Works& works = worksOf(call.realm, guildOfCaller(call));
        require(works.hall.buildlv < topLevel, "已达上限");
        const int resource = call.args.integer(0);
        const Row& need = hallRow(call.realm, works.hall.buildlv + 1);
        // A reference into the hall, so the hallOf in the reply already shows the new amount.
        // Filling the need does not raise the level; the leader does that with upBuildLv.
        Amount& donated = resourceOf(works.hall, resource);
        const auto [taken, gained] = donate(call, resource, donated, need.amount(needColumn(resource)),
                                            need.amount(onceColumn(resource)));
        return success(taken, hallOf(works), cooldownOf(call), gained);
    };
    handlers.player["donateClubCar"] = [](Call& call) {
        Works& works = worksOf(call.realm, guildOfCaller(call));
        Catapult& catapult = works.catapult;
        require(catapult.buildlv > 0, "投石机尚未开启");
        const int resource = call.args.integer(0);
        // Here buildlv is itself the level under construction, so its own row is read and not the
        // next one.
        const Row& need = catapultRow(call.realm, catapult.buildlv);
        Amount& donated = resourceOf(catapult, resource);
        const auto [taken, gained] =
            donate(call, resource, donated, need.amount(needColumn(resource)), need.amount("once"));
        // Unlike the other buildings, a catapult is finished by the donation that fills it, with
        // no step by the leader.
        const bool finished = complete(catapult, need);
        const Json record = catapultOf(works);
        if (finished) {
            ++catapult.cars[catapult.buildlv - 1];
            // Keeps only the counts. buildlv returns to 0, which lets bulidStoneCar start another,
            // and the stored resources are emptied.
            catapult = {.cars = catapult.cars};
        }
        return success(taken, finished ? catapultOf(works) : record, cooldownOf(call), gained,
                       finished ? 1 : 0);
    };
    handlers.player["startStatue"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        require(isLeader(call, guild), "只有会长才能开启建设");
        Works& works = worksOf(call.realm, guild);
        Statue& statue = statueOf(works, call.args.integer(0));
        require(statue.state == 0, "雕像已开启");
        // From here on donateClubStatue accepts donations for this statue.
        statue.state = 1;
        return success(statuesOf(call, guild, works), cooldownOf(call));
    };
    handlers.player["bulidStoneCar"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        require(isLeader(call, guild), "只有会长才能开启捐献");
        Works& works = worksOf(call.realm, guild);
        const int level = call.args.integer(0);
        const int hall = works.hall.buildlv;
        // The hall decides how high a catapult may be: level 0 or 1 allows 1, 2 or 3 allows 2, 4
        // or 5 allows 3, 6 or 7 allows 4, and from 8 on 5.
        const int most = hall < 2 ? 1 : hall < 4 ? 2 : hall < 6 ? 3 : hall < 8 ? 4 : 5;
        require(level >= 1 && level <= most, "公会大厅等级不足");
        // One set of stores serves whichever catapult is being built, so a second cannot start
        // beside it.
        require(works.catapult.buildlv == 0, "已有投石机正在建造");
        works.catapult.buildlv = level;
        return success();
    };
    handlers.player["upStatueLv"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        require(isLeader(call, guild), "只有会长才能升级建筑");
        Works& works = worksOf(call.realm, guild);
        Statue& statue = statueOf(works, call.args.integer(0));
        require(statue.statue < topLevel, "已达上限");
        require(complete(statue, statueRow(call.realm, statue.statue + 1)), "资源尚未捐满");
        // A statue has to stand on the world map before it can rise, even when its resources are
        // complete.
        require(placeOf(call.realm, guild, statue.order).first != 0, "请先安放雕像");
        // Only the order is carried over, the level goes up by one and the three stores start
        // again from zero.
        statue = {.order = statue.order, .state = 1, .statue = statue.statue + 1};
        return success(statuesOf(call, guild, works));
    };
    handlers.player["upBuildLv"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        require(isLeader(call, guild), "只有会长才能升级建筑");
        Works& works = worksOf(call.realm, guild);
        require(works.hall.buildlv < topLevel, "已达上限");
        require(complete(works.hall, hallRow(call.realm, works.hall.buildlv + 1)), "资源尚未捐满");
        works.hall = {.buildlv = works.hall.buildlv + 1};
        // Read after the level has changed, so the guild gets the member limit of the new level.
        guild.maxcount = hallRow(call.realm, works.hall.buildlv).integer("maxmember");
        return success(hallOf(works));
    };
    handlers.player["cancelDonateCD"] = [](Call& call) {
        charge(call.realm, call.player, {{item::diamonds, clearCooldownPrice}});
        // Ending the cooldown in the past makes cooldownOf answer 0, so four donations in a row
        // are possible again.
        contributionOf(call.player).cooldownEnd = 0;
        return success();
    };
}

// Skills and the shop

void addSkillsAndShop(Handlers& handlers) {
    handlers.player["clubskill"] = [](Call& call) {
        guildOfCaller(call);
        const int number = call.args.integer(0);
        require(number >= 1 && number <= 8, "技能不存在");
        Contribution& mine = contributionOf(call.player);
        // Skills are numbered from 1 and stored from 0; the reference lets the increase below
        // write back.
        int& level = mine.skills[number - 1];
        require(level < 5, "技能已满级");
        // The row is that of the level to be learned: skill 3 at level 2 reads sid 303.
        const Row& row = call.realm.tables.row("cfg_club_skill", "sid", 100 * number + level + 1);
        // Contribution is checked before the coins are charged and taken after it, so a player
        // short of contribution loses no coins.
        require(mine.donate >= row.amount("score"), "公会贡献不足");
        charge(call.realm, call.player, {{item::coins, row.amount("coin")}});
        mine.donate -= row.amount("score");
        // Noted before the level rises, because only the step from 0 to 1 counts as learning.
        const bool learning = level == 0;
        ++level;
        return Json::array({1, learning ? "学习成功" : "升级成功"});
    };
    handlers.player["clubexchange"] = [](Call& call) {
        // Each pair is an item and how many of it one purchase gives. The position in the list is
        // also the slot in bought, so reordering the goods would mix up the counters.
        static constexpr std::pair<int, int> goods[] = {{12, 8}, {11, 1},  {41, 6},
                                                        {42, 2}, {21, 12}, {22, 4}};
        Guild& guild = guildOfCaller(call);
        const int itemid = call.args.integer(0);
        const auto* row = std::ranges::find(goods, itemid, &std::pair<int, int>::first);
        require(row != std::end(goods), "商品不存在");
        Contribution& mine = contributionOf(call.player);
        int& bought = mine.bought[static_cast<std::size_t>(row - goods)];
        // The price rises with each purchase of the same good: 500, 600, 800, 1100. Each shop
        // level then takes off 5 percent, so the third purchase at shop level 2 costs 800 * 90 /
        // 100 = 720.
        const Amount price = (500 + 50 * Amount{bought} * (bought + 1)) * (100 - 5 * guild.shoplv) / 100;
        require(mine.score >= price, "公会积分不足");
        // Points come from score, a balance separate from the donate that skills use.
        mine.score -= price;
        ++bought;
        grant(call.realm, call.player, {{itemid, row->second}});
        return Json::array(
            {1, "兑换成功", price, mine.score, bought, Json{{"itemid", itemid}, {"count", row->second}}});
    };
}

// Worship and blessings

Json worshipInfo(Call& call) {
    Guild& guild = guildOfCaller(call);
    Works& works = worksOf(call.realm, guild);
    // addexp is what one worship gives at multiplier 1, so it has to agree with the formula in
    // prayGod.
    return success(Json{{"godlv", works.godlv},
                        {"expadd", 100 * works.godlv},
                        {"gexp", works.gexp},
                        {"maxexp", 1000 * works.godlv},
                        {"godlimit", 2},
                        {"culv", guild.clv},
                        {"cname", guild.cname},
                        {"addexp", 50 * call.player.ulv},
                        {"prayTimes", call.player.today["clubPray"]}});
}

int worshipLimit(int vip) {
    // The first two worships are free, so below VIP 2 none is ever paid for, while VIP 3 may add
    // four at 5 diamonds each.
    return vip < 2 ? 2 : vip < 5 ? 6 : 10;
}

Json helpRequest(const Player& player, int blessings) {
    return {{"uid", player.uid},
            {"uname", player.uname},
            {"ujob", player.ujob},
            {"sex", player.sex},
            {"clubhelp", blessings}};
}

bool ownRequestOpen(const Caravan& mine) {
    // A request closes with its fifth blessing. Time alone does not close it, though after ten
    // minutes it may be replaced.
    return mine.askedAt >= 0 && mine.ownBlessings < blessingsPerRequest;
}

/// The computer players of the guild answer the player's request, one every two minutes.
void receiveBlessings(Call& call, Caravan& mine, const Guild& guild, int most) {
    if (!ownRequestOpen(mine) || guild.posts.empty()) return;
    // Counts the whole two-minute steps since the request: after 7 minutes 3 are due, and if 1 was
    // already noted the loop adds 2.
    const int due =
        std::min(blessingsPerRequest, static_cast<int>((call.realm.now() - mine.askedAt) / blessingEvery));
    auto giver = guild.posts.begin();
    while (mine.ownBlessings < due) {
        // Each blessing starts from the first member and steps forward by the number already
        // received, wrapping round. With three members the givers are the first, second, third,
        // first and second.
        std::advance(giver, mine.ownBlessings % static_cast<int>(guild.posts.size()));
        const auto player = call.realm.world.players.find(giver->first);
        giver = guild.posts.begin();
        ++mine.ownBlessings;
        // A blessing beyond the hall's limit still counts as an answer to the request but adds
        // nothing to those held.
        mine.blessings = std::min(most, mine.blessings + 1);
        if (player == call.realm.world.players.end()) continue;
        // The entry bears the time the blessing fell due, not the time of this call. Inserting in
        // front keeps the newest first.
        mine.helpLog.insert(mine.helpLog.begin(),
                            Json{{"time", clockText(mine.askedAt + mine.ownBlessings * blessingEvery)},
                                 {"uname", player->second.uname}});
    }
}

Json helpInfo(Call& call) {
    Guild& guild = guildOfCaller(call);
    Works& works = worksOf(call.realm, guild);
    Caravan& mine = caravanOf(call);
    // Done before the reply is put together, since the blessings held and whether the request is
    // open both depend on it.
    receiveBlessings(call, mine, guild, hallRow(call.realm, works.hall.buildlv).integer("maxhelp"));
    Json others = Json::array();
    for (const auto& [uid, blessings] : works.requests) {
        const auto player = call.realm.world.players.find(uid);
        // Leaves out the player, members no longer in the world, full requests and those the
        // player has blessed today, the cases in which a blessing would be refused or pointless.
        if (uid == call.player.uid || player == call.realm.world.players.end() ||
            blessings >= blessingsPerRequest || call.player.today["helped" + std::to_string(uid)] != 0)
            continue;
        others.push_back(helpRequest(player->second, blessings));
    }
    const int most = hallRow(call.realm, works.hall.buildlv).integer("maxhelp");
    // Five blessings at 120 seconds each take the same 600 seconds as requestWait, so an
    // unanswered remainder does not hold the player up longer.
    const bool waited = mine.askedAt < 0 || call.realm.now() - mine.askedAt >= requestWait;
    const bool mayAsk = !ownRequestOpen(mine) || waited;
    Json reply = success(others, mine.blessings, most, mayAsk ? 1 : 0);
    // The player's own request is added as a further element only while it is open, so the length
    // of the reply varies.
    if (ownRequestOpen(mine)) reply.push_back({{"uid", call.player.uid}, {"clubhelp", mine.ownBlessings}});
    return reply;
}

void bless(Call& call, Works& works, Amount uid) {
    // at throws for a uid without a request, so callers make sure that there is one.
    int& blessings = works.requests.at(uid);
    require(blessings < blessingsPerRequest, "该玩家的祝福已满");
    require(call.player.today["helped" + std::to_string(uid)] == 0, "今天已经祝福过了");
    ++blessings;
    // The counter's name contains the uid, so the limit is one blessing a day for each member and
    // not one in all.
    ++call.player.today["helped" + std::to_string(uid)];
}

void addWorship(Handlers& handlers) {
    handlers.player["prayInfo"] = worshipInfo;
    handlers.player["prayGod"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        int& done = call.player.today["clubPray"];
        require(done < worshipLimit(call.player.vip), "膜拜次数达到上限");
        // done is still the count before this worship, so 0 and 1 are free and from 2 on it costs
        // 5.
        const Amount price = done < freeWorships ? 0 : worshipPrice;
        if (price > 0) charge(call.realm, call.player, {{item::diamonds, price}});
        ++done;
        const int roll = call.realm.world.dice.between(1, 10);
        // A roll of 10 gives five times, 8 and 9 give double, the rest single. At level 20 a roll
        // of 10 brings 50 * 20 * 5 = 5000 experience and adds 50 to the guild's gexp.
        const int multiplier = roll == 10 ? 5 : roll >= 8 ? 2 : 1;
        const Amount exp = 50 * Amount{call.player.ulv} * multiplier;
        grant(call.realm, call.player, {{item::experience, exp}});
        Works& works = worksOf(call.realm, guild);
        works.gexp += 10 * multiplier;
        return success(exp, multiplier, price);
    };
    handlers.player["getClubHelpInfo"] = helpInfo;
    handlers.player["askForHelp"] = [](Call& call) {
        guildOfCaller(call);
        Caravan& mine = caravanOf(call);
        // An open request blocks a new one for ten minutes; a filled one can be followed at once.
        require(!ownRequestOpen(mine) || call.realm.now() - mine.askedAt >= requestWait,
                "您的5次帮助未被接受完且时间未超过10分钟");
        mine.askedAt = call.realm.now();
        mine.ownBlessings = 0;
        return success();
    };
    handlers.player["helpClubMember"] = [](Call& call) {
        Works& works = worksOf(call.realm, guildOfCaller(call));
        const Amount uid = call.args.amount(0);
        require(works.requests.contains(uid), "该玩家没有请求帮助");
        bless(call, works, uid);
        return Json::array({1, "祝福成功"});
    };
    handlers.player["helpClubALL"] = [](Call& call) {
        Works& works = worksOf(call.realm, guildOfCaller(call));
        int given = 0;
        for (auto& [uid, blessings] : works.requests) {
            // The same conditions that bless insists on are tested first, so one member who cannot
            // be blessed is skipped and does not stop the rest.
            if (uid == call.player.uid || blessings >= blessingsPerRequest ||
                call.player.today["helped" + std::to_string(uid)] != 0)
                continue;
            bless(call, works, uid);
            ++given;
        }
        require(given > 0, "没有需要帮助的成员");
        return success();
    };
    handlers.player["getHelpLog"] = [](Call& call) {
        guildOfCaller(call);
        return success(caravanOf(call).helpLog);
    };
}

// Caravans

int tripsDone(Call& call, const Caravan& mine) {
    if (mine.startts <= 0) return 0;
    // Five hours after departure 18000 / 7200 gives 2 finished trips. The count stays at 5 from
    // the tenth hour on.
    return std::min(tripsADay, static_cast<int>((call.realm.now() - mine.startts) / tripSeconds));
}

Amount bonusOf(const Works& works) {
    // In hundredths of a percent: caravan level 3 gives 300, which tripReward reads as 3 percent.
    return 100 * works.carlv;
}

/// A trip's reward, as the client works it out.
Json tripReward(Call& call, const Works& works) {
    // At caravan level 3 the rate is 1.03, so a level 20 player gets 1.03 * 20 * 2000 = 41200
    // coins, and the other two round 10.3 to 10.
    const double rate = (100.0 + static_cast<double>(bonusOf(works) / 100)) / 100;
    return {{"coin", std::llround(rate * call.player.ulv * 2000)},
            {"count", std::llround(rate * 10)},
            {"clubexp", std::llround(rate * 10)}};
}

/// A raid on one of the player's caravans at that time, with its replay; the log keeps the newest.
void noteRaid(Call& call, Caravan& mine, const Player& raider, double at) {
    // The raider is the first side here, so isWon means the caravan was robbed, and result is
    // turned round to show 1 for a successful defence.
    const Fight fought =
        fight(call.realm.tables, call.realm.world.dice, partyOf(call.realm, raider, raider.pvpskill),
              partyOf(call.realm, call.player, call.player.pvpskill));
    const std::string logid = std::to_string(mine.nextLog++);
    mine.logs[logid] = singleFightReply("robcarReplay", fought);
    const bool robbed = fought.isWon();
    // Going in at the front means raids have to be noted from oldest to newest for the log to stay
    // in order.
    mine.raids.insert(mine.raids.begin(),
                      Json{{"logid", logid},
                           {"result", robbed ? 0 : 1},
                           {"time", clockText(at)},
                           {"coin", robbed ? call.player.ulv * 400 : 0},
                           {"count", robbed ? 2 : 0},
                           {"clubexp", robbed ? 2 : 0},
                           {"uinfo", {{"ujob", raider.ujob}, {"sex", raider.sex}, {"uname", raider.uname}}}});
    while (mine.raids.size() > keptRaids) {
        // The replay goes along with its entry, or logs would keep growing with fights nobody can
        // reach.
        mine.logs.erase(mine.raids.back().value("logid", ""));
        mine.raids.pop_back();
    }
}

/// Computer players intercept each finished trip in turn: one raid at the end of each.
void noteRaids(Call& call, Caravan& mine, const Guild& guild) {
    const int done = tripsDone(call, mine);
    std::vector<const Player*> raiders;
    for (const auto& [uid, player] : call.realm.world.players) {
        // A post of 0 means the player is not in this guild, so members do not raid one another.
        if (player.account.empty() && postIn(guild, player) == 0) raiders.push_back(&player);
    }
    // Without raiders the remainder below would divide by zero. raided stays as it is, so the
    // trips can still be raided later.
    if (raiders.empty()) return;
    while (mine.raided < done) {
        const int trip = mine.raided++;
        // Steps of seven spread the raiders: with ten of them the five trips meet numbers 0, 7, 4,
        // 1 and 8.
        const Player& raider = *raiders[static_cast<std::size_t>(trip * 7) % raiders.size()];
        // The raid is dated to the end of its trip, however late the player looks: the first is
        // two hours after departure.
        noteRaid(call, mine, raider, mine.startts + (trip + 1) * tripSeconds);
    }
}

/// An account that comes with a past in its guild finds it in its logs: the blessings that members gave and
/// the raids on its caravans, each [computer player, seconds before now], the newest first.
void recallPast(Call& call, Caravan& mine) {
    const Guild* guild = guildOf(call.realm, call.player);
    if (!guild || call.player.account.empty()) return;
    const auto past = guild->pasts.find(call.player.account);
    if (past == guild->pasts.end()) return;
    const double now = call.realm.now();
    // The past is stored newest first, as helpLog is, so appending keeps the order.
    for (const Json& blessing : past->second.value("blessedBy", Json::array()))
        mine.helpLog.push_back(
            {{"time", clockText(now - blessing.at(1).get<double>())}, {"uname", blessing.at(0)}});
    const Json raids = past->second.value("raidedBy", Json::array());
    // Read backwards because noteRaid inserts in front: the oldest goes in first and the newest
    // ends on top.
    for (auto raid = raids.rbegin(); raid != raids.rend(); ++raid) {
        const Amount uid = computerNamed(call.realm, raid->at(0));
        // A name that matches no computer player gives 0 and is passed over.
        if (uid != 0) noteRaid(call, mine, call.realm.world.players.at(uid), now - raid->at(1).get<double>());
    }
}

Json caravanInfo(Call& call) {
    Guild& guild = guildOfCaller(call);
    const Works& works = worksOf(call.realm, guild);
    Caravan& mine = caravanOf(call);
    // Catches up on the raids of trips finished since the last look, so the log is current
    // whichever page the player opens first.
    noteRaids(call, mine, guild);
    const bool started = mine.startts > 0;
    const int done = tripsDone(call, mine);
    Json info = tripReward(call, works);
    info.update({{"x", done},
                 // Not started: beyond the first trip, so that the client counts no trip down.
                 {"ts", started ? std::floor(call.realm.now() - mine.startts) : tripSeconds + 1},
                 {"startts", started ? static_cast<Amount>(mine.startts) : 0},
                 {"iscar", started ? 1 : 0},
                 {"cared", mine.cared},
                 {"expadd", bonusOf(works)},
                 {"carlv", works.carlv},
                 {"carexp", works.carexp},
                 {"maxexp", 500 * works.carlv},
                 {"carlimit", 2}});
    return success(info);
}

/// Computer players of other guilds, each with a caravan on its way.
std::vector<const Player*> caravansFor(Call& call, const Guild& guild) {
    std::vector<const Player*> targets;
    for (const auto& [uid, player] : call.realm.world.players) {
        // Only computer players who belong to some guild other than this one qualify.
        if (player.account.empty() && postIn(guild, player) == 0 && guildOf(call.realm, player) != nullptr)
            targets.push_back(&player);
        // Stops at six, in the same order on each call, so robcar can rebuild the list and find
        // the target the player was shown.
        if (targets.size() == 6) break;
    }
    return targets;
}

int raidsLeft(Call& call) {
    // With 2 bought and 4 used, 3 + 2 - 4 leaves 1.
    return freeRaids + call.player.today["robBought"] - call.player.today["rob"];
}

Json targetsReply(Call& call) {
    Guild& guild = guildOfCaller(call);
    Json list = Json::array();
    for (const Player* player : caravansFor(call, guild)) {
        Guild* theirs = guildOf(call.realm, *player);
        list.push_back({{"uid", player->uid},
                        {"job", player->ujob},
                        {"sex", player->sex},
                        {"ulv", player->ulv},
                        {"uname", player->uname},
                        {"cname", theirs ? theirs->cname : ""},
                        {"zhanli", power(call.realm, *player)},
                        {"coin", player->ulv * 400},
                        {"count", 2},
                        {"clubexp", 2}});
    }
    return success(list, raidsLeft(call), call.player.today["robBought"]);
}

void addCaravans(Handlers& handlers) {
    handlers.player["getCarInfo"] = caravanInfo;
    handlers.player["clubCar"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        require(guild.clv >= 2, "公会等级2级开放商队");
        Caravan& mine = caravanOf(call);
        // caravanOf clears startts when the day changes, which limits a player to one run a day.
        require(mine.startts <= 0, "今天的商队已经出发");
        mine.startts = call.realm.now();
        mine.raided = 0;
        return success();
    };
    handlers.player["getCarReward"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        Caravan& mine = caravanOf(call);
        // One call pays for one trip: with 3 finished and 1 collected, two more calls succeed and
        // the next is refused.
        require(tripsDone(call, mine) > mine.cared, "商队尚未完成护送");
        const Json reward = tripReward(call, worksOf(call.realm, guild));
        ++mine.cared;
        grant(call.realm, call.player,
              {{item::coins, reward["coin"]},
               {worksReputation, reward["count"]},
               {guildExperience, reward["clubexp"]}});
        // Each collected reward also brings the guild's caravan 10 experience.
        worksOf(call.realm, guild).carexp += 10;
        return success(reward["coin"], worksReputation, reward["count"], reward["clubexp"]);
    };
    handlers.player["getRobcarList"] = targetsReply;
    handlers.player["buyRobTimes"] = [](Call& call) {
        guildOfCaller(call);
        require(call.player.vip >= 5, "VIP5以上可以额外购买拦截商队次数");
        require(call.player.today["robBought"] < mostBoughtRaids, "购买商队拦截次数到达上限");
        charge(call.realm, call.player, {{item::diamonds, raidPrice}});
        ++call.player.today["robBought"];
        // Counted after the purchase, so the reply includes the raid just bought.
        return success(raidPrice, raidsLeft(call));
    };
    handlers.player["robcar"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        require(raidsLeft(call) > 0, "拦截商队次数不足！");
        const Amount uid = call.args.amount(0);
        const auto targets = caravansFor(call, guild);
        const auto found = std::ranges::find(targets, uid, &Player::uid);
        // Only a caravan on the current list may be raided; any other uid is refused before a raid
        // is used up.
        require(found != targets.end(), "该商队已经到达");
        // Counted before the fight, so a lost raid is spent as well.
        ++call.player.today["rob"];
        const Player& other = **found;
        const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                                   partyOf(call.realm, call.player, call.player.pvpskill),
                                   partyOf(call.realm, other, other.pvpskill));
        // Stays empty unless the fight is won, and the reply carries it either way.
        Prize prize;
        if (fought.isWon())
            prize.award(call.realm, call.player, {{item::coins, other.ulv * 400}, {worksReputation, 2}});
        return singleFightReply("robcar", fought, prize);
    };
    handlers.player["getRobcarHistoryList"] = [](Call& call) {
        Guild& guild = guildOfCaller(call);
        Caravan& mine = caravanOf(call);
        noteRaids(call, mine, guild);
        return success(mine.raids);
    };
    handlers.player["robcarReplay"] = [](Call& call) {
        const Caravan& mine = caravanOf(call);
        const auto log = mine.logs.find(call.args.text(0));
        // A replay is gone once its raid has dropped out of the newest twenty or has been deleted.
        require(log != mine.logs.end(), "战报已过期");
        return log->second;
    };
    handlers.player["delRobcarReplay"] = [](Call& call) {
        Caravan& mine = caravanOf(call);
        const std::string logid = call.args.text(0);
        const auto entry =
            std::ranges::find_if(mine.raids, [&](const Json& raid) { return raid["logid"] == logid; });
        // Checked first because erasing the end iterator is undefined behaviour.
        require(entry != mine.raids.end(), "删除失败!");
        mine.raids.erase(entry);
        mine.logs.erase(logid);
        return success();
    };
}

} // namespace

void addGuildWorks(Handlers& handlers) {
    // Each of the four groups registers names of its own, so their order does not matter.
    addBuildings(handlers);
    addSkillsAndShop(handlers);
    addWorship(handlers);
    addCaravans(handlers);
}

} // namespace sandbox
