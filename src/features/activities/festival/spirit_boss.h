#pragma once

#include "contracts/activities.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

/// Summoning the spirit boss with candies and watching its health run down, one hit a second.
class SpiritBoss final : public Dialog<route::Activity16> {
public:
    explicit SpiritBoss(GameParts& game);

private:
    /// What the fallen spirit leaves, granted by the server with the summons.
    struct Spoils {
        std::vector<RewardItem> first, second;
    };

    void onShow(const route::Activity16&) override;
    void loadState();
    void summon();
    void fight(const std::vector<double>& hits);
    void tick();
    void showHealth();
    /// Books the spoils, once, and makes ready for the next summons.
    void endFight();

    GameParts& game_;
    /// From the summons until the fight has ended.
    std::optional<Spoils> spoils_;
    std::vector<double> hits_;
    std::size_t nextHit_ = 0;
    double health_ = 0;
    bool fighting_ = false;
};

} // namespace ember
