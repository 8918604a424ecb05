#pragma once

#include "core/command.h"

namespace ember::tutorials {

/// The player has completed a stage of the first-play tutorial.
using AddGuideStep = Done<"addGuidestep">;
/// The first-play tutorial could not go on.
using ExitNewPlayerGuide = Done<"exitNewPlayerGuide">;
/// Whatever it answers.
using SendWelcomeMail = Answered<"sendWelcomeMail">;
/// The player has passed a feature guide; whatever it answers, the player information follows.
using UpdateGuideIndex = Answered<"updateGuideIndex">;

} // namespace ember::tutorials
