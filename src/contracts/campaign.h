#pragma once

#include "contracts/contract.h"
#include "core/value.h"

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

} // namespace route

class CampaignService : public Service {
public:
    /// Starts the idle loop. With `needShowNotice`, the announcement shows as the first fight begins.
    virtual void startNextBattle(bool /*needShowNotice*/) {}
    /// The app is back in the foreground: the fight being played ends at once.
    virtual void onDeviceActive() {}
    /// Reads the tasks anew; for after whatever may have finished one.
    virtual void refreshtask(bool /*alsoMapStrip*/ = false) {}
    /// "quickbattle" or "switchmap".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
};

} // namespace ember
