#pragma once

#include <map>
#include <optional>

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "kit/component.h"
#include "model/marches.h"
#include "model/task_summary.h"

namespace ember {

class RouteArrows;
namespace territory {
class MapControls;
class OwnMarchPanel;
class RouteLines;
} // namespace territory

/// What the routes need of the world map's view.
class RouteView {
public:
    virtual ~RouteView() = default;
    /// False until the first load around the home has drawn the map.
    virtual bool hasCentre() const = 0;
    /// The fractional cell at the middle of the screen.
    virtual MapPoint viewCentre() const = 0;
    /// Where a cell lies on the drawing panel.
    virtual Vec2 pointOf(MapPoint cell) const = 0;
    virtual Node& drawing() = 0;
};

/// The marches of every player: the store of routes, their arrows built once per route and kept for the
/// run, and those shown near the view.
class RouteBook final : public Component {
public:
    /// Above every cell of the map.
    static constexpr int arrowDepth = 2 * worldSide * worldSide;

    explicit RouteBook(GameParts& game);
    ~RouteBook() override;

    /// At game entry: every route anew. `onDone` runs after the reply, and also after a refusal or a network
    /// failure, so that entry goes on; the map's first show then asks again.
    void loadAtEntry(Callback onDone);
    /// Routes after the highest seen, shown against the view of that moment. The tick's load asks without
    /// the loading alert, which would close an open question.
    void loadNew(Loading loading);
    /// Shows the routes near the view, and hides those that are not.
    void reveal();
    /// The view moved by that many points: the shown routes move with it.
    void moveShown(Vec2 step);
    /// The view was centred anew: the shown routes are placed again from their cells.
    void placeShown();
    /// The map's screen is built anew: the store is emptied and every route asked for again, but the
    /// arrows already made are kept.
    void restart();

    /// The map's view; none while the screen does not exist.
    void setView(RouteView* view) { view_ = view; }
    /// Called when a load of new routes starts, for the tick's counter.
    void onLoadStarted(Callback callback) { onLoadStarted_ = std::move(callback); }

    Amount highestOrder() const { return highestOrder_; }
    std::size_t storedCount() const { return stored_.size(); }
    std::size_t cachedCount() const { return cache_.size(); }
    std::size_t shownCount() const { return shown_.size(); }

private:
    struct Stored {
        MarchRoute route;
        /// The wall clock at which it arrives.
        double ends = 0;
    };
    struct Cached {
        MapPoint begin, end;
        Ptr<RouteArrows> arrows;
        double ends = 0;
    };
    struct Shown {
        Ptr<RouteArrows> arrows;
        Timer expiry;
    };

    void store(const std::vector<MarchRoute>& routes);
    void buildArrows(const Stored& stored);
    void attach(Amount key, const Cached& cached);
    void hide(Amount key);
    void expire(Amount key);
    double now() const;

    GameParts& game_;
    RouteView* view_ = nullptr;
    Callback onLoadStarted_;
    Amount highestOrder_ = 0;
    std::map<Amount, Stored> stored_;
    std::map<Amount, Cached> cache_;
    std::map<Amount, Shown> shown_;
};

/// The routes, kept for the whole game: entry loads them before the map's screen exists. Found with
/// `game.services.get<MarchState>()`.
class MarchState : public Service {
public:
    std::optional<RouteBook> routes;
    /// The map's header and buttons, its own marches and its routes, while its screen exists.
    territory::MapControls* controls = nullptr;
    territory::OwnMarchPanel* panel = nullptr;
    territory::RouteLines* lines = nullptr;
    /// The task bar's last news, which every showing of the map repeats.
    TaskSummary lastTasks;
};

} // namespace ember
