#pragma once

#include "core/text.h"
#include "engine/widgets/rich_text.h"
#include "model/throne_war.h"

namespace ember {

class ConfigData;

namespace territory {

/// The line of rich text that a row of the war log shows for an entry.
Runs logLine(const Lang& tr, const ConfigData& tables, const ThroneLogEntry& entry);

/// A change of a boss's hostility with one sign: "+5", "-2".
std::string signedHate(Amount hate);

} // namespace territory
} // namespace ember
