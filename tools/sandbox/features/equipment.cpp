/*
 * Answers the commands for worn equipment and for the mount. Pieces are changed in place on the
 * player, and replies that show stats work them out afresh from what is worn. The mount climbs
 * through stars and grades: upHorse finds the table row for the present step, takes the price,
 * decides by luck, and lets takeStep move the mount on.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/upgrading.h"

namespace sandbox {
namespace {

// The mount opens once umid is above 7, that is from 8 on.
constexpr int mountUpgradeStone = 14, topGrade = 10, bossesForMount = 7;
constexpr Amount diamondsPerStone = 50, luckPerFailure = 10;
constexpr double advanceChance = 0.15;

Json getEquip(Call& call) {
    const Player& player = call.player;
    return success(Json{{"ep", statsText(wornStats(call.realm, player, 0))},
                        {"skill", idsText(player.skill)},
                        {"pvpskill", idsText(player.pvpskill)},
                        {"pvbskill", idsText(player.pvbskill)},
                        {"partnerid", player.partnerid}});
}

/// Any player's piece, as a chat link shows it.
Json equipInfo(Call& call) {
    const Amount eid = call.args.amount(0);
    for (const auto& [uid, player] : call.realm.world.players)
        if (auto found = player.pieces.find(eid); found != player.pieces.end())
            return success(Json(found->second));
    throw Refusal("装备不存在");
}

Json setEquip(Call& call) {
    Player& player = call.player;
    wear(player, 0, call.args.amount(0), call.args.integer(1), call.args.integer(2));
    return success(statsText(wornStats(call.realm, player, 0)), uinfo(call.realm, player));
}

Json removeStones(Call& call) {
    Piece& piece = pieceOf(call.player, call.args.amount(0));
    require(piece.uplv > 0, "该装备没有强化");
    // Counted from the piece, so it must be read before uplv is reset.
    const Amount stones = stonesSpentOn(piece);
    piece.uplv = 0;
    grant(call.realm, call.player, {{item::stones, stones}});
    return success(stones, piece);
}

Json getHorse(Call& call) {
    const Horse& horse = call.player.horse;
    const Json record = {{"hlv", horse.hlv},
                         {"star", horse.star},
                         {"horseep", statsText(horseStats(call.player))},
                         {"uluck", horse.uluck}};
    return success(record, horse.ridden);
}

void requireMount(const Player& player) {
    require(player.umid > bossesForMount, "坐骑尚未开启");
}

Json setHorse(Call& call) {
    requireMount(call.player);
    Horse& horse = call.player.horse;
    // Holds the grade being ridden, with 0 for dismounted.
    horse.ridden = call.args.integer(0) == 1 ? horse.hlv : 0;
    return success(horse.ridden, power(call.realm, call.player));
}

const Row& stepOf(const Realm& realm, const Horse& horse) {
    for (const Row& row : realm.tables["cfg_horse"]) {
        if (row.integer("hlv") == horse.hlv && row.integer("star") == horse.star) return row;
    }
    throw Refusal("没有这个坐骑");
}

// A grade has stars from 0 to the grade less two. Grade 5 at 3 stars goes to grade 6 with none,
// while grades 1 and 2 rise at once. Luck starts again at 0, and a ridden mount keeps its ridden
// grade in step.
void takeStep(Horse& horse) {
    if (++horse.star > horse.hlv - 2) {
        ++horse.hlv;
        horse.star = 0;
    }
    horse.uluck = 0;
    if (horse.ridden != 0) horse.ridden = horse.hlv;
}

Json upHorse(Call& call) {
    constexpr int advanced = 1, failed = 2;
    Player& player = call.player;
    Horse& horse = player.horse;
    requireMount(player);
    require(horse.hlv < topGrade, "坐骑已达最高阶");
    // Grade 1 is free of the level rule; leaving grade 4 takes level 40.
    require(horse.hlv == 1 || player.ulv >= 10 * horse.hlv, "等级不足");

    const Row& step = stepOf(call.realm, horse);
    // Stones are used first and diamonds fill the gap, if the client agreed with a 1. With 20
    // needed and 12 owned, 8 are missing and cost 400 diamonds.
    const Amount stones = std::min(countOf(player, mountUpgradeStone), step.amount("needs"));
    const Amount diamonds = (step.amount("needs") - stones) * diamondsPerStone;
    require(diamonds == 0 || call.args.integer(0) == 1, "坐骑进阶石不足");
    // Paid before the roll, so a failed try costs as much as a successful one.
    charge(call.realm, player, {{mountUpgradeStone, stones}, {item::diamonds, diamonds}});

    // Full luck skips the dice and succeeds for certain. With a maxluck of 100, ten failures make
    // the eleventh try sure.
    if (horse.uluck < step.amount("maxluck") && !call.realm.world.dice.chance(advanceChance)) {
        horse.uluck = std::min(horse.uluck + luckPerFailure, step.amount("maxluck"));
        return success(failed, horse.uluck, diamonds, stones, horse.star);
    }
    takeStep(horse);
    return success(advanced, horse.hlv, statsText(horseStats(player)), diamonds, stones, horse.star, 0);
}

} // namespace

void addEquipment(Handlers& handlers) {
    handlers.player["getEquip"] = getEquip;
    handlers.player["getEquipInfo"] = equipInfo;
    handlers.player["setEquip2"] = setEquip;
    handlers.player["removeUpStone"] = removeStones;
    handlers.player["lockEquip"] = [](Call& call) {
        // Only 1 locks; any other value unlocks.
        pieceOf(call.player, call.args.amount(0)).islock = call.args.integer(1) == 1 ? 1 : 0;
        return success();
    };
    handlers.player["getHorse"] = getHorse;
    handlers.player["setHorse"] = setHorse;
    handlers.player["upHorse"] = upHorse;
    handlers.player["getZhanli"] = [](Call& call) { return success(power(call.realm, call.player)); };
    handlers.player["updateGuideIndex3"] = [](Call& call) { return success(++call.player.guideIndex3); };
}

} // namespace sandbox
