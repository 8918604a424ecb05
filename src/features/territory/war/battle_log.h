#pragma once

#include "contracts/throne_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// The fifteen newest entries of the war log, each with what its button leads to.
class ThroneBattleLog final : public Dialog<route::ThroneBattleLog> {
public:
    explicit ThroneBattleLog(GameParts& game);

private:
    void onShow(const route::ThroneBattleLog& route) override;
    void reavealAllListInfo(std::vector<ThroneLogEntry> entries);
    void setItemInfo(const Ui& row, const ThroneLogEntry& entry);
    void act(const ThroneLogEntry& entry);
    void openTreasure(const ThroneLogEntry& entry);
    void askDelete();

    GameParts& game_;
};

} // namespace territory
} // namespace ember
