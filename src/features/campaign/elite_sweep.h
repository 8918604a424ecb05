#pragma once

#include "contracts/game_parts.h"
#include "features/campaign/commands.h"
#include "kit/component.h"
#include "model/towers.h"

namespace ember {

/// How far the player has come in the elite dungeon.
struct EliteRecord {
    /// The highest difficulty begun, 1 to 3, and the floors cleared of it.
    int difficulty = 1, floors = 0;
    /// Today's sweeps.
    int freeLeft = 0, bought = 0;

    static EliteRecord from(const PvtInfo& pvtInfo);

    /// Of all difficulties.
    int bossesCleared() const;
};

std::string difficultyName(const Lang& tr, int difficulty);

/// Sweeps all cleared bosses of the elite dungeon, and tells of them page by page.
class EliteSweep final : Component {
public:
    explicit EliteSweep(GameParts& game) : Component(game.kit), game_(game) {}

    void saodangAll();

private:
    void onSaodangAll(const campaign::EliteSwept& reply, std::vector<Runs> pages);
    void refreshTower();
    void showReport(std::vector<Runs> pages, std::string buttonText = "");

    GameParts& game_;
};

} // namespace ember
