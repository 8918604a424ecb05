#pragma once

#include "battle/fight_result.h"
#include "engine/scene/node.h"

/// The five cells of the layout template "prize-cells".
namespace ember::battle {

/// Shows the panel with as much of the prize as fits: coins, experience, stones, equipment, items. An empty
/// prize hides every cell.
void showPrize(const ConfigData& tables, const Prize& prize, Node& panel);

} // namespace ember::battle
