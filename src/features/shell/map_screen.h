#pragma once

#include "contracts/shell.h"
#include "features/shell/map_sweep.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The campaign as a list, from the map under the clouds down to the first.
class MapScreen final : public Screen<route::OldMapUI> {
public:
    explicit MapScreen(GameParts& game);

private:
    void onShow(const route::OldMapUI&) override { draw(); }
    void draw();
    void showSweepsLeft();
    void setItemInfo(const Ui& item, int map);
    void chooseMap(int map);
    void pkBoss(int map);
    void onBossFought(int map, const battle::ResultData& outcome);
    void revealNextMap();

    GameParts& game_;
    MapSweep sweep_;
    /// Those of the items drawn, while there are such.
    Weak<Node> lamps_;
    Weak<Node> clouds_;
};

} // namespace ember
