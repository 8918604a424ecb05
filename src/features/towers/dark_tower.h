#pragma once

#include "contracts/challenges.h"
#include "features/towers/counters.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

/// The Dark Tower: one event at a time, as the server deals them, with a mirror of the stamina and keys that
/// its dialogs change.
class DarkTowerScreen final : public Screen<route::DarkTower>, public towers::TowerCounters {
public:
    explicit DarkTowerScreen(GameParts& game);

    Amount nowPower() const override { return nowPower_; }
    void autoToBuy() override;
    void sendBuyPower(Amount points, Callback onDone = {}) override;
    void usePowerBag(Amount points) override;
    void addKeys(Amount keys) override;
    void losePower() override;

private:
    void onShow(const route::DarkTower& args) override;
    void showFirstVisit();
    void showState(const DarkTowerState& state);
    void showCounters();

    // The events, in dark_tower_events.cpp
    void drawEnemies();
    void drawSlot(int slot);
    void drawPlayerSlot(int slot, Amount uid, std::string rewards);
    void drawPortrait(int slot, const std::string& picture, Rect part);
    void drawMerchant();
    void drawChest();
    void drawVictory();
    void drawBeaten(const std::string& name, const std::string& icon, const std::string& level);
    void listFound(const std::vector<RewardItem>& things, bool withCounts);
    std::vector<RewardItem> slotRewards(int slot) const;

    // The actions
    void enter();
    void explore();
    void challenge(int slot);
    void reread();
    void buyKey();
    void openChest();
    void search();
    void openRevengeList();
    void goforPower();

    GameParts& game_;
    DarkTowerState state_;
    /// Counts the states shown, so that a late reply about an earlier event is left alone.
    int shownCount_ = 0;
    Amount nowPower_ = 0, buypower_ = 0, myKeyNum_ = 0, myBuyKey_ = 0;
    bool isOpened_ = false;
};

} // namespace ember
