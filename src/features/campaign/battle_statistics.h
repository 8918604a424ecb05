#pragma once

#include "features/campaign/idle_figures.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The panel of the idle figures, which a tap hides.
class BattleStatistics final : public View {
public:
    explicit BattleStatistics(GameParts& game);

    /// What has risen since the last filling shows in green, what has fallen in red.
    void setBattleStaticData(const IdleFigures& figures);
    void setInitData();

private:
    std::string levelLine(double expPerHour) const;

    GameParts& game_;
    std::optional<IdleFigures> curStatData_;
};

} // namespace ember
