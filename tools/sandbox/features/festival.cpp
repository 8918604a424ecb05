/*
 * Runs the festival commands on one Festival state per player, which holds the day's gifts, the
 * wheel, the magpies, the spirit boss and the suitors. Every command reaches that state through
 * festivalOf first, and this call brings it up to the present day and week, so that no timer is
 * needed and even a request for information can hand out gifts. Prices are taken and prizes given
 * by the shared charge, grant and give. Only the magpies look beyond the caller: their total and
 * ranking are gathered from all players of the realm at each request.
 */
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

// The draw pools, the lucky wheel and the festival events: the magpies, the spirit boss and the suitors. The
// festivals run in weeks of the sandbox's clock; what is given each day comes at the first request of the
// day.
namespace sandbox {
namespace {

constexpr double hourSeconds = 3600, week = 7 * 24 * hourSeconds;
constexpr int festivalReputation = 8, magpieFragments = 55, pearls = 54, stones = 4;

struct Festival {
    // The releasers function also looks for this key, to tell which players hold festival state.
    static constexpr const char* key = "festival";
    /// The day on which the day's gifts were last given.
    Amount day = -1;
    // Concerns pool 0 alone; the other pool has no free draw.
    bool freeDrawUsed = false;
    // The wheel: dumplings gather one batch every two hours from `since`.
    double since = -1;
    // Dumplings in ready wait to be collected, and those in held pay for turns of the wheel.
    Amount ready = 0, held = 0;
    int diamondTurns = 0;
    // The magpies of the present week.
    Amount magpieWeek = -1;
    // Stage rewards already claimed this week, which is also the index of the next one in
    // claimStage.
    int step = 0;
    Amount xique = 0, fly = 0;
    // The spirit boss, and the hits of the fight that the last summons began.
    Amount candies = 0;
    // Counts all summons; neither the new day nor the new week clears it, so the guaranteed
    // reputation keeps its growth.
    int summons = 0;
    std::vector<int> hits;
    // The suitors.
    Amount currency = 0, points = 0;
};
// Names every data member of Festival, in the order of declaration.
SANDBOX_FIELDS(Festival, day, freeDrawUsed, since, ready, held, diamondTurns, magpieWeek, step, xique, fly,
               candies, summons, hits, currency, points)

constexpr Amount dailyMagpies = 5, dailyCandies = 30, dailyCurrency = 300;
constexpr double dumplingCycle = 2 * hourSeconds;
// The limit is on ready alone; held has none.
constexpr Amount mostReady = 12;
constexpr int wheelPrizes[] = {16, 54, 14, 55, 4, 15, 17, 41};
constexpr int diamondTurnsPerDay = 30;
constexpr Amount diamondTurn = 30;
// Ascending, with one reward in claimStage for each entry; the two tables must keep the same
// length.
constexpr Amount stageThresholds[] = {500, 1500, 5000};
constexpr int releaseLevel = 25;
constexpr int summonPrice = 10;
constexpr int spiritHealth = 10000;
constexpr Amount fullHeart = 10000;
constexpr int visitorKinds = 4;

// Seconds to the end of the present week, counted in local time. The result is above 0 and at most
// a whole week: ten hours into a week it is 158 hours, and on the boundary itself a full week, not
// 0.
double weekLeft(const Realm& realm) {
    const double local = realm.now() + Realm::timeZone * hourSeconds;
    return week - std::fmod(local, week);
}

// The week's number, on the same shifted clock as weekLeft, so that both change at the same
// moment.
Amount weekOf(const Realm& realm) {
    return static_cast<Amount>((realm.now() + Realm::timeZone * hourSeconds) / week);
}

// The player's state, made current. The exchange stores the new day while comparing the old one,
// so the gifts come once a day, and days without a request give nothing afterwards. As day starts
// at -1, a new player gets them at once.
Festival& festivalOf(Call& call) {
    Festival& state = stateOf<Festival>(call.player);
    if (std::exchange(state.day, call.player.day) != call.player.day) {
        state.freeDrawUsed = false;
        state.diamondTurns = 0;
        state.xique += dailyMagpies;
        state.candies += dailyCandies;
        state.currency += dailyCurrency;
    }
    // The weekly reset clears the claimed stages and the releases, but leaves unreleased magpies
    // to the player.
    if (std::exchange(state.magpieWeek, weekOf(call.realm)) != weekOf(call.realm)) {
        state.step = 0;
        state.fly = 0;
    }
    const double now = call.realm.now();
    // A negative since marks a wheel never seen; its first batch comes a full cycle after this
    // request.
    if (state.since < 0) state.since = now;
    const auto batches = static_cast<Amount>((now - state.since) / dumplingCycle);
    state.ready = std::min(state.ready + batches, mostReady);
    // Advances by whole cycles only, so the started one is kept: after five hours two batches are
    // added and since moves four hours, leaving one hour counted. Batches above the limit are
    // lost, since the time moves on for them too.
    state.since += static_cast<double>(batches) * dumplingCycle;
    return state;
}

// The draw pools

Json drawn(Call& call, int level, bool orange) {
    // An ordinary piece is orange with a chance of 0.3, else purple; the dice are not thrown when
    // orange is assured.
    const int star = orange                              ? quality::orange
                     : call.realm.world.dice.chance(0.3) ? quality::orange
                                                         : quality::purple;
    return give(call.player, rollPiece(call.realm, std::min(level, topLevel), star, call.player.ujob));
}

// The level rounded down to a multiple of five, but at least 5: 47 gives 45, and 3 gives 5.
int levelBase(const Player& player) {
    return std::max(player.ulv / 5 * 5, 5);
}

// The pool raises the levels by five: a player of level 47 draws 45 or 50 from pool 0, and 50 or
// 55 from pool 1. The reply starts with the diamonds really spent, 0 for the free draw.
Json drawOne(Call& call, int pool, Amount price) {
    Festival& state = festivalOf(call);
    const bool free = pool == 0 && !state.freeDrawUsed;
    const Amount spent = free ? 0 : price;
    charge(call.realm, call.player, {{item::diamonds, spent}});
    if (free) state.freeDrawUsed = true;
    const int low = levelBase(call.player) + 5 * pool;
    return success(spent, drawn(call, call.realm.world.dice.chance(0.5) ? low : low + 5, false));
}

Json drawTen(Call& call, int pool, Amount price) {
    // Called for its daily update alone; ten draws neither use nor need the free one.
    festivalOf(call);
    charge(call.realm, call.player, {{item::diamonds, price}});
    const int low = levelBase(call.player) + 5 * pool;
    Json pieces = Json::array();
    // The first piece is always orange and of the higher level; the other nine take either level
    // with even odds.
    for (int each = 0; each < 10; ++each)
        pieces.push_back(
            drawn(call, each == 0 || call.realm.world.dice.chance(0.5) ? low + 5 : low, each == 0));
    return success(price, pieces);
}

// The wheel

bool wheelOpen(const Realm& realm) {
    return weekLeft(realm) >= 0;
}

Json wheelState(Call& call) {
    const Festival& state = festivalOf(call);
    return success(state.ready, call.realm.now() - state.since, state.held, state.diamondTurns,
                   std::floor(weekLeft(call.realm)));
}

Json collectDumplings(Call& call) {
    Festival& state = festivalOf(call);
    require(wheelOpen(call.realm), "活动未开启");
    const Amount collected = std::exchange(state.ready, 0);
    state.held += collected;
    return success(collected);
}

Json turnWheel(Call& call) {
    Festival& state = festivalOf(call);
    require(wheelOpen(call.realm), "活动未开启");
    if (state.held > 0) {
        --state.held;
    } else {
        // Diamonds serve only when no dumpling is held. The turn is counted after the charge, so a
        // refused payment uses up none of the day's turns.
        require(state.diamondTurns < diamondTurnsPerDay, "当前粽子个数与钻石次数不足");
        charge(call.realm, call.player, {{item::diamonds, diamondTurn}});
        ++state.diamondTurns;
    }
    const int prize = call.realm.world.dice.pick(wheelPrizes);
    grant(call.realm, call.player, {{prize, 1}});
    return success(prize);
}

// The magpies: the computer players release theirs on the clock, each at a pace of their own.

struct Releaser {
    const Player* player;
    Amount fly;
};

// One entry for each player who counts this week, in the order of the realm's players. The
// caller's own releases are read without a check of the week, so festivalOf must have run before.
std::vector<Releaser> releasers(Call& call) {
    constexpr std::size_t computersAtWork = 12;
    const double begun = week - weekLeft(call.realm);
    std::vector<Releaser> all;
    std::size_t computers = 0;
    for (auto& [uid, player] : call.realm.world.players) {
        if (player.account.empty()) {
            if (computers++ >= computersAtWork) continue;
            // From half an hour to two hours for a magpie, fixed by the id: id 1 gives 37 % 7 = 2,
            // hence one hour and 24 magpies a day. Nothing is stored, as the count follows from
            // the time since the week began.
            const double pace = hourSeconds * (0.5 + static_cast<double>(uid * 37 % 7) / 4);
            all.push_back({&player, static_cast<Amount>(begun / pace)});
        } else if (&player == &call.player) {
            all.push_back({&player, stateOf<Festival>(player).fly});
        } else if (player.states.contains(Festival::key) || player.savedStates.contains(Festival::key)) {
            // Another player's releases count while they are of this week.
            const Festival& other = stateOf<Festival>(player);
            if (other.magpieWeek == weekOf(call.realm)) all.push_back({&player, other.fly});
        }
    }
    return all;
}

Amount allReleased(Call& call) {
    Amount all = 0;
    for (const Releaser& each : releasers(call)) all += each.fly;
    return all;
}

// The number of thresholds met, from 0 to 3; a total of 1600 gives 2.
int stagesReached(Amount allfly) {
    return static_cast<int>(
        std::ranges::count_if(stageThresholds, [allfly](Amount at) { return allfly >= at; }));
}

Json magpieState(Call& call) {
    Festival& state = festivalOf(call);
    const Amount allfly = allReleased(call);
    auto ranked = releasers(call);
    // Stable, so that equal counts stay in the order of the realm's players.
    std::ranges::stable_sort(ranked, [](const Releaser& a, const Releaser& b) { return a.fly > b.fly; });
    Json top = Json::array();
    for (const Releaser& each : ranked) {
        // The list is sorted downwards, so the first zero ends it; the top may hold fewer than
        // three.
        if (top.size() == 3 || each.fly == 0) break;
        top.push_back({{"ujob", each.player->ujob},
                       {"sex", each.player->sex},
                       {"ulv", each.player->ulv},
                       {"uname", each.player->uname},
                       {"act14fly", each.fly}});
    }
    return success(Json{{"step", state.step},
                        {"gift", stagesReached(allfly)},
                        {"allfly", allfly},
                        {"xique", state.xique},
                        {"fly", state.fly},
                        {"time", std::floor(weekLeft(call.realm))},
                        {"cost", 1}},
                   top);
}

Json claimStage(Call& call) {
    Festival& state = festivalOf(call);
    // The total is common to all, the step is the player's own. Each claim gives one stage: at
    // 1600 magpies two claims succeed and a third is refused. The check also keeps step within the
    // rewards below.
    require(stagesReached(allReleased(call)) > state.step, "当前没有奖励可以领取");
    static constexpr std::pair<int, Amount> rewards[] = {{magpieFragments, 5}, {pearls, 5}, {stones, 5}};
    const auto [itemid, count] = rewards[state.step];
    grant(call.realm, call.player, {{itemid, count}});
    ++state.step;
    return success(Json{{"itemid", itemid}, {"count", count}});
}

Json releaseMagpie(Call& call) {
    Festival& state = festivalOf(call);
    require(call.player.ulv >= releaseLevel, "人物等级25级开启放飞功能");
    require(state.xique > 0, "喜鹊不足");
    --state.xique;
    ++state.fly;
    // Summed after the release, so the reply includes this magpie.
    const Amount allfly = allReleased(call);
    return success(Json{{"allfly", allfly}, {"gift", stagesReached(allfly)}});
}

// The spirit boss

Amount guaranteedReputation(const Festival& state) {
    // Grows by 10 with each summons up to 300, reached after twenty.
    return 100 + 10 * std::min(state.summons, 20);
}

Json spiritState(Call& call) {
    const Festival& state = festivalOf(call);
    return success(
        Json::array({call.player.uid, 15, state.summons, state.candies, guaranteedReputation(state)}),
        "每日登录赠送30糖果");
}

Json summonSpirit(Call& call) {
    Festival& state = festivalOf(call);
    require(state.candies >= summonPrice, "糖果不足");
    state.candies -= summonPrice;
    Dice& dice = call.realm.world.dice;
    // Read before summons goes up, here and in the grant, so the reply and the gift agree; the
    // first summons gives 100.
    const Json first =
        Json::array({{{"itemid", festivalReputation}, {"count", guaranteedReputation(state)}}});
    static constexpr std::pair<int, Amount> spoils[] = {
        {stones, 2}, {pearls, 1}, {magpieFragments, 3}, {item::coins, 5000}};
    const auto [itemid, count] = dice.pick(spoils);
    const Json second = Json::array({{{"itemid", itemid}, {"count", count}}});
    grant(call.realm, call.player, {{festivalReputation, guaranteedReputation(state)}, {itemid, count}});
    ++state.summons;
    // Hits of an earlier fight that were never fetched are dropped.
    state.hits.clear();
    // Hits are added until they sum to at least the spirit's health, which takes from 3 to 17 of
    // them; the last may overshoot.
    for (int left = spiritHealth; left > 0;) {
        const int hit = dice.between(600, 3600);
        state.hits.push_back(hit);
        left -= hit;
    }
    return success(first, second);
}

/// The reply is the list of hits alone.
Json spiritHits(Call& call) {
    // Fetching empties the list, so a second request gets an empty array until the next summons.
    return Json(std::exchange(festivalOf(call).hits, {}));
}

// The suitors

Json suitorState(Call& call) {
    const Festival& state = festivalOf(call);
    return success(state.currency, state.points, "每日登录赠送300软妹币");
}

Json chooseSuitor(Call& call) {
    Festival& state = festivalOf(call);
    const int choice = call.args.integer(0);
    // Guards the tables below, which are indexed by choice - 1.
    require(choice >= 1 && choice <= 3, "参数错误");
    static constexpr Amount prices[] = {10, 30, 60};
    static constexpr std::pair<int, int> gains[] = {{100, 600}, {200, 900}, {0, 8000}};
    const Amount price = prices[choice - 1];
    require(state.currency >= price, "软妹币不足");
    state.currency -= price;
    Dice& dice = call.realm.world.dice;
    const auto [low, high] = gains[choice - 1];
    // Capped at a full heart, and the surplus is lost: 9500 points and a gain of 900 make 10000.
    state.points = std::min(state.points + dice.between(low, high), fullHeart);
    const Amount coins = 1000 * choice;
    grant(call.realm, call.player, {{item::coins, coins}});
    const Json rewards = Json::array({{{"itemid", item::coins}, {"count", coins}}});
    if (state.points < fullHeart) return success(rewards, state.points, state.currency);
    // The heart is full: a veiled visitor comes with gifts of their own, and the heart begins anew.
    const Piece& piece =
        give(call.player, rollPiece(call.realm, call.player.ulv, quality::orange, call.player.ujob));
    grant(call.realm, call.player, {{pearls, 2}});
    const Json veiled =
        Json::array({{{"itemid", item::equipment}, {"count", piece}}, {{"itemid", pearls}, {"count", 2}}});
    state.points = 0;
    // Reports the full heart although the points are already 0, and only this reply carries the
    // visitor's gifts and kind.
    return success(rewards, fullHeart, state.currency, veiled, dice.between(1, visitorKinds));
}

} // namespace

void addFestival(Handlers& handlers) {
    auto& on = handlers.player;
    // Answers 1 once the free draw is used, 0 while it is there.
    on["Act10Info"] = [](Call& call) { return success(festivalOf(call).freeDrawUsed ? 1 : 0); };
    on["getAct10one"] = [](Call& call) { return drawOne(call, 0, 80); };
    on["getAct10oneH"] = [](Call& call) { return drawOne(call, 1, 180); };
    on["getAct10Ten"] = [](Call& call) { return drawTen(call, 0, 680); };
    on["getAct10TenH"] = [](Call& call) { return drawTen(call, 1, 1688); };
    on["Act12Info"] = wheelState;
    on["getAct12award"] = collectDumplings;
    on["Act12Rand"] = turnWheel;
    on["Act14Info"] = magpieState;
    on["getAct14award"] = claimStage;
    on["Act14Fly"] = releaseMagpie;
    // The festival of 16 keeps the commands of 15.
    on["Act16Info"] = [](Call& call) { return success(festivalOf(call).summons); };
    on["getAct15Info"] = spiritState;
    on["Act15BossReward"] = summonSpirit;
    on["Act15fuckboss"] = spiritHits;
    on["Act17Info"] = [](Call& call) { return success(festivalOf(call).points); };
    on["act17info"] = suitorState;
    on["Act17Reward"] = chooseSuitor;
}

} // namespace sandbox
