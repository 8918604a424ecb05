#pragma once

#include "contracts/contract.h"
#include "core/value.h"
#include "engine/base/lifetime.h"
#include "model/role_entry.h"

namespace ember {

namespace route {

/// The switches for music and sound effects.
struct SoundInfo {
    static constexpr std::string_view name = "SoundInfo";
};

/// The older campaign screen, with boss challenges and sweeps. No button leads to it.
struct OldMapUI {
    static constexpr std::string_view name = "oldMapUI";
};

/// A dialog without contents, which no button leads to.
struct Bookup {
    static constexpr std::string_view name = "Bookup";
};

} // namespace route

struct Leaving {
    /// Logs in again at once with these roles.
    std::optional<std::vector<RoleEntry>> reloginRoles;
    bool exitApp = false;
};

class Node;
struct Uinfo;

/// Entry and leaving, the player's information, the bottom bar and the header.
class ShellService : public Service {
public:
    virtual void doEnterGame() {}
    /// Sends "logout" and leaves on its reply.
    virtual void doExitGame(const Leaving& = {}) {}
    /// The game scene stands and the home screen has been built.
    virtual bool isInGame() const { return false; }
    /// The app has come back to the foreground.
    virtual void onActive() {}
    /// Shows the feature guide once its gate is reached.
    virtual void activityGuide() {}

    /// Copies the player information of a reply into the player record. Asking for it anew, and the
    /// currencies booked between copies, go through `Ledger`, which the shell hears.
    virtual void onLoadUinfo(const Uinfo&) {}

    virtual void setMainHeaderVisible(bool) {}
    virtual void refreshHeader() {}

    virtual void setBottomBarVisible(bool) {}
    /// Brings the bottom bar's locks up to date with the bosses killed.
    virtual void refreshLocks() {}
    virtual void checkMaxBag() {}
    /// The "new" marks of the bottom bar.
    virtual void setNewEquip(bool) {}
    virtual bool showsNewEquip() const { return false; }
    virtual void setNewPartnerEquip(bool) {}
    virtual void setNewThrone(bool) {}
    /// The guide badges of the bottom bar: "battle", "main", "partner" or "role".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
    virtual bool checkGuideIcon(std::string_view /*key*/) const { return false; }
    /// A button of the bottom bar, for the tutorials to point at; null before entry has built the bar.
    virtual Weak<Node> getBottomButton(std::string_view /*widget*/) const { return {}; }

    /// Starts a guide, or marks it as seen and, unless silent, opens its prompt.
    virtual void setGuide(std::string_view /*key*/) {}
    virtual void showGuide(std::string_view /*key*/, bool /*silent*/ = false) {}

    /// Before a boss fight: offers to activate a full suit. `onResult` hears whether it is active, unless the
    /// player backs out.
    virtual void tryActiveSuit(Owner, std::function<void(bool activated)> onResult) { onResult(false); }
    /// Fetches the discount on recruiting. `onDone` runs only after a success.
    virtual void discount(Owner, Callback /*onDone*/) {}
};

} // namespace ember
