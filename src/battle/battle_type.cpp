/*
 * Ties each battle type to its command, the argument sent with it and the screen it belongs to, in
 * one constant table. Lookups search that table by type or by command, and the remaining functions
 * sort types into groups or choose a background picture from them. Nothing here keeps state.
 */
#include "battle/battle_type.h"

#include <algorithm>

#include "engine/graphics/assets.h"

namespace ember::battle {
namespace {

using enum BattleType;

struct TypeRow {
    BattleType type;
    std::string_view command;
    Argument argument;
    /// The screen that it is fought from; empty for the idle battle screen.
    std::string_view screen;
};

constexpr TypeRow types[] = {
    {Pve, "pve", Argument::MapId},
    {Pvb, "pvb", Argument::MapId, "battleUI"},
    {PveQuick, "pvequick", Argument::NeverSent},
    {Offline, "rework", Argument::NeverSent},
    {Pvt, "pvt", Argument::MapId, "SkyTower"},
    {PvWb, "pvWb", Argument::None},
    {Pvp, "pvp", Argument::EnemyUid, "pvpUI"},
    {PetVPet, "PetWars", Argument::EnemyUid},
    {CbPvp, "doCbPvp", Argument::EnemyUid},
    {Pet, "dailyAct", Argument::ZoneId},
    {PvSteal, "pvsteal", Argument::EnemyUid},
    {DoTower, "doTower", Argument::EnemyUid, "DarkTower"},
    {AvengeKill, "avengeKillBack", Argument::EnemyUid, "DarkTower"},
    {RobCar, "robcar", Argument::EnemyUid},
    {PvpReplay, "pvpReplay", Argument::Index, "pvpUI"},
    {CbPvpReplay, "cbReplay", Argument::Index},
    {PetVPetReplay, "petWarReplay", Argument::Index},
    {RobCarReplay, "robcarReplay", Argument::Index},
    {GvgReplay, "getGvgReply", Argument::Index},
    {WorldReplay, "getworldReplay", Argument::Index, "ThroneMap"},
    {CvcReplay, "getCvcReplay", Argument::Index, "ThroneMap"},
    {BossReplay, "getBossReplay", Argument::Index, "ThroneMap"},
    {TreasureReplay, "getBZBossReplay", Argument::Index},
    {WorldWatch, "getGuanZhan", Argument::Index},
    {PvStealReplay, "getLogByID", Argument::Index},
    {PvWbReplay, "pvwbReplay", Argument::Index},
    {WvwReplay, "WvwReplay", Argument::Index},
    {WvwKingReplay, "pvpkingReplay", Argument::Index},
    {WvwKvkReplay, "kvkReplay", Argument::Index},
    {WvwHunReplay, "HunReplay", Argument::Index},
    {WvwYvyReplay, "yvyReplay", Argument::Index},
};
// The last enumerator plus one is the number of types, so a type without a row stops the build. A
// type added at the end must take the place of WvwYvyReplay here. Two rows for one type would go
// unnoticed if another were missing.
static_assert(std::size(types) == static_cast<std::size_t>(WvwYvyReplay) + 1);

// The result of the search is used without a check, which relies on a row for every type. The
// order of the rows does not matter.
const TypeRow& rowOf(BattleType type) {
    return *std::ranges::find(types, type, &TypeRow::type);
}

int backgroundNumber(int mapId, BattleType type) {
    constexpr int campaignPictures = 4;
    if (type == Pvp || type == Pet) return 1004;
    if (type == Pvt) return 4;
    if (type == DoTower) return 1001;
    if (isCrowd(type)) return 1;
    // The remainder of a negative number is negative in C++, hence the second round: -1 gives -1,
    // then 3. Map 6 gives 2, and the result is always from 0 to 3.
    return (mapId % campaignPictures + campaignPictures) % campaignPictures;
}

} // namespace

std::string_view commandOf(BattleType type) {
    return rowOf(type).command;
}

Argument argumentOf(BattleType type) {
    return rowOf(type).argument;
}

std::optional<BattleType> battleTypeOf(std::string_view command) {
    const auto* found = std::ranges::find(types, command, &TypeRow::command);
    return found == std::end(types) ? std::nullopt : std::optional(found->type);
}

bool isReplay(BattleType type) {
    // WorldWatch is sent with an index too, but does not count as a replay.
    return argumentOf(type) == Argument::Index && type != WorldWatch;
}

bool isVsBoss(BattleType type) {
    return type == Pvb || type == Pvt || type == PvWb;
}

bool isCrowd(BattleType type) {
    return type == WorldReplay || type == BossReplay || type == CvcReplay;
}

bool canPlayEffect(BattleType type, std::string_view screen, bool bottomBarShows) {
    const std::string_view own = rowOf(type).screen;
    // A type without a screen of its own needs the battle screen and the bottom bar. Pvb names
    // "battleUI" itself, so for it the bar makes no difference.
    return own.empty() ? bottomBarShows && screen == "battleUI" : screen == own;
}

std::string getBattleBGImgPath(int mapId, BattleType type) {
    // Three digits are the least, not the most: 4 gives map_004.jpg, and 1004 gives map_1004.jpg.
    return numbered("res/battle/map/map_%03d.jpg", backgroundNumber(mapId, type));
}

} // namespace ember::battle
