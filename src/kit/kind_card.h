#pragma once

#include "engine/layout/ui.h"
#include "model/equipment.h"

namespace ember {

/// Fills the frame, the level and the description of a "shop_equip.json" card, as a piece of that quality.
void drawKindCard(const Ui& card, const ConfigData& tables, const EquipKind& kind, int quality);

} // namespace ember
