#pragma once

#include "core/value.h"

/// The counts and bounds of the garrison and catapult dialogs.
namespace ember::territory {

/// One second of an owner-change countdown: above 1 it falls by the step, never below 0.
double ownerChangeTick(double left, double step);

/// Seconds between two attacks of a catapult of that level, 1 to 5; others count as the nearest.
int catapultInterval(int level);

/// One second of a catapult's countdown; false when it restarts at its interval and is not shown.
bool catapultTick(double& left, int level);

/// The highest level of catapult that a guild hall of that level may build.
int highestCatapult(int hallLevel);

/// The resource bonus in percent of a castle of that level.
int castleBonus(int level);

} // namespace ember::territory
