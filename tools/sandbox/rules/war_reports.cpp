/*
 * Builds the answers about guarded cells, scouted cells, guild catapults and a player's war log,
 * and fills a log with samples. Garrisons come from the marches in `MarchBook`, read together with
 * the world map's cells and guard posts. `garrisonSquads` hands out an `order` for each squad, and
 * `squadOf` takes that number back to find the same march. Catapult stock and kills are world
 * state shared by all guilds, while the log belongs to one player. Sample entries are first made
 * without id or time; `writeSampleLog` stamps and stores them, and `logEntry` finds them again by
 * id.
 */
#include "sandbox/rules/war_reports.h"

#include <cstdlib>

#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/map_actions.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/population.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

// The key of `Catapults::kills`, so writing and reading must both go through here: cell (100, 97)
// gives "100,97".
std::string cellKey(Cell at) {
    return std::to_string(at.x) + "," + std::to_string(at.y);
}

// Gives null for a uid that no player has, and the callers each settle that differently: a
// garrison skips the squad, `squadOf` refuses, and a scout report leaves the name blank.
Player* playerWith(Realm& realm, Amount uid) {
    const auto found = realm.world.players.find(uid);
    return found == realm.world.players.end() ? nullptr : &found->second;
}

// The garrison list and the squad's details both show this record, and `npcLeader` has to offer
// the same keys, since it stands in the same place.
Json leaderOf(const Realm& realm, const Player& player) {
    return {{"uid", player.uid}, {"ujob", player.ujob},   {"sex", player.sex},
            {"ulv", player.ulv}, {"uname", player.uname}, {"zhanli", power(realm, player)}};
}

// Strength grows with the castle: level 3 gives `ulv` 50 and `zhanli` 60000. The lower bound of 1
// keeps a level 0 object at 20000 instead of 0.
Json npcLeader(const world::Cell& object) {
    return {{"uid", 0},
            {"ujob", 1},
            {"sex", 1},
            {"ulv", 20 + 10 * object.level},
            {"uname", "城堡守军"},
            {"zhanli", 20000 * std::max(1, object.level)}};
}

// Having the cell as its target is not enough: a squad on one of these four legs is not counted as
// guarding it. Both the list of squads and the check before posting a computer player use this
// test, so they agree on who stands there.
bool guards(const March& march, Cell at) {
    return march.to == at && march.movetype != leg::home && march.movetype != leg::out &&
           march.movetype != leg::scouting && march.movetype != leg::collecting;
}

/// Four characters that the client skips, then "name|state" items.
std::string survivors(const std::vector<std::pair<std::string, int>>& units) {
    std::string text = "存活名单";
    // The first item follows the four characters without a comma: units A with 1 and B with 0 give
    // "存活名单A|1,B|0".
    for (std::size_t each = 0; each < units.size(); ++each)
        text += (each ? "," : "") + units[each].first + "|" + std::to_string(units[each].second);
    return text;
}

std::vector<std::pair<std::string, int>> ownUnits(const Player& player) {
    std::vector<std::pair<std::string, int>> units{{player.uname, 1}};
    // The hero comes first with state 1, then the partners alternate from 1, so three partners
    // read 1, 0, 1 and the sample shows both states.
    for (std::size_t each = 0; each < player.partners.size(); ++each)
        units.emplace_back(player.partners[each].name, each % 2 == 0 ? 1 : 0);
    return units;
}

Json entry(const std::string& type, Cell at, Json fields = Json::object()) {
    Json made = {{"reavealType", type}, {"x", at.x}, {"y", at.y}, {"result", 1}, {"hited", 0}};
    // Merged last so that the given fields win over the defaults: an entry passing `result` 0
    // replaces the 1 set above, and keys not yet there are added.
    made.update(fields);
    return made;
}

// The digger named is the first partner, or the player when there is none.
Json treasure(const Player& player, Cell at, int event, int iswin, Amount count) {
    const std::string digger = player.partners.empty() ? player.uname : player.partners.front().name;
    return entry("baozang", at,
                 {{"eventid", event}, {"uname", digger}, {"iswin", iswin}, {"choose", 0}, {"count", count}});
}

const std::vector<std::pair<std::string, int>> rivals{{"血牙", 1}, {"夜枭", 0}, {"石拳", 1}};

// Every type other than castle and catapult falls to the flag's action, so a new kind of guarded
// building needs its own case here.
const std::string& guardAction(int type) {
    return type == world::type::castle     ? action::guardCastle
           : type == world::type::catapult ? action::guardCatapult
                                           : action::guardFlag;
}

