#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/arena.h"
#include "model/guild.h"
#include "model/mail.h"
#include "model/mine.h"
#include "model/player_detail.h"
#include "model/rank_entry.h"
#include "model/towers.h"
#include "model/world_boss.h"

/// The arena, the rankings, the towers, the world boss and mining.
namespace ember::route {

/// The arena.
struct PvpUI {
    static constexpr std::string_view name = "pvpUI";
    Arena arena;
};

/// The arena's reward tiers and the season's countdown. The dialog counts down in the arena's own record.
struct PvpRule {
    static constexpr std::string_view name = "PvpRule";
    std::shared_ptr<ArenaSeason> season;
};

/// The final ranking of the last season.
struct PvpLastSeason {
    static constexpr std::string_view name = "PvpLastSeason";
    std::vector<LastSeasonEntry> entries;
};

/// The arena's reward mails, to be claimed.
struct PvpMailReward {
    static constexpr std::string_view name = "PvpMailReward";
    std::vector<MailRecord> mails;
};

/// The card of another player. Its mode, "", "chat", "club" or "CvcSteal", gives its buttons.
struct PvpDetail {
    static constexpr std::string_view name = "PvpDetail";
    Amount uid = 0;
    std::string mode;
    ember::PlayerDetail detail;
    /// In "club": the member shown, whose post gives the leaders' actions.
    std::optional<ClubMemberEntry> member;
    /// In "CvcSteal": the attack, once the card has closed.
    Owned<void()> onAttack;
};

/// The best twenty of a contest, such as "petvpet".
struct PvpRank {
    static constexpr std::string_view name = "PvpRank";
    std::string contest;
    std::vector<RankEntry> entries;
};

/// The fights in which the player was attacked in a contest: "pvp", "petvpet" or "CrossWar".
struct PvpReplayList {
    static constexpr std::string_view name = "PvpReplayList";
    std::vector<ReplayEntry> entries;
    std::string contest;
};

/// The number ones of the six rankings.
struct RankingUI {
    static constexpr std::string_view name = "RankingUI";
    TopRankings rankings;
};

/// The elite dungeon.
struct SkyTower {
    static constexpr std::string_view name = "SkyTower";
    TowerOpening opening;
    /// None when the opener did not ask; the screen then reads it itself.
    std::optional<PvtInfo> progress;
};

struct DarkTower {
    static constexpr std::string_view name = "DarkTower";
    /// None before the first climb.
    std::optional<DarkTowerState> tower;
    /// Starts the purchase of stamina at once.
    bool buyStamina = false;
};

struct WorldBoss {
    static constexpr std::string_view name = "WorldBoss";
    MyBossInfo boss;
};

/// The fights of a contest, by kind, to be watched again; the world boss's are kind 6, the only kind that
/// this game lists.
struct CvcReplay {
    static constexpr std::string_view name = "CvcReplay";
    std::vector<BossFight> fights;
    int kind = 0;
};

/// The older, small mine.
struct MiningUI {
    static constexpr std::string_view name = "MiningUI";
    SmallMine mine;
};

/// The dig map. It needs `User::mineInfo`: `MiningService::openDigMap` fetches it first.
struct MineMap {
    static constexpr std::string_view name = "MineMap";
    GemInfo mine;
};

/// Merges ore into gems.
struct MiningMerge {
    static constexpr std::string_view name = "MiningMerge";
};

/// Raises the auto-mining tool from `level`.
struct MiningToolUpgrade {
    static constexpr std::string_view name = "MiningToolUpgrade";
    int level = 1;
    bool fromBag = false;
};

} // namespace ember::route

namespace ember {

class ChallengeService : public Service {
public:
    /// Asks for the card of that player, and shows it when the server sends it. In "club" mode the card is
    /// of that member of the player's guild.
    virtual void showPlayerCard(Amount /*uid*/, std::string /*mode*/,
                                std::optional<ClubMemberEntry> /*member*/ = std::nullopt) {}
    /// The way into the world boss, for a hub that leads there: a level gate, then the chain as it stands.
    virtual void openWorldBoss() {}
};

/// The elite dungeon's screen, for the sweep that it opens.
class TowerService : public Service {
public:
    /// Fetches the elite dungeon's ranking and the player's record anew.
    virtual void getTowerInfo() {}
};

} // namespace ember

namespace ember {

class MiningService : public Service {
public:
    /// Behind the level gate, fetches the mine, and its map once per entry, and switches to the dig map.
    virtual void openDigMap() {}
};

} // namespace ember
