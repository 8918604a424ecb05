#pragma once

#include "features/campaign/offline_report.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The summary of an offline report. Showing it puts the report's pieces into the bag.
struct BattleReport {
    static constexpr std::string_view name = "BattleReport";
    OfflineReport report;
    bool isQuick = false;
    /// The announcement follows when it is closed.
    bool showNotice = false;
};

} // namespace route

class BattleReport final : public Dialog<route::BattleReport> {
public:
    explicit BattleReport(GameParts& game);

    void close() override;

private:
    void onShow(const route::BattleReport& args) override;
    void showSales(const Sales& sales);

    GameParts& game_;
    route::BattleReport shown_;
};

} // namespace ember
