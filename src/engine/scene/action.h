#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/graphics/texture.h"

namespace ember {

class Node;

/// Sums of frame times miss round numbers by this much at most.
constexpr double timeSlack = 1e-6;

/// An action under way on one node.
class RunningAction {
public:
    virtual ~RunningAction() = default;
    /// Moves on by `seconds`. Once it has ended, gives the seconds that it did not need.
    virtual std::optional<double> step(double seconds) = 0;
    /// How long it can go without a step. What nobody sees need not move smoothly.
    virtual double restsFor(bool seen) const = 0;
};

/// Something a node can do over time. It is only a description, so one action serves any number of nodes.
using Action = std::function<std::unique_ptr<RunningAction>(Node&)>;

/// Maps the share of time gone, 0 to 1, to the share of the way gone.
using Easing = std::function<double(double)>;

namespace ease {
double linear(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceOut(double t);
Easing powerIn(double power);
Easing powerOut(double power);
} // namespace ease

namespace act {

/// Calls `apply` with the eased progress on every frame.
Action tween(double seconds, std::function<void(double)> apply, Easing easing = ease::linear);

Action moveTo(double seconds, Vec2 position, Easing easing = ease::linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(double seconds, Vec2 step, Easing easing = ease::linear);
Action scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
Action scaleTo(double seconds, double scale, Easing easing = ease::linear);
/// Clockwise.
Action rotateBy(double seconds, double degrees, Easing easing = ease::linear);
Action fadeTo(double seconds, double opacity, Easing easing = ease::linear);
Action fadeIn(double seconds, Easing easing = ease::linear);
Action fadeOut(double seconds, Easing easing = ease::linear);

Action delay(double seconds);
Action call(Callback callback);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> strands);
Action repeat(int times, Action action);
Action forever(Action action);

/// Shows the frames once, in turn, on a `Sprite`.
Action animate(std::vector<SpriteFrame> frames, double framesPerSecond);

} // namespace act
} // namespace ember
