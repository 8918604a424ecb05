#pragma once

#include "engine/base/lifetime.h"
#include "features/towers/commands.h"
#include "features/towers/stamina.h"

namespace ember {
namespace towers {

/// What the Dark Tower's dialogs change of its screen: the stamina and keys that it shows.
class TowerCounters {
public:
    /// The lifetime of the screen, which ends before any of its members goes.
    explicit TowerCounters(Owner owner) : owner_(std::move(owner)) {}
    virtual ~TowerCounters() = default;

    virtual Amount nowPower() const = 0;
    /// Offers one point when none is left.
    virtual void autoToBuy() = 0;
    /// Books the points and their price once the server has sold them, then calls `onDone`.
    virtual void sendBuyPower(Amount points, Callback onDone = {}) = 0;
    /// Adds the stamina of a potion.
    virtual void usePowerBag(Amount points) = 0;
    /// After a revenge: the keys taken back, and the point that a lost fight costs.
    virtual void addKeys(Amount keys) = 0;
    virtual void losePower() = 0;

    WeakRef<TowerCounters> handle() { return {owner_, *this}; }

private:
    Owner owner_;
};

} // namespace towers

namespace route {

/// Those who took keys from the player in the Dark Tower.
struct DarkRevenge {
    static constexpr std::string_view name = "DarkRevenge";
    std::vector<towers::AvengeEntry> robbers;
    WeakRef<towers::TowerCounters> screen;
};

/// The purchase of the Dark Tower's stamina in one currency.
struct DialogBuy {
    static constexpr std::string_view name = "DialogBuy";
    towers::PurchaseOffer offer;
    std::string mainType = "DarkTower";
    WeakRef<towers::TowerCounters> screen;
};

} // namespace route
} // namespace ember
