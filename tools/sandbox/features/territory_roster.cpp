/*
 * Runs the home's mercenaries and its wish pool. Recruits wait in the camp until employ moves them
 * to the player's partners or a dismissal turns them into fragments. Wounds are kept in the camp
 * by unit id, where the player's own uid stands for the hero, and recovery is either instant or
 * set as an end time on the unit. Wishes are priced and sized by the counts in the player's today
 * record. The registration wraps an existing breakPartner handler, so that one has to be in place
 * first.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/mercenaries.h"

namespace sandbox {
namespace {

// The item that paid recruiting costs and that dismissals, draws and the fourth wish bring.
constexpr int rosterFragment = 55;
constexpr Amount recruitPrice = 500;
// Instant heals and instant revives draw on this one allowance together, counted in the home's
// freeheal.
constexpr int freeInstantUses = 5;
constexpr Amount reviveDiamonds = 20, healDiamonds = 10;
// Indexed by quality - 1, so quality 3 gives 700.
constexpr Amount rosterDismissalFragments[] = {100, 300, 700, 1700, 4100, 14100};
constexpr int wishFood = 1, wishFragments = 4;
constexpr Amount freeFragmentWishes = 3;
// Indexed by kind - 1; the order has to match the kinds 1 to 4 that the client sends.
const char* const wishKeys[] = {"wish-food", "wish-wood", "wish-iron", "wish-suipian"};
const char* const recruitNames[] = {"艾琳", "巴顿", "卡索", "黛拉", "伊万",
                                    "菲奥", "格雷", "海拉", "洛克", "米娅"};

Json hiredRecord(Call& call, const Partner& partner) {
    // The general unit record comes first, and update then adds the partner's own fields,
    // replacing any of the same name. A partner of quality 3 shows a collectspeed of 40, one of
    // quality 1 shows 0.
    Json record = unitRecord(call.realm, call.player, partner.partnerid);
    record.update(Json{{"partnerid", partner.partnerid},
                       {"mainp", partner.mainp},
                       {"name", partner.name},
                       {"quality", partner.quality},
                       {"loyalty", partner.loyalty},
                       {"zhanli", power(call.realm, call.player, partner.partnerid)},
                       {"collectspeed", 20 * (partner.quality - 1)}});
    return record;
}

// A recruit has no unit record yet, so health and state are fixed at whole and idle, and strength
// follows from quality alone: quality 4 shows 1200.
Json recruitRecord(const Recruit& recruit) {
    return {{"partnerid", recruit.partnerid},
            {"mainp", recruit.mainp},
            {"name", recruit.name},
            {"quality", recruit.quality},
            {"loyalty", recruit.loyalty},
            {"zhanli", 300 * recruit.quality},
            {"temphp", wholeHealth},
            {"isalive", 1},
            {"isuse", 0},
            {"ismove", 0},
            {"collectspeed", 20 * (recruit.quality - 1)}};
}

/// A new recruit of a quality drawn by lot, the better ones rarer.
Recruit& recruitOne(Realm& realm, Camp& camp, int quality = 0) {
    Dice& dice = realm.world.dice;
    // A quality of 0 asks for the lottery; draw passes a fixed one instead.
    if (quality == 0) {
        const double roll = dice.unit();
        // The bounds are cumulative, which gives shares of 45, 30, 17, 7 and 1 percent. A roll of
        // 0.80 is past 0.75 but under 0.92, so it gives quality 3.
        quality = roll < 0.45 ? 1 : roll < 0.75 ? 2 : roll < 0.92 ? 3 : roll < 0.99 ? 4 : 5;
    }
    // The result refers to the element just added to the camp, so use it before the recruits
    // change again.
    return camp.recruits.emplace_back(Recruit{.partnerid = realm.world.nextId++,
                                              .mainp = dice.between(1, 3),
                                              .name = dice.pick(recruitNames),
                                              .quality = quality,
                                              .loyalty = dice.between(50, 80)});
}

/// The unit that the first argument names: the hero by the player's id, or a hired partner.
Amount unitArgument(Call& call, std::size_t position = 0) {
    const Amount id = call.args.amount(position);
    // The hero is no partner, so his id skips this lookup; for any other id partnerOf is called
    // and its result dropped.
    if (id != call.player.uid) partnerOf(call.player, id);
    return id;
}

Json myMercenaries(Call& call) {
    Json hired = Json::array();
    for (const Partner& partner : call.player.partners) hired.push_back(hiredRecord(call, partner));
    Json hero = unitRecord(call.realm, call.player, call.player.uid);
    hero.update(Json{{"name", call.player.uname}, {"zhanli", power(call.realm, call.player)}});
    // The hired partners and the hero travel as one pair, with the hero second.
    return success(Json::array({hired, hero}), 0);
}

Json idleMercenaries(Call& call) {
    const Camp& camp = campOf(call.realm, call.player);
    Json idle = Json::array();
    for (const Recruit& recruit : camp.recruits) idle.push_back(recruitRecord(recruit));
    return success(idle, camp.freeRecruitTaken ? 1 : 0);
}

Json recruit(Call& call) {
    Camp& camp = campOf(call.realm, call.player);
    // The first recruit is free, and later ones cost 500 fragments for as long as the flag is set.
    // Payment precedes the new recruit, so a charge that refuses adds none.
    const Amount price = camp.freeRecruitTaken ? recruitPrice : 0;
    if (price > 0) charge(call.realm, call.player, {{rosterFragment, price}});
    camp.freeRecruitTaken = true;
    return success(recruitRecord(recruitOne(call.realm, camp)), price);
}

/// An instant heal or revive: free while the home has free uses left, else for diamonds.
Json atOnce(Call& call, bool revives) {
    const Amount id = unitArgument(call);
    Camp& camp = campOf(call.realm, call.player);
    Wounds& unit = woundsOf(camp, id);
    // A unit whose timed recovery is running cannot also be restored at once.
    require(unit.reviveAt == 0 && unit.healAt == 0, "正在恢复中");
    // Reviving needs a dead unit; healing needs a living one below whole health.
    require(revives ? unit.isalive == 0 : unit.isalive == 1 && unit.temphp < wholeHealth,
            revives ? "该佣兵没有死亡" : "该佣兵没有受伤");
    Manor* home = standingHome(call.realm, call.player);
    require(home != nullptr, "请先建造家园");
    if (home->freeheal < freeInstantUses) {
        ++home->freeheal;
    } else {
        charge(call.realm, call.player, {{item::diamonds, revives ? reviveDiamonds : healDiamonds}});
    }
    // Replaces the whole record, so timers and wounds fall back to their defaults; the id has to
    // be given again or the record would lose its unit.
    unit = {.id = id};
    return success();
}

double reviveSeconds(const Player& player) {
    // Depends on the player's level and not on the unit: level 20 waits 500 seconds.
    return 300 + 10.0 * player.ulv;
}
double healSeconds(const Wounds& unit) {
    // Six seconds for each 100 missing points: 2500 missing points take 150 seconds.
    return 6.0 * static_cast<double>(wholeHealth - unit.temphp) / 100;
}
Amount healthPercent(const Wounds& unit) {
    // Rounds to the nearest percent, so 4949 points give 49 and 4950 give 50.
    return std::clamp<Amount>((unit.temphp + 50) / 100, 0, 100);
}

void spendFood(Player& player, Amount food) {
    Stores& stores = stateOf<Stores>(player);
    // Tested before the subtraction, so the food never drops below 0 here.
    require(stores.food >= food, "粮食不足");
    stores.food -= food;
}

Json revive(Call& call) {
    const Amount id = unitArgument(call);
    Wounds& unit = woundsOf(campOf(call.realm, call.player), id);
    require(unit.isalive == 0 && unit.reviveAt == 0, "该佣兵没有死亡");
    spendFood(call.player, 500 * Amount{call.player.ulv});
    const double seconds = reviveSeconds(call.player);
    // Only the end time is set; the unit still counts as dead when this call returns. A nonzero
    // reviveAt also makes a second call refuse, so the food is not paid twice.
    unit.reviveAt = call.realm.now() + seconds;
    return success(static_cast<Amount>(seconds));
}

Json heal(Call& call) {
    const Amount id = unitArgument(call);
    Wounds& unit = woundsOf(campOf(call.realm, call.player), id);
    require(unit.isalive == 1 && unit.temphp < wholeHealth && unit.healAt == 0, "该佣兵没有受伤");
    // The price follows the missing percent: at level 20 and 75 percent health it is 2 * 20 * 25 =
    // 1000 food. A wound small enough to round to 100 percent costs nothing.
    spendFood(call.player, 2 * Amount{call.player.ulv} * (100 - healthPercent(unit)));
    // At least one second, so the whole number in the reply is never 0, even for a wound that
    // would heal in 0.6 seconds.
    const double seconds = std::max(1.0, healSeconds(unit));
    unit.healAt = call.realm.now() + seconds;
    return success(static_cast<Amount>(seconds));
}

Json employ(Call& call) {
    Camp& camp = campOf(call.realm, call.player);
    const auto found = std::ranges::find(camp.recruits, call.args.amount(0), &Recruit::partnerid);
    require(found != camp.recruits.end(), "佣兵不存在");
    // Copied before the erase, which ends the life of the element that found points to.
    const Recruit recruit = *found;
    camp.recruits.erase(found);
    Partner& partner = hirePartner(call.realm, call.player, recruit.mainp, recruit.quality, recruit.name);
    // The mercenary keeps the id by which the client knows it.
    partner.partnerid = recruit.partnerid;
    // The recruit's own loyalty is carried over, since hirePartner is not given it.
    partner.loyalty = recruit.loyalty;
    return success(hiredRecord(call, partner), Json::array());
}

/// Dismissing a recruit that was never hired; hired ones are the partners' own.
std::function<Json(Call&)> dismissing(std::function<Json(Call&)> dismissHired) {
    return [dismissHired = std::move(dismissHired)](Call& call) {
        Camp& camp = campOf(call.realm, call.player);
        const auto found = std::ranges::find(camp.recruits, call.args.amount(0), &Recruit::partnerid);
        // An id that is not among the recruits goes to the wrapped handler unchanged.
        if (found == camp.recruits.end()) return dismissHired(call);
        // Read before the erase, while found is still valid. The clamp keeps the index inside the
        // table's six entries.
        const Amount count = rosterDismissalFragments[std::clamp(found->quality, 1, 6) - 1];
        camp.recruits.erase(found);
        grant(call.realm, call.player, {{rosterFragment, count}});
        return success(Json{{"itemid", rosterFragment}, {"count", count}}, Json::array());
    };
}

/// Slots 1 to 5 bring fragments, 6 to 10 a recruit of quality result − 5.
Json draw(Call& call) {
    Camp& camp = campOf(call.realm, call.player);
    Dice& dice = call.realm.world.dice;
    // A quarter of the draws give slots 6 to 8, so recruits of quality 1 to 3; the rest give slots
    // 1 to 5.
    const int result = dice.chance(0.25) ? 5 + dice.between(1, 3) : dice.between(1, 5);
    if (result > 5) {
        const Recruit& drawn = recruitOne(call.realm, camp, result - 5);
        return success(result, Json{{"itemid", rosterFragment}, {"count", 0}}, recruitRecord(drawn));
    }
    // Slot 4 brings 80 fragments.
    const Amount count = 20 * Amount{result};
    grant(call.realm, call.player, {{rosterFragment, count}});
    return success(result, Json{{"itemid", rosterFragment}, {"count", count}}, Json::object());
}

// The wish pool

Amount wishesMade(Player& player, int kind) {
    // The [] lookup starts a missing count at 0, which is why the player is not const. The kind
    // has to be within 1 to 4 already.
    return player.today[wishKeys[kind - 1]];
}

Json wishes(Call& call) {
    return success(Json{{"food", wishesMade(call.player, 1)},
                        {"wood", wishesMade(call.player, 2)},
                        {"iron", wishesMade(call.player, 3)},
                        {"suipian", wishesMade(call.player, 4)}});
}

Json wish(Call& call) {
    const int kind = call.args.integer(0);
    // Has to come before wishesMade, which uses the kind as an array index.
    require(kind >= wishFood && kind <= wishFragments, "参数错误");
    require(standingHome(call.realm, call.player) != nullptr, "请先建造家园");
    const Amount made = wishesMade(call.player, kind);
    const bool isFragments = kind == wishFragments;
    // Fragment wishes are free for the first three, then cost 5, 10, 15 diamonds and so on. The
    // other kinds cost 5 from the first wish and 5 more with each further one.
    const Amount price = isFragments ? (made < freeFragmentWishes ? 0 : (made - 2) * 5) : (made + 1) * 5;
    if (price > 0) charge(call.realm, call.player, {{item::diamonds, price}});
    // Earlier wishes raise the yield by one step: the third fragment wish gives 22, and the first
    // food wish at level 10 gives 10 * 50 * 20 = 10000.
    const Amount base = isFragments ? 20 + made : Amount{call.player.ulv} * 50 * (20 + made);
    // One wish in ten is doubled, and the reply names the multiplier next to the final amount.
    const Amount multiplier = call.realm.world.dice.chance(0.1) ? 2 : 1;
    const Amount amount = base * multiplier;
    if (isFragments) {
        grant(call.realm, call.player, {{rosterFragment, amount}});
    } else {
        Stores& stores = stateOf<Stores>(call.player);
        (kind == 1 ? stores.food : kind == 2 ? stores.wood : stores.iron) += amount;
    }
    // Counted after the payment, so a charge that refuses does not use up a wish.
    ++call.player.today[wishKeys[kind - 1]];
    return success(price, amount, multiplier);
}

} // namespace

/// The mercenaries of the home, their healing and recruiting, and the wish pool.
void addTerritoryRoster(Handlers& handlers) {
    // addTerritoryMarches assigns this name and the next one too, with empty lists; whichever
    // function runs later decides the answer.
    handlers.player["getMyPartnerInfo"] = myMercenaries;
    handlers.player["getNotUsePartner"] = idleMercenaries;
    handlers.player["changePartnerBySuipian"] = recruit;
    handlers.player["relivePartnerAtOnce"] = [](Call& call) { return atOnce(call, true); };
    handlers.player["healPartnerAtonce"] = [](Call& call) { return atOnce(call, false); };
    handlers.player["getReliveTime"] = [](Call& call) {
        // Called only to check the id, since the time is the same for all of the player's units.
        unitArgument(call);
        return success(static_cast<Amount>(reviveSeconds(call.player)));
    };
    handlers.player["relivePartner"] = revive;
    handlers.player["healPartner"] = heal;
    handlers.player["employPartner"] = employ;
    // The handler registered so far is copied into the wrapper before the name is reassigned.
    // Running this function twice would wrap the wrapper.
    handlers.player["breakPartner"] = dismissing(handlers.player["breakPartner"]);
    handlers.player["randPartner"] = draw;
    handlers.player["getWishInfo"] = wishes;
    handlers.player["buyWishAward"] = wish;
}

} // namespace sandbox
