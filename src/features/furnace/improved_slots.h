#pragma once

#include "contracts/equipment.h"

namespace ember {

struct Party;

namespace forge {

/// The slots that these pieces would improve: one for each wearer at most, that of the latest piece.
std::vector<route::NewEquipWarm::Offer> improvedSlots(const Party& party, const std::vector<Equip>& pieces);

} // namespace forge
} // namespace ember
