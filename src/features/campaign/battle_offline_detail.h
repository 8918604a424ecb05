/*
 * Declares the dialog for an offline report in detail and the route that opens it; the route holds
 * the report by value, so the caller need not keep its own alive.
 */
#pragma once

#include "features/campaign/offline_report.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

struct BattleOfflineDetail {
    static constexpr std::string_view name = "BattleOfflineDetail";
    OfflineReport report;
};

} // namespace route

class BattleOfflineDetail final : public Dialog<route::BattleOfflineDetail> {
public:
    explicit BattleOfflineDetail(GameParts& game);

private:
    void onShow(const route::BattleOfflineDetail& args) override;
    Runs experienceOf(const OfflineReport& report) const;

    const ConfigData& tables_;
};

} // namespace ember