/// The mercenaries of a computer player's guard squad, hired the first time it stands guard.
std::vector<Amount> guardUnits(Realm& realm, Player& guard, int mercenaries) {
    static const char* const names[] = {"铁甲卫士", "神射手", "秘法师"};
    // The job goes on from the number of partners already there: with 4 the next hire has job 2,
    // then 3, then 1. Since the loop ends only when the list is long enough, it relies on
    // `hirePartner` adding a partner each time. A later call for the same number hires nobody.
    for (int job = static_cast<int>(guard.partners.size()) % 3 + 1; std::ssize(guard.partners) < mercenaries;
         job = job % 3 + 1)
        hirePartner(realm, guard, job, 2, names[job - 1]);
    // The 0 stands for the hero, who has no partner id. It counts as a unit, so two mercenaries
    // make a squad of 3, and `squadOf` skips it because it lists the leader separately.
    std::vector<Amount> units{0};
    // Takes partners by position; the hiring loop has made sure that there are at least this many.
    for (int each = 0; each < mercenaries; ++each)
        units.push_back(guard.partners[static_cast<std::size_t>(each)].partnerid);
    return units;
}

/// Computer players keep the buildings of their guild guarded: one whose squad went home stands guard again
/// when a player next looks, for as long as the building is its guild's.
void postComputerGuards(Realm& realm, const world::Cell& object) {
    const Cell at{object.x, object.y};
    for (const world::GuardPost& post : world::guardPosts(realm)) {
        // A building that no guild holds gets no computer guard, even if the data file has a post
        // there.
        if (post.x != at.x || post.y != at.y || object.cid == 0) continue;
        Player* guard = playerWith(realm, computerNamed(realm, post.uname));
        const Guild* guild = guard ? guildOf(realm, *guard) : nullptr;
        // The post names a player, not a guild, so the player's present guild is compared with the
        // holder. Once another guild takes the building, the post rests until the two match again.
        if (!guild || guild->cid != object.cid) continue;
        const auto& marches = stateOf<MarchBook>(realm.world).marches;
        // Without this check every look at the building would post one more squad for the same
        // player.
        if (std::ranges::any_of(
                marches, [&](const March& march) { return march.uid == guard->uid && guards(march, at); }))
            continue;
        // A computer player without a home on the map sets out from the guarded cell itself.
        const world::Cell* home = world::homeOf(realm, guard->uid);
        postGuard(realm, {.uid = guard->uid,
                          .action = guardAction(object.type),
                          .from = home ? Cell{home->x, home->y} : at,
                          .to = at,
                          .type2 = object.type,
                          .tocid = object.cid,
                          .level = object.level,
                          .units = guardUnits(realm, *guard, post.mercenaries)});
    }
}

} // namespace

// This is more than a read: looking at a building can settle marches, hire mercenaries and post
// guards.
Json garrisonSquads(Realm& realm, const world::Cell& object) {
    // Settling comes first, so that the check for missing guards and the list below work on
    // marches brought up to date. Posting comes before the list so that a new guard already shows
    // in this answer.
    settleMarches(realm);
    postComputerGuards(realm, object);
    const Cell at{object.x, object.y};
    const double now = realm.now();
    Json squads = Json::array();
    for (const March& march : stateOf<MarchBook>(realm.world).marches) {
        if (!guards(march, at)) continue;
        const Player* owner = playerWith(realm, march.uid);
        // A march whose player is no longer in the world is left out, as it has no leader to show.
        if (!owner) continue;
        // A guard stays until it is recalled; it shows the time until its stay would end, at least a second.
        const double left = march.until > now ? march.until - now : 1;
        // The time is rounded up: 2.3 seconds left are sent as 3, and a stay that has already run
        // out as 1, so the number is never 0. The `order` is what `squadOf` expects back.
        squads.push_back({{"uinfo", leaderOf(realm, *owner)},
                          {"npc", 0},
                          {"count", march.units.size()},
                          {"order", march.id},
                          {"finishts", static_cast<Amount>(std::ceil(left))}});
    }
    // The game's defenders appear only while the castle has neither a holder nor a real squad.
    // Their `count` of 3 matches the three units that `squadOf` makes for `npcSquad`.
    if (squads.empty() && object.type == world::type::castle && object.cid == 0)
        squads.push_back({{"uinfo", npcLeader(object)},
                          {"npc", 1},
                          {"count", 3},
                          {"order", npcSquad},
                          {"finishts", 86400}});
    return squads;
}

