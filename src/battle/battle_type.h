#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember::battle {

/// Every kind of fight. Each has a command of its own; see `commandOf`.
enum class BattleType {
    /// The idle fight, the campaign boss and the quick battle.
    Pve,
    Pvb,
    PveQuick,
    /// No fight: a reply to `Pve` that carries the offline report.
    Offline,
    /// The Sky Tower, the world boss, the arena, the partner war, the cross-server arena, the partner trial.
    Pvt,
    PvWb,
    Pvp,
    PetVPet,
    CbPvp,
    Pet,
    PvSteal,
    /// The Dark Tower, its revenge list, and the robbery of a caravan.
    DoTower,
    AvengeKill,
    RobCar,
    PvpReplay,
    CbPvpReplay,
    PetVPetReplay,
    RobCarReplay,
    /// A guild's team battle.
    GvgReplay,
    /// The fights of the territory war.
    WorldReplay,
    CvcReplay,
    BossReplay,
    TreasureReplay,
    WorldWatch,
    PvStealReplay,
    PvWbReplay,
    WvwReplay,
    WvwKingReplay,
    WvwKvkReplay,
    WvwHunReplay,
    WvwYvyReplay,
};

/// What the command of a battle type is sent with.
enum class Argument { NeverSent, None, MapId, EnemyUid, ZoneId, Index };

std::string_view commandOf(BattleType type);
Argument argumentOf(BattleType type);
/// None for a text that is no battle command.
std::optional<BattleType> battleTypeOf(std::string_view command);

/// A fight of the past, which brings no prize.
bool isReplay(BattleType type);
bool isVsBoss(BattleType type);
/// A fight of many, who stand in ranks behind their hero.
bool isCrowd(BattleType type);
/// Whether a fight of that type belongs to the screen that shows.
bool canPlayEffect(BattleType type, std::string_view screen, bool bottomBarShows);

/// The picture behind a fight.
std::string getBattleBGImgPath(int mapId, BattleType type = BattleType::Pve);

} // namespace ember::battle
