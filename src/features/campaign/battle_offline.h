#pragma once

#include "features/campaign/chest.h"
#include "features/campaign/offline_report.h"

namespace ember {

class GameParts;

/// The older form of the offline report, in running text. Unlike `BattleReport` it books all that it tells.
void showBattleOffline(GameParts& game, bool quickpve, const OfflineReport& report,
                       const std::vector<Chest>& chests, const std::string& extraText);

} // namespace ember
