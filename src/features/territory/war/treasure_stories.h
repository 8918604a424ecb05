#pragma once

#include "core/text.h"
#include "engine/widgets/rich_text.h"
#include "model/throne_war.h"

namespace ember::territory {

/// The digging mercenary's own account of a treasure event; none for an unknown event.
Runs treasureStory(const Lang& tr, const ThroneLogEntry& entry);

/// The result line of an event that has neither an offer nor a claim; empty for an unknown event.
std::string treasureResult(const Lang& tr, const ThroneLogEntry& entry, const std::string& equipmentName);

} // namespace ember::territory
