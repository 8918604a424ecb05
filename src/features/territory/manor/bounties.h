#pragma once

#include "contracts/throne_home.h"
#include "features/territory/manor/map_link.h"
#include "kit/view.h"

namespace ember::territory {

/// The ransom requests to the captor: each accepted or refused.
class RedemptionDialog final : public Dialog<route::ThroneRedemption> {
public:
    explicit RedemptionDialog(GameParts& game);

    const std::vector<WantBackEntry>& requests() const { return requests_; }

private:
    void onShow(const route::ThroneRedemption& args) override;
    void showRows();
    void accept(PartnerId pid);
    void refuse(PartnerId pid, const std::string& owner);
    void drop(PartnerId pid);
    void tick();

    GameParts& game_;
    MapLink map_;
    std::vector<WantBackEntry> requests_;
    Owned<void(bool)> onAnswered_;
};

/// The bounties: all, or those on one player.
class WantedDialog final : public Dialog<route::ThroneWanted> {
public:
    explicit WantedDialog(GameParts& game);

private:
    void onShow(const route::ThroneWanted& args) override;

    GameParts& game_;
    MapLink map_;
    std::vector<WantedEntry> shown_;
};

} // namespace ember::territory
