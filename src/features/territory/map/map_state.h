#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "model/world_cell.h"

namespace ember::territory {

/// A castle's record by its order, from "getAllCastleInfo".
struct CastleRecord {
    int level = 0;
    Amount cid = 0;
    std::string name;
};

/// The owner of a castle by its id, from "getAllCastle".
struct CastleOwner {
    Amount cid = 0;
    CellPos pos;
};

/// What the world map keeps for the whole game, written also by openers and dialogs before its screen
/// exists or while it is hidden. Found with `game.services.get<MapState>()`.
class MapState : public Service {
public:
    /// The player's home.
    CellPos myPos;
    /// A cell to jump to at the next showing.
    std::optional<CellPos> needMovePos;
    /// The centre cell as last shown in the coordinates.
    CellPos editBoxXY;

    /// The statue being placed (by order), 0 when none, and the cell of one being moved ({0, 0} for a new
    /// one).
    int sculptureId = 0;
    CellPos oldSculpturePos;

    /// Castle order → record; castle id → owner, absent until the first load of the owners.
    std::map<int, CastleRecord> allCastle;
    std::optional<std::map<int, CastleOwner>> oldClubData;
    /// The player's guild when the borders were last drawn or recoloured.
    Amount oldClubid = 0;

    /// The home as the last showing brought it, and the copies that dialogs read and update.
    ManorInfo manor;
    int manorLv = 0;
    int scout = 0;
    int myBossLv = 0;
    int protect = 0;
    int freeheal = 0;
    double freemoveleft = 0;
    int pray = 0;
    /// Army orders: seconds to the next, the count last shown, purchases made.
    double powerBuyTime = 0;
    Amount oldPower = 0;
    int powerBuy = 0;

    /// Takes the copies of the home's fields, as every showing does.
    void takeManor(const ManorInfo& home);
};

} // namespace ember::territory
