#pragma once

#include <optional>

#include "battle/battle_type.h"
#include "contracts/throne_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// One report with a view for each mode: 2 an attack, 3 a scout, 4 a warning, 5 a collection, 6 a guild's
/// castle, 7 an attack on a guild. Other modes have no view.
class ThroneReport final : public Dialog<route::ThroneReport> {
public:
    explicit ThroneReport(GameParts& game);

private:
    void onShow(const route::ThroneReport& route) override;
    void hideAreas();
    void reavealAttack(const ThroneLogEntry& entry, battle::BattleType replay);
    void reavealSpyOn(const ThroneLogEntry& entry);
    void reavealSpyRes(const ThroneLogEntry& entry);
    void reavealWarn(const ThroneLogEntry& entry);
    void reavealCollect(const ThroneLogEntry& entry);
    void reavealSpyClub(const GarrisonInfo& garrison);
    void showTitle(const std::string& title, const std::string& target);
    void showResourceCard(const std::string& picture, int level, const std::string& caption,
                          const std::string& first, const std::string& second);
    void showSpoils(Amount food, Amount wood, Amount iron);
    void showDefenders(const std::vector<ScoutDefender>& defenders);
    void showSquads(const std::vector<GarrisonSquad>& squads);
    void lookTeammate(Amount order);
    void goTo();

    GameParts& game_;
    std::optional<CellPos> pos_;
    Owned<void()> closeParent_;
    Amount replayIndex_ = 0;
    battle::BattleType replayType_ = battle::BattleType::WorldReplay;
};

} // namespace territory
} // namespace ember
