#pragma once

#include "contracts/throne_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;
class ListView;

namespace territory {

/// An attack on the player's home: what it cost, who came through, and the fight again.
class ThroneDefenseReport final : public Dialog<route::ThroneDefenseReport> {
public:
    explicit ThroneDefenseReport(GameParts& game);

private:
    void onShow(const route::ThroneDefenseReport& route) override;

    GameParts& game_;
    Amount logid_ = 0;
};

/// The prisoners that went free when the home was taken.
class ThroneReportDetail final : public Dialog<route::ThroneReportDetail> {
public:
    explicit ThroneReportDetail(GameParts& game);

private:
    void onShow(const route::ThroneReportDetail& route) override;
};

/// Whom a catapult has killed.
class ThroneKillLog final : public Dialog<route::ThroneKillLog> {
public:
    explicit ThroneKillLog(GameParts& game);

private:
    void onShow(const route::ThroneKillLog& route) override;
};

/// Fills a list with survivors: the name, and "幸存" or "受伤" in the label given.
void showSurvivors(const Lang& tr, ListView& list, const std::vector<Survivor>& survivors,
                   std::string_view stateLabel, Color survived, Color wounded);

} // namespace territory
} // namespace ember
