#pragma once

#include "model/party.h"

namespace ember {

/// Base, equipment, the mount while it is ridden and the fighting partner's aura, with their rates.
Props heroAttributes(const Party& party);
/// What the mount adds, raised by the rates of the equipment and the aura.
Props mountAttributes(const Party& party);
/// What the next star or grade adds to a mount, before any rate.
Props mountGains(const HorseRecord& mount, int heroLevel);

} // namespace ember
