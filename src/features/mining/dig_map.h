#pragma once

#include "contracts/challenges.h"
#include "features/mining/dig_cells.h"
#include "kit/view.h"

namespace ember::mining {
struct DigCell;
}

namespace ember {

class GameParts;

/// What the dig map's header counts. The mining dialogs change it and redraw the header.
struct MineCounts {
    Amount shovels = 0, ore = 0, ironSand = 0;
};

/// The dig map: a hundred by a hundred cells, dug outward from the entrance one shovel at a time.
class DigMap final : public Screen<route::MineMap> {
public:
    explicit DigMap(GameParts& game);

    /// Whether it has been shown, so that its counts mean something.
    bool hasCounts() const { return hasCounts_; }
    MineCounts& counts() { return counts_; }
    void reavealHeadRes();
    /// Puts the claim mark on the auto-mining button, or takes it off.
    void addNewEffect(bool on);

    const mining::DigCells& cells() const { return cells_; }

private:
    void onShow(const route::MineMap& route) override;
    void initMapInfo();
    void moveBy(Vec2 step);
    Callback tapAt(Vec2 point);
    void miningNow(mining::CellPos cell);
    void dug(mining::CellPos cell, const mining::DigCell& find);
    void reset();
    void openAuto();
    void tick();
    /// The reset button: open, or the countdown, grey.
    void showReset(bool open);

    GameParts& game_;
    mining::DigCells cells_;
    std::optional<mining::DigGrid> grid_;
    MineCounts counts_;
    bool hasCounts_ = false;
    int maxshovelLimit_ = 0;
    int refreshShovel_ = 0;
    Amount timeleft_ = 0;
    /// The longest auto-mining run.
    Amount autoLeft_ = 0;
    bool canMining_ = true;
    Timer digTicker_;
    Vec2 lastMinePos_;
};

} // namespace ember
