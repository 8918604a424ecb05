#pragma once

#include "battle/fight_result.h"
#include "features/towers/counters.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace towers {

/// Books what a revenge fight has brought on the tower's counters, and tells what the toast says.
std::optional<std::string> bookRevenge(const Lang& tr, TowerCounters& screen,
                                       const battle::ResultData& result);

} // namespace towers

/// Those who robbed the player in the Dark Tower; each can be fought to take keys back.
class DarkRevenge final : public Dialog<route::DarkRevenge> {
public:
    explicit DarkRevenge(GameParts& game);

private:
    void onShow(const route::DarkRevenge& args) override;
    void fillRow(const Ui& row, const towers::AvengeEntry& robber);
    void showCard(Amount puid);
    void revenge(Amount puid);
    void afterFight(const std::optional<battle::ResultData>& result);

    GameParts& game_;
    WeakRef<towers::TowerCounters> screen_;
};

} // namespace ember