// Details for an `order` from `garrisonSquads`. The march may have ended in between, which is
// refused rather than answered with an empty squad.
Json squadOf(Realm& realm, Amount order) {
    if (order == npcSquad) {
        // `npcSquad` is one id for all castles and tells nothing of the cell, so the leader is
        // worked out for level 1: `ulv` 30 and `zhanli` 20000.
        const world::Cell keeper{.level = 1};
        Json units = Json::array();
        for (int each = 1; each <= 3; ++each)
            units.push_back({{"mainp", each},
                             {"name", "守军" + std::to_string(each)},
                             {"zhanli", 8000},
                             {"loyalty", 100}});
        return {{"uinfo", npcLeader(keeper)}, {"pinfo", units}};
    }
    for (const March& march : stateOf<MarchBook>(realm.world).marches) {
        if (march.id != order) continue;
        Player* owner = playerWith(realm, march.uid);
        require(owner != nullptr, "队伍已解散");
        Json leader = leaderOf(realm, *owner);
        // The leader opens the list of units with the same record as `uinfo`; partners follow with
        // their own fields.
        Json units = Json::array({leader});
        for (const Amount partnerid : march.units) {
            if (partnerid == 0) continue;
            const auto found = std::ranges::find(owner->partners, partnerid, &Partner::partnerid);
            // A partner that the owner no longer has is passed over, so this list can be shorter
            // than the march's `units`.
            if (found == owner->partners.end()) continue;
            units.push_back({{"mainp", found->mainp},
                             {"name", found->name},
                             {"zhanli", power(realm, *owner, partnerid)},
                             {"loyalty", found->loyalty}});
        }
        return {{"uinfo", leader}, {"pinfo", units}};
    }
    throw Refusal("队伍已解散");
}

// Homes and other cells share the first fields and then part ways: `type` is the text "Scout" for
// a home, but the cell's type number otherwise.
Json scoutReport(Realm& realm, const world::Cell& target) {
    Json report = {
        {"x", target.x}, {"y", target.y}, {"level", target.level}, {"prison", 0}, {"def", Json::array()}};
    Player* owner = playerWith(realm, target.uid);
    report["uname"] = owner ? owner->uname : "";
    if (target.type == world::type::home) {
        report["type"] = "Scout";
        // A home whose player is not found gets no stores at all, only an empty `def` and a blank
        // name.
        if (owner) {
            const Stores& stores = stateOf<Stores>(*owner);
            report.update({{"food", stores.food}, {"wood", stores.wood}, {"iron", stores.iron}});
            for (const Partner& partner : owner->partners)
                report["def"].push_back({{"pname", partner.name},
                                         {"zhanli", power(realm, *owner, partner.partnerid)},
                                         {"loyalty", partner.loyalty}});
        }
        return report;
    }
    report["type"] = target.type;
    const int kind = std::clamp(target.type, 1, 3);
    // Only the resource of the field's own kind carries the store: a wood field holding 5000
    // reports food 0, wood 5000, iron 0. An exhausted field still reports 1 for its kind.
    for (const auto& [field, number] : {std::pair{"food", 1}, {"wood", 2}, {"iron", 3}})
        report[field] = number == kind ? std::max<Amount>(target.store, 1) : 0;
    return report;
}

Amount catapultSecondsLeft(Realm& realm, const world::Cell& base) {
    const Row* row = realm.tables.find("cfg_club_car", "level", base.level);
    // The interval comes from the level's row, or is 120 without one. The lower bound of 1 keeps
    // the remainder below from dividing by zero.
    const Amount interval = row ? std::max<Amount>(1, row->amount("attack")) : 120;
    // Counted from the clock and not from the placing, so all catapults with the same interval
    // share a beat. With 120, time 250 leaves 110 seconds; exactly on the beat, at 240, it gives
    // the full 120 and never 0.
    return interval - static_cast<Amount>(realm.now()) % interval;
}

Json catapultStock(Realm& realm, Amount cid) {
    // Looking up a guild without stock creates its entry with five zeros, so the answer always has
    // car1 to car5.
    const auto& stock = stateOf<Catapults>(realm.world).stock[std::to_string(cid)];
    Json cars = Json::object();
    for (std::size_t level = 0; level < stock.size(); ++level)
        cars["car" + std::to_string(level + 1)] = stock[level];
    return cars;
}

