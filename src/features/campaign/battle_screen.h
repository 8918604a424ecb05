#pragma once

#include "contracts/campaign.h"
#include "features/campaign/battle_statistics.h"
#include "features/campaign/idle_loop.h"
#include "features/campaign/map_strip.h"
#include "model/task_summary.h"

namespace ember {

class GameParts;

/// The screen of the idle fights. It is built at entry, and its loop runs whichever screen is in front.
class BattleScreen final : public Screen<route::BattleUI> {
public:
    explicit BattleScreen(GameParts& game);

    IdleLoop& loop() { return loop_; }
    MapStrip& strip() { return strip_; }
    Node& bossButton() const { return ui.node("Button_battleSwitchMap"); }
    Node& quickBattleButton() const { return ui.node("Button_quickBattle"); }
    Node& taskButton() const { return ui.node("Button_growth"); }
    Node& bagButton() const { return ui.node("Button_battleSetting"); }

    /// Reads the tasks anew and shows them here, then hands the reply on.
    void readTasks(std::function<void(const TaskSummary&)> next = {});
    std::string taskName() const { return ui.label("Label_BOSSTask").text(); }
    void showChatLine(const Runs& line);
    /// Forgets the figures of the map before.
    void resetStatistics();
    void hideChallengeBoss();

private:
    void onShow(const route::BattleUI&) override;
    void bindButtons();

    void tapMap(int mapid);
    void scrollRight();
    void showMap(int mapid);
    void openTasks();
    void openBag();
    void challengeBoss();
    void openQuickBattle();
    void openEliteDungeon();

    void toggleStatistics();
    void recordStatistics();
    void showBagCount();
    void showAdvice(const IdleFigures& figures);
    void showHint(std::string text, Color color);
    bool isBossWithinReach();
    void showPkBoss();

    GameParts& game_;
    BattleScene scene_;
    MapStrip strip_;
    IdleLoop loop_;
    Sprite& taskani_;
    /// The map that the screen turns to in the next rest, and the one that it shows.
    int pendingMap_ = 0, shownMap_ = 0;
    std::optional<IdleFigures> figures_;
    std::optional<BattleStatistics> statistics_;
    /// Stands in while the roster is being fetched.
    Amount partnerPower_ = 0;
};

} // namespace ember
