#pragma once

#include <vector>

#include "features/territory/map/map_part.h"
#include "kit/component.h"
#include "model/marches.h"

namespace ember::territory {

class WorldMap;

/// The panel of the player's own marches: the main row with the first of them, and the list, longest
/// first, each row counting down and leaving when its time is up.
class OwnMarchPanel final : public MapPart, public Component {
public:
    static constexpr double rowHeight = 30, rowWidth = 336, shortestList = 90;

    explicit OwnMarchPanel(WorldMap& map);
    ~OwnMarchPanel() override;

    void onShow(const route::ThroneMap& args, bool first) override;
    void onFirstLoad() override;
    void onTick() override;

    /// Shows the player's marches: the first with its countdown, all of them in the list.
    void draw(std::vector<OwnMarch> marches);
    /// Reads them again; the tick passes `Loading::Never`.
    void refresh(Loading loading = Loading::AfterTwoSeconds);
    /// Opens or closes the list.
    void toggleList();

private:
    struct Row {
        Ptr<Node> node;
        Weak<Node> time;
        Timer countdown;
    };

    void showMainRow(const OwnMarch& first);
    void buildRows(std::vector<OwnMarch> marches);
    Row makeRow(int index, const OwnMarch& march, double top);
    void showListState();
    void clearRows();

    WorldMap& map_;
    /// From the last show, for the first load.
    std::vector<OwnMarch> pending_;
    std::vector<Row> rows_;
    Timer mainCountdown_;
    bool listOpen_ = false;
    /// Seconds since the last read.
    int sinceRead_ = 0;
};

} // namespace ember::territory
