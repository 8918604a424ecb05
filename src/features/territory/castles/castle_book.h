#pragma once

#include "contracts/game.h"
#include "features/territory/castles/borders.h"
#include "kit/component.h"

namespace ember::territory {

/// The castles as the world map knows them: the records by the server's order, who holds each, and the
/// borders drawn from that.
class CastleBook final : public Component {
public:
    explicit CastleBook(Game& game) : Component(game.kit), game_(game) {}

    /// Fetches the records by order. `done` runs whatever the outcome, also when no reply came; the records
    /// held before stay until a fetch succeeds.
    void getAllCastleInfo(std::function<void()> done = {});
    /// Fetches who holds the castles and draws the borders on the panel, the first time or after a refusal
    /// while none were known; later it only recolours them when the player's guild has changed.
    void drawClubLine(Node& panel, TerritoryBorders::Projection project);

    /// `AllCastle`: by the server's order of the castles.
    const CastleRecords& allCastle() const { return allCastle_; }
    /// `OldClubData`: none until a fetch of the owners succeeded.
    const std::optional<CastleOwners>& oldClubData() const { return oldClubData_; }
    /// `clubLine`.
    TerritoryBorders& clubLine() { return clubLine_; }
    /// The player's guild when the borders were last drawn or recoloured.
    Amount oldClubid() const { return oldClubid_; }

private:
    Game& game_;
    CastleRecords allCastle_;
    std::optional<CastleOwners> oldClubData_;
    TerritoryBorders clubLine_;
    Amount oldClubid_ = 0;
};

} // namespace ember::territory
