/*
 * Gives players their war log calls: clearing it, reading a prison report, replaying a fight, and
 * settling two treasure events, besides looking at a squad and placing a catapult. The replay and
 * treasure calls find their entry by the id in the first argument and refuse when there is none. A
 * replay only reads the entry, while a treasure call marks it through "choose", which is what
 * stops a second claim. Changes are made on the player's stored state, so the checks come before
 * them.
 */
#include "sandbox/features/features.h"
#include "sandbox/fight.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/map_actions.h"
#include "sandbox/rules/war_reports.h"

namespace sandbox {
namespace {

constexpr Amount aidFood = 100'000, aidReputation = 1000;
constexpr int warReputation = 8;
constexpr int oldMan = 9, dwarves = 3;

// Hands out a reference and not a copy, so that a caller can mark the entry found. It never
// returns without one: a missing id ends in the refusal.
Json& entryOfCall(Call& call) {
    Json* found = logEntry(call.player, call.args.amount(0));
    require(found != nullptr, "记录不存在");
    return *found;
}

/// Who the entry fought: a world boss, or monsters as strong as the cell's level.
Side opponentsOf(Realm& realm, const Json& entry, Dice& dice) {
    const int bossid = entry.value("bossid", 0);
    if (entry.value("reavealType", "") == "BossAttack")
        if (const Row* row = realm.tables.find("cfg_w_boss", "bossid", bossid))
            return {boss(*row, bossid * 10, row->number("zhanli"))};
    // Also reached by a "BossAttack" entry whose bossid has no row in cfg_w_boss, so such an entry
    // still gets opponents.
    const auto& monsters = realm.tables["cfg_monster"];
    Side side;
    // Up to three draws from the whole table, so the same monster can come up twice. All get the
    // same 40 and 9000, whatever the entry holds, and an empty table leaves the side empty.
    for (int each = 0; each < 3 && !monsters.empty(); ++each) {
        const int picture =
            monsters[static_cast<std::size_t>(dice.between(0, static_cast<int>(monsters.size()) - 1))]
                .integer("picindex");
        side.push_back(monster(realm, picture, 40, 9000));
    }
    return side;
}

/// The fight of an entry of the log: the one watched at the time when it can still be, else one fought anew
/// as the entry says, the same each time.
Json replayOf(Call& call, const std::string& type) {
    const Json& entry = entryOfCall(call);
    // A fightid of 0, or none, means that no real fight belongs to the entry. An id that
    // watchableFight no longer finds falls through to the fight made below.
    if (const Amount fought = entry.value("fightid", Amount{0}); fought != 0)
        if (const Json* fight = watchableFight(call.realm, fought)) {
            // Works on a copy, because the kept fight may be asked for under another call's name,
            // and only the reply's type has to follow the call.
            Json replay = *fight;
            replay[1]["type"] = type;
            return replay;
        }
    // Seeded from the entry's id, so id 7 starts from state 8 on each request, and id 0 does not
    // start from 0. Being local, these dice leave the realm's own untouched. The party is still
    // built from the player as it is now.
    Dice dice{.state = static_cast<std::uint64_t>(call.args.amount(0)) + 1};
    const Fight fought = fight(call.realm.tables, dice, partyOf(call.realm, call.player, call.player.skill),
                               opponentsOf(call.realm, entry, dice));
    return singleFightReply(type, fought);
}

Json& treasureOfCall(Call& call, int event) {
    Json& entry = entryOfCall(call);
    // Both the kind and the event must match, so an entry of one treasure event cannot be settled
    // through the other's call. The caller has to set "choose" to 1 once it has paid out.
    require(entry.value("reavealType", "") == "baozang" && entry.value("eventid", 0) == event, "记录不存在");
    require(entry.value("choose", 0) != 1, "已经领取过了");
    return entry;
}

} // namespace

/// The war log's deletion and reports, the garrisons' squads, the catapults and the replays of the log.
void addTerritoryWar(Handlers& handlers) {
    handlers.player["delAllLog"] = [](Call& call) {
        stateOf<WarLog>(call.player).entries.clear();
        return success();
    };
    handlers.player["getPrisonLogByOrder"] = [](Call& call) {
        for (const Json& entry : stateOf<WarLog>(call.player).entries)
            if (entry.value("order", Amount{0}) == call.args.amount(0) &&
                entry.value("reavealType", "") == "Prison")
                return success(entry.value("released", Json::array()));
        throw Refusal("记录不存在");
    };
    for (const char* look : {"lookTeammate", "lookHDTeammate"})
        handlers.player[look] = [](Call& call) { return success(squadOf(call.realm, call.args.amount(0))); };
    handlers.player["setToushiji"] = [](Call& call) {
        // A cid of 0 stands for no club, and then the post is not even looked up. Otherwise the
        // post must be 100 or more.
        const Amount cid = clubOf(call.realm, call.player);
        require(cid != 0 && postOf(call.realm, call.player) >= 100, "只有会长和副会长才能安放投石机");
        placeCatapult(call.realm, cid, {call.args.integer(0), call.args.integer(1)}, call.args.integer(2));
        return success();
    };
    // Each handler owns its name as a string captured by value, and the replay is sent back under
    // that name.
    for (const char* replay : {"getworldReplay", "getCvcReplay", "getBossReplay", "getBZBossReplay"})
        handlers.player[replay] = [type = std::string(replay)](Call& call) { return replayOf(call, type); };
    handlers.player["changeBaoZangItem"] = [](Call& call) {
        Json& entry = treasureOfCall(call, oldMan);
        Stores& stores = stateOf<Stores>(call.player);
        require(stores.food >= aidFood, "粮食不足");
        // The food is taken only after the check above, so it cannot go below zero: 100000 leaves
        // exactly 0.
        stores.food -= aidFood;
        grant(call.realm, call.player, {{warReputation, aidReputation}});
        entry["choose"] = 1;
        return success();
    };
    handlers.player["getBaoZangEquip"] = [](Call& call) {
        Json& entry = treasureOfCall(call, dwarves);
        require(entry.value("iswin", 0) == 1, "您的佣兵没有获得装备");
        // In an entry of this event "count" is used as an equipment id, not as a number of things.
        // It is looked up before a piece is made from it.
        const int ceid = entry.value("count", 0);
        require(call.realm.tables.find("cfg_equip", "eid", ceid) != nullptr, "装备不存在");
        const Piece& piece = give(call.player, makePiece(call.realm, ceid, 0));
        entry["choose"] = 1;
        return success(Json(piece));
    };
}

} // namespace sandbox
