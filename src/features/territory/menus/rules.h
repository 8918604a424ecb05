#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "model/guild.h"
#include "model/world_cell.h"

namespace ember::territory {

namespace cell = world::cell;

/// Who looks at the map.
struct Viewer {
    Amount uid = 0;
    /// 0 outside any guild.
    Amount clubid = 0;
    /// 1 member, 100 vice leader, 1000 leader.
    int postid = 0;
    CellPos home;

    bool inClub() const { return clubid != 0; }
    bool isOwnClub(Amount cid) const { return cid != 0 && cid == clubid; }
    bool leads() const { return postOf(postid) == Post::Leader; }
    bool leadsOrDeputises() const { return manages(postOf(postid)); }
};

enum class MenuKind {
    Empty,
    Statue,
    Home,
    Boss,
    Flag,
    CatapultBase,
    Gateway,
    SuperPoint,
    ResourceFlag,
    Castle,
    FreeField,
    Own,
    Enemy,
};

/// The menu that a tapped cell opens, the first that fits. A castle is one before a free field, so that a
/// castle without an owner offers no collecting.
MenuKind menuKindOf(const WorldCell& cell, const Viewer& viewer);

/// What a button does.
enum class MenuAction {
    MoveHome,
    Dig,
    WorshipLog,
    MoveStatue,
    Worship,
    RemoveStatue,
    HomeState,
    Science,
    Help,
    Scout,
    Occupy,
    Guard,
    Watch,
    KillLog,
    PlaceCatapult,
    ActivateGateway,
    CollectState,
    CollectSuper,
    Collect,
    CastleScout,
    CastleMarch,
    Privilege,
    ViewOwn,
    Recall,
    ScoutEnemy,
    AttackHome,
    OccupyField,
};

struct MenuButton {
    std::string_view caption;
    MenuAction action;
    /// Where it stands on the frame, in parts of its width and height.
    Vec2 at;
    std::string_view picture;
    /// "HelpDialog"'s kind, for `help`.
    int helpKind = 0;
};

/// What the server has said of a flag, a catapult base or a castle before its menu opens.
struct CellFacts {
    /// A flag or a base held by another guild, or by none and standing in another guild's care.
    bool enemy = false;
    /// The guild of the castle whose territory holds the base is the player's.
    bool castleClubOwn = false;
    /// A castle held by the player's guild.
    bool takenByOwnClub = false;
    /// Fights fought here that may be watched.
    bool canWatch = false;
};

/// The buttons of a menu, with the facts of its queries.
std::vector<MenuButton> buttonsOf(MenuKind kind, const WorldCell& cell, const Viewer& viewer,
                                  const CellFacts& facts = {});

/// The statue menu's mode: 1 the building guild's leader may move it, 2 members worship, 3 the holding
/// guild's leader may pull down another's, 4 only the records.
int statueMode(const WorldCell& cell, const Viewer& viewer);

/// Food that the next scout costs, by the scouts made so far.
Amount scoutPrice(int scouts);

/// Whether a flag or base is an enemy's, from [2] {`getcid`, `cid`} of "getPaiTaiInfo".
bool isEnemyObject(Amount getcid, Amount cid, const Viewer& viewer);
/// Whether a resource flag is the player's guild's, from [2] of "getHDQiZhiInfo".
bool isOwnResourceFlag(Amount getcid, Amount cid, const Viewer& viewer);

/// The stock shown on a field: raised by a fifth of the castle's level and a fifth more, where a guild holds
/// the territory and its castle is known.
double stockShown(Amount store, Amount cascid, std::optional<int> castleLevel);

/// Where the frame stands from the tapped cell's position, so that it sits on the object.
Vec2 frameOffset(const WorldCell& cell);

/// The centre of the statue's 8 × 8 block, around which the placing mode marks free cells.
CellPos statueBlockAnchor(CellPos statue);

/// How a move of the home is paid.
enum class MovePayment { Free, Diamonds, Token };
constexpr Amount homeMoveDiamonds = 500, gatewayDiamonds = 500;
/// Seconds until the next free move, after one.
constexpr double freeMoveWait = 172800;

/// Free inside the own guild's territory once the wait is over; else with a relocation token where the player
/// holds one, else for diamonds.
MovePayment movePaymentOf(bool inOwnTerritory, double freemoveleft, Amount tokens);

/// The home's picture number for its level, 1 to 5, and how far the move preview raises it.
int homePicture(int manorLv);
double homePictureRaise(int picture);

/// Whether a march of that kind ends the home's protection, and so asks first.
bool endsProtection(std::string_view kind);

/// Where a march goes: a castle's is the centre of its 2 × 2 block.
Vec2 marchTarget(const WorldCell& cell);

} // namespace ember::territory
