#pragma once

#include <array>

#include "features/territory/map/map_part.h"
#include "kit/component.h"
#include "kit/runs.h"
#include "model/task_summary.h"

namespace ember::territory {

class WorldMap;
class MapState;

/// The rest of the world map's screen: the tick's cell refresh, the army orders, the header, the buttons
/// with their queries, the log badge, the prison buttons, the task bar, the chat ticker and the management
/// panel.
class MapControls final : public MapPart, public Component {
public:
    /// Army orders grow back below this many.
    static constexpr int fullOrders = 100;
    /// Seconds for one order to grow back.
    static constexpr double orderSeconds = 480;

    explicit MapControls(WorldMap& map);
    ~MapControls() override;

    void onShow(const route::ThroneMap& args, bool first) override;
    void onRefresh() override { sinceRefresh_ = 0; }
    void onTick() override;
    /// The header follows every change of the stores and the orders.
    void onStoresChanged() override {
        refreshHeadInfo();
        refreshPower();
    }

    /// The territory resources in the header.
    void refreshHeadInfo();
    /// The army orders in the header; an order spent from a full stock starts the countdown.
    void refreshPower();
    void showTasks(const TaskSummary& tasks);
    void setNewLog(bool shown);
    void showChatLine(const Runs& line);
    void refreshNewBattleLog();
    void reavealAllPrison();
    void createSmallMap();
    void goToSmallMap();
    /// The guide mark "getMerc" on the mercenary button; other keys name nothing here.
    void setGuideIcon(std::string_view key);
    void removeGuideIcon(std::string_view key);
    bool checkGuideIcon(std::string_view key) const;

private:
    void setUpButtons();
    void setUpQueries();
    void addGlows();
    void readTasks();
    void buyOrders();
    void openLog();
    void openWarnings();
    void openMercenaries();
    void toggleManagement();
    void reavealAllbtn(bool instant);
    void chatBackList();
    void listenToChat();
    bool isCurrent() const;
    void popPrisonButtons(const std::array<int, 4>& kinds);
    /// The toast of the statue placing mode, where a button does nothing else.
    bool refusesWhilePlacing();
    /// A button that sends one query and opens what its reply leads to.
    void onQuery(std::string_view button, Callback query, bool guarded = true);

    WorldMap& map_;
    MapState& state_;
    int sinceRefresh_ = 1;
    std::array<int, 4> prisonList_{};
    bool managementOpen_ = false;
    bool guiding_ = false;
    /// When the chat line last shown came.
    double chatTime_ = 0;
    Timer smallMapPoll_;
};

} // namespace ember::territory
