#pragma once

#include "contracts/throne_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// A fight with a world boss: a challenge of the player's, or the defence of the home against one.
class ThroneReportBoss final : public Dialog<route::ThroneReportBoss> {
public:
    explicit ThroneReportBoss(GameParts& game);

private:
    void onShow(const route::ThroneReportBoss& route) override;
    void reavealPublic(const ThroneLogEntry& entry);
    void reavealDefense();
    void reavealAttack(const ThroneLogEntry& entry);

    GameParts& game_;
    Amount logid_ = 0;
};

/// What a mercenary met digging for treasure, with the old man's offer, the dwarves' piece or the fight.
class ThroneTreasureReport final : public Dialog<route::ThroneTreasureReport> {
public:
    explicit ThroneTreasureReport(GameParts& game);

private:
    void onShow(const route::ThroneTreasureReport& route) override;
    void offerAid(const ThroneLogEntry& entry);
    void offerEquipment(const ThroneLogEntry& entry, const std::string& equipmentName);
    void showClaimed();

    GameParts& game_;
};

} // namespace territory
} // namespace ember