// All checks come before the first change to stock or map, so a refused request costs the guild no
// catapult.
void placeCatapult(Realm& realm, Amount cid, Cell at, int level) {
    // Has to come first, because `level - 1` later indexes an array of five.
    require(level >= 1 && level <= 5, "等级错误");
    const world::Cell* base = world::cellAt(realm, at.x, at.y);
    require(base != nullptr && base->type == world::type::catapult, "该处没有炮台");
    require(base->cid == cid, "只能在本公会的炮台上安放");
    // Level 0 marks a base without a catapult; any other level means that it is occupied.
    require(base->level == 0, "该炮台已经安放了投石机");
    Amount& count =
        stateOf<Catapults>(realm.world).stock[std::to_string(cid)][static_cast<std::size_t>(level - 1)];
    require(count > 0, "没有该等级的投石机");
    --count;
    // `cellAt` gives only a read-only view and `setCell` replaces the whole cell, so the base is
    // copied to keep its guild and other fields.
    world::Cell placed = *base;
    placed.level = level;
    world::setCell(realm, placed);
}

Json catapultKills(Realm& realm, Cell at) {
    // A cell without recorded kills gives an empty array, and the lookup leaves an empty entry
    // behind.
    return Json(stateOf<Catapults>(realm.world).kills[cellKey(at)]);
}

