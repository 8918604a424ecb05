#pragma once

#include "core/text.h"
#include "engine/widgets/rich_text.h"

namespace ember {

class ConfigData;

/// The last VIP page: 15, or the table's highest level where that is lower.
int lastVipPage(const ConfigData& tables);
/// What one VIP level grants, a line each; none for a level without a row.
Runs vipPage(const Lang& tr, const ConfigData& tables, int level);

} // namespace ember
