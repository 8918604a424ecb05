#pragma once

#include "engine/layout/ui.h"
#include "kit/component.h"

namespace ember {

class GameParts;

/// The row of the open maps, and of the one that the next boss guards, with its two arrows.
class MapStrip final : Component {
public:
    /// `onTap` hears of a tap on any map.
    MapStrip(GameParts& game, const Ui& screen, std::function<void(int mapid)> onTap);

    /// Brings the items up to date with the progress and the current map.
    void redraw();
    /// Scrolls to the current map, from the next frame on.
    void revealCurrent(double seconds);
    /// One arrow's way: -1 to the left, 1 to the right.
    void step(int direction);
    /// Null for a map that the strip does not hold.
    Node* itemOf(int mapid) const;

private:
    int count() const { return static_cast<int>(list_.rowCount()); }
    void setItemInfo(const Ui& item, int mapid) const;
    void scroll(double seconds);

    GameParts& game_;
    ListView& list_;
    std::function<void(int)> onTap_;
    int drawnProgress_ = 0, drawnMap_ = 0;
    Amount mapPercent_ = 100;
};

} // namespace ember
