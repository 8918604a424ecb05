#pragma once

#include "contracts/contract.h"
#include "engine/base/lifetime.h"
#include "kit/runs.h"
#include "model/towers.h"

namespace ember {

namespace route {

/// The idle battle screen.
struct BattleUI {
    static constexpr std::string_view name = "battleUI";
};

/// The auto-sell settings.
struct BattleSet {
    static constexpr std::string_view name = "BattleSet";
};

/// The next campaign boss, and those beaten.
struct ChallengeBOSS {
    static constexpr std::string_view name = "ChallengeBOSS";
};

/// Sweeping a boss that has been beaten.
struct SweepBoss {
    static constexpr std::string_view name = "SweepBoss";
    int mapid = 0;
    /// Opened from an item's card.
    bool fromBag = false;
};

/// Two hours of idle fights at once, or the sweep of the elite dungeon.
struct QuickBattle {
    static constexpr std::string_view name = "QuickBattle";
    enum class Mode { Idle, Elite };
    Mode mode = Mode::Idle;
    /// For the elite dungeon.
    PvtInfo pvtInfo;
};

/// A report in running text.
struct InfoDialogBattleOffline {
    static constexpr std::string_view name = "InfoDialogBattleOffline";
    std::string title;
    Runs runs;
    Owned<void()> onClose;
};

} // namespace route

class CampaignService : public Service {
public:
    /// Starts the idle loop. With `needShowNotice`, the announcement shows as the first fight begins.
    virtual void startNextBattle(bool /*needShowNotice*/) {}
    /// The app is back in the foreground: the fight being played ends at once.
    virtual void onDeviceActive() {}
    /// Reads the tasks anew; for after whatever may have finished one.
    virtual void refreshtask(bool /*alsoMapStrip*/ = false) {}
    /// Shows the idle statistics of the map that the hero now fights on.
    virtual void refreshStatistics() {}
    virtual void hideChallengeBoss() {}
    /// "quickbattle" or "switchmap".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
    virtual bool checkGuideIcon(std::string_view /*key*/) const { return false; }
};

} // namespace ember
