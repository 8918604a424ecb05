#pragma once

#include "core/text.h"
#include "engine/widgets/rich_text.h"

namespace ember {

class ConfigData;

/// How far the player is from the next VIP level.
struct VipStanding {
    Runs line;
    double percent = 100;
    std::string from, to;
};
/// `nextColor` is that of the next level's name, which the charge dialog and the VIP pages show apart.
VipStanding vipStanding(const Lang& tr, const ConfigData& tables, ServerKey vip, Amount vippay,
                        Color nextColor);

/// The last VIP page: 15, or the table's highest level where that is lower.
int lastVipPage(const ConfigData& tables);
/// What one VIP level grants, a line each; none for a level without a row.
Runs vipPage(const Lang& tr, const ConfigData& tables, int level);

} // namespace ember
