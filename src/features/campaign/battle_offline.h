#pragma once

#include "contracts/game.h"
#include "features/campaign/chest.h"
#include "features/campaign/offline_report.h"

namespace ember {

/// The older form of the offline report, in running text. Unlike `BattleReport` it books all that it tells.
void showBattleOffline(Game& game, bool quickpve, const OfflineReport& report,
                       const std::vector<Chest>& chests, const std::string& extraText);

} // namespace ember
