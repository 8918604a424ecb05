/*
 * Registers the campaign's screen, dialogs and service with the game. Other features reach the
 * battle screen through the service, which holds nothing but the game and looks the screen up anew
 * on each call. That is why the service can be provided before the screen is added.
 */
#include "features/campaign/install.h"

#include "contracts/game.h"
#include "contracts/home.h"
#include "contracts/territory.h"
#include "features/campaign/battle_offline_detail.h"
#include "features/campaign/battle_report.h"
#include "features/campaign/battle_screen.h"
#include "features/campaign/battle_set.h"
#include "features/campaign/boss_fall.h"
#include "features/campaign/challenge_boss.h"
#include "features/campaign/quick_battle.h"
#include "features/campaign/sweep_boss.h"
#include "kit/animation.h"
#include "kit/kit.h"
#include "kit/scrolling_notice.h"
#include "model/task_summary.h"

namespace ember {
namespace {

/// Hands the calls of the other features on to the battle screen.
class Campaign final : public CampaignService {
public:
    explicit Campaign(Game& game) : game_(game) {}

    void startNextBattle(bool needShowNotice) override { screen().loop().startNextBattle(needShowNotice); }
    void onDeviceActive() override { screen().loop().onDeviceActive(); }
    void refreshStatistics() override { screen().resetStatistics(); }
    void hideChallengeBoss() override { screen().hideChallengeBoss(); }

    // Home gets the tasks in any case, the territory only while its map is the current screen. The
    // strip is updated outside the callback, as it does not depend on the tasks.
    void refreshtask(bool alsoMapStrip) override {
        constexpr double slideTime = 0.5;
        screen().readTasks([this](const TaskSummary& tasks) {
            game_.services.get<HomeService>().showTasks(tasks);
            if (game_.kit.screens.getCurUIName() == route::ThroneMap::name)
                game_.services.get<TerritoryService>().showTasks(tasks);
        });
        if (!alsoMapStrip) return;
        // Redrawn first, because revealCurrent works out its position from the number of rows.
        screen().strip().redraw();
        screen().strip().revealCurrent(slideTime);
    }

    // Puts the badge 10 short of the button's full width and height: at (190, 70) on a button of
    // 200 by 80.
    void setGuideIcon(std::string_view key) override {
        constexpr double inset = 10;
        if (Node* button = guidedButton(key))
            badge::show(*button, Vec2(button->size().width - inset, button->size().height - inset));
    }

    void removeGuideIcon(std::string_view key) override {
        if (Node* button = guidedButton(key)) badge::remove(*button);
    }

    // False for an unknown key as well as for a button without a badge.
    bool checkGuideIcon(std::string_view key) const override {
        const Node* button = guidedButton(key);
        return button && badge::isOn(*button);
    }

private:
    BattleScreen& screen() const { return game_.kit.screens.get<BattleScreen>(); }

    // Only these two keys have a button. Any other gives null, on which setting and removing an
    // icon do nothing.
    Node* guidedButton(std::string_view key) const {
        if (key == "quickbattle") return &screen().quickBattleButton();
        return key == "switchmap" ? &screen().bossButton() : nullptr;
    }

    Game& game_;
};

} // namespace

void installCampaign(Game& game) {
    game.services.provide<CampaignService, Campaign>(game);
    game.addScreen<BattleScreen>();
    game.addDialog<BattleReport>();
    game.addDialog<BattleOfflineDetail>();
    game.addDialog<BattleSet>();
    game.addDialog<BossFall>();
    game.addDialog<ChallengeBoss>();
    game.addDialog<QuickBattle>();
    game.addDialog<SweepBoss>();
    // Goes to the kit's dialogs directly, tied to the game's lifetime, and is given the kit
    // instead of the game.
    game.kit.dialogs.add<ScrollingNotice<route::InfoDialogBattleOffline>>(game.lifetime, game.kit);
}

} // namespace ember
