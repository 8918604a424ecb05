#pragma once

#include <vector>

#include "engine/scene/action.h"

namespace ember {

/// Scenery and looping pictures change only on the beats of one clock of this rate, counted in game time
/// from the stage's start: however many rates they have, their changes fall in the same frames of the window,
/// and the frames between draw nothing.
namespace beat {
constexpr double perSecond = 12;
/// The number of the common beat that has begun by `time`.
double at(double time);
/// The first moment of the common beat at or after `time`, when a change due then is shown.
double shownAt(double time);
/// The number of the step of `rate` a second that has begun by `time`.
double stepOf(double time, double rate);
} // namespace beat

namespace act {
/// Shows the frames in turn and over again for ever, at their rate but only on the common beat, as scenery
/// moves: a frame that falls between two beats waits for the next one, or is left out for a later one.
/// Unseen, it sleeps, and it is at its place in the loop when it is seen again.
Action animateForever(std::vector<SpriteFrame> frames, double framesPerSecond);
} // namespace act

} // namespace ember
