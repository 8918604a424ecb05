#pragma once

#include "contracts/contract.h"
#include "features/territory/menus/watching.h"
#include "kit/component.h"
#include "model/world_cell.h"

namespace ember {
class GameParts;
}

namespace ember::territory {

/// What the cell menus start without the map at hand: marches, and the fights watched at map objects.
class MarchLaunch : public Service {
public:
    /// Asks about the home's protection where the march would end it, then for the idle units and the start,
    /// and opens the march dialog.
    virtual void launch(const WorldCell& /*cell*/, std::string_view /*kind*/) {}
    /// Plays the fights of the list that were not watched yet, from its end, one after the other.
    virtual void watch(std::vector<Amount> /*fights*/) {}
};

/// It lasts as long as the game, so the fights watched are remembered until the player leaves.
class Launcher final : public MarchLaunch, public Component {
public:
    explicit Launcher(GameParts& game);

    void launch(const WorldCell& cell, std::string_view kind) override;
    void watch(std::vector<Amount> fights) override;

private:
    void askUnits(const WorldCell& cell, std::string kind);
    void play(Amount fight);
    void playNext();

    GameParts& game_;
    WatchedFights watched_;
};

} // namespace ember::territory