std::vector<Json> sampleLog(const Player& player, Cell around) {
    const auto near = [around](int dx, int dy) { return Cell{around.x + dx, around.y + dy}; };
    const std::string mine = survivors(ownUnits(player)), theirs = survivors(rivals);
    const Json defenders = Json::array({{{"pname", "铁卫"}, {"zhanli", 15800}, {"loyalty", 72}},
                                        {{"pname", "游侠"}, {"zhanli", 12400}, {"loyalty", 95}}});
    // The position in this list decides an entry's age, since `writeSampleLog` dates the first as
    // the newest. Some types come twice to show another outcome, such as "BossAttack" with
    // `result` 1 by default and again with 0.
    return {
        entry("Hited", near(0, 0),
              {{"hited", 1},
               {"uname", "血色男爵"},
               {"food", 1200},
               {"wood", 0},
               {"iron", 800},
               {"alive1", theirs},
               {"alive2", mine}}),
        entry("AttackReplay", near(4, -3),
              {{"uname", "血色男爵"},
               {"food", 3000},
               {"wood", 2000},
               {"iron", 0},
               {"alive1", mine},
               {"alive2", theirs}}),
        entry("Scout", near(4, -3),
              {{"type", "Scout"},
               {"level", 3},
               {"uname", "血色男爵"},
               {"food", 52000},
               {"wood", 31000},
               {"iron", 18000},
               {"prison", 50},
               {"def", defenders}}),
        entry("Warn", near(0, 0),
              {{"tx", around.x + 9},
               {"ty", around.y + 6},
               {"uname", "夜枭"},
               {"ujob", 2},
               {"sex", 2},
               {"tsleft", 540},
               {"def", defenders}}),
        entry("Collect", near(-3, 2),
              {{"type", 2},
               {"lv", 3},
               {"count", 1800},
               {"brob", 300},
               {"rob", 120},
               {"startts", 1'767'000'000},
               {"endts", 1'767'003'725},
               {"rate", 50},
               {"current", 9000}}),
        entry("BossAttack", near(6, 5),
              {{"bossid", 3}, {"hate", 5}, {"itemid", 19}, {"count", 3}, {"itemid2", 8}, {"alive1", mine}}),
        entry("ClubAttack", near(10, 10),
              {{"type", 5}, {"cname", "苍狼公会"}, {"alive1", mine}, {"alive2", theirs}}),
        entry("Prison", near(0, 0),
              {{"result", 2},
               {"uname", "石拳"},
               {"released", Json::array({{{"name", "铁卫"}, {"zhanli", 15800}, {"loyalty", 60}},
                                         {{"name", "游侠"}, {"zhanli", 12400}, {"loyalty", 45}}})}}),
        treasure(player, near(-5, -4), 6, 1, 0),
        entry("BeScout", near(7, -2), {{"name", "夜枭"}}),
        entry("diushi", near(7, -2), {{"uname", "血色男爵"}, {"quality", 5}}),
        entry("disagree", near(7, -2), {{"uname", "血色男爵"}, {"quality", 4}}),
        entry("back1", near(0, 0), {{"uname", "石拳"}}),
        entry("pray", near(12, 8), {{"exp", 5000}}),
        entry("hdqizhi1", near(-8, 9)),
        entry("BossAttack", near(6, 5),
              {{"hited", 1}, {"result", 0}, {"bossid", 4}, {"hate", -2}, {"alive1", mine}}),
        entry("back2", near(0, 0), {{"uname", "夜枭"}}),
        entry("homefly1", near(0, 0)),
        entry("homefly2", near(0, 0)),
        entry("homefly3", near(0, 0)),
        entry("zuobiaox", near(0, 0), {{"pid", 2}, {"eventid", 57}}),
        entry("zuobiaoy", near(0, 0), {{"pid", 2}, {"eventid", 133}}),
        entry("paotai0", near(11, 9), {{"result", 0}}),
        entry("qizhi0", near(9, 11), {{"result", 0}}),
        entry("club0", near(10, 10), {{"result", 0}}),
        entry("hdqizhi0", near(-8, 9), {{"result", 0}}),
        entry("paotai1", near(11, 9)),
        entry("qizhi1", near(9, 11)),
        entry("club1", near(10, 10)),
        entry("ClubAttack", near(-8, 9),
              {{"type", 16}, {"hited", 1}, {"result", 0}, {"alive1", mine}, {"alive2", theirs}}),
    };
}

std::vector<Json> treasureSamples(const Player& player, Cell around) {
    // The same spot as the treasure entry in `sampleLog`, so all treasure events lie together.
    const Cell at{around.x - 5, around.y - 4};
    // Each pair is an `eventid` and the `count` shown with it.
    constexpr std::array<std::pair<int, Amount>, 12> events{{{1, 0},
                                                             {2, 50000},
                                                             {3, 11005},
                                                             {4, 30},
                                                             {5, 20000},
                                                             {6, 0},
                                                             {7, 1},
                                                             {8, 88888},
                                                             {9, 0},
                                                             {10, 5},
                                                             {11, 3},
                                                             {12, 0}}};
    std::vector<Json> entries;
    for (const auto& [event, count] : events) entries.push_back(treasure(player, at, event, 1, count));
    return entries;
}

void writeSampleLog(Realm& realm, Player& player) {
    const world::Cell* home = world::homeOf(realm, player.uid);
    // Without a home the samples are laid around (100, 100).
    const Cell around = home ? Cell{home->x, home->y} : Cell{100, 100};
    WarLog& log = stateOf<WarLog>(player);
    std::vector<Json> samples = sampleLog(player, around);
    // Event 6 is left out because `sampleLog` already has it; the 30 entries there and the other
    // 11 events make 41.
    for (Json& event : treasureSamples(player, around))
        if (event["eventid"] != 6) samples.push_back(std::move(event));
    // The first sample is the newest; the log keeps the oldest first.
    const double now = realm.now();
    // The index is tested before it is lowered, so the unsigned count runs from 40 to 0 and stops
    // without wrapping round.
    for (std::size_t age = samples.size(); age-- > 0;) {
        Json& sample = samples[age];
        // Entries lie 900 seconds apart: index 0 is 900 seconds old, and index 40, stored first,
        // is 36,900.
        const double when = now - 900.0 * static_cast<double>(age + 1);
        // Ids are handed out from the oldest to the newest, so a higher id is also a later entry.
        // `order` repeats the id, and the move into the log must come last, as it empties the
        // sample.
        sample["logid"] = log.nextId++;
        sample["ts"] = static_cast<Amount>(when);
        sample["time"] = clockText(when);
        sample["order"] = sample["logid"];
        log.entries.push_back(std::move(sample));
    }
    log.unread = false;
}

// The log is written for every player, the catapult part only for one in a guild. Calling this
// again appends the samples once more, while stock and kills are overwritten.
void seedWarSamples(Realm& realm, Player& player) {
    writeSampleLog(realm, player);
    const Amount cid = clubOf(realm, player);
    if (cid == 0) return;
    Catapults& catapults = stateOf<Catapults>(realm.world);
    // One catapult of level 2 and two of level 5.
    catapults.stock[std::to_string(cid)] = {0, 1, 0, 0, 2};
    // From the middle, a reach of `side` covers the whole map once `cellsAround` has cut it to the
    // edges.
    for (const world::Cell& base : world::cellsAround(realm, 100, 100, world::side)) {
        if (base.type != world::type::catapult) continue;
        catapults.kills[cellKey({base.x, base.y})] = {
            {{"time", "12-28 21:04"}, {"uname", "血色男爵"}, {"ispartner", 0}},
            {{"time", "12-28 21:06"}, {"uname", "铁卫"}, {"ispartner", 1}}};
    }
}

Json* logEntry(Player& player, Amount logid) {
    for (Json& each : stateOf<WarLog>(player).entries) {
        // An id may be stored as a number or as text, so both are brought to a number: "17"
        // matches 17. Text that is no number, and a missing id, count as 0.
        const Json& id = each["logid"];
        const Amount kept = id.is_number()   ? id.get<Amount>()
                            : id.is_string() ? std::atoll(id.get<std::string>().c_str())
                                             : 0;
        // Points at the stored entry itself, so what a caller changes through it changes the log.
        if (kept == logid) return &each;
    }
    return nullptr;
}

} // namespace sandbox
