/*
 * Curves from the share of time gone to the share of the way gone, starting at 0 and ending at 1;
 * the back curves leave that range on the way. The powers have to be above 0 for this to hold.
 */
#include <numbers>

#include "engine/scene/action.h"

namespace ember::ease {

using std::numbers::pi;

double linear(double t) {
    return t;
}

double sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}

double sineOut(double t) {
    return std::sin(t * pi / 2);
}

double sineInOut(double t) {
    return (1 - std::cos(t * pi)) / 2;
}

double backIn(double t) {
    constexpr double overshoot = 1.70158; // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double backInOut(double t) {
    return t < 0.5 ? backIn(2 * t) / 2 : (1 + backOut(2 * t - 1)) / 2;
}

double bounceOut(double t) {
    // A fall and three hops, each a quarter as high as the one before.
    const double x = t * 2.75;
    // A parabola with its lowest point, 1 - height, at the middle. Neighbours meet at 1: at x = 1
    // the second gives 0.25 + 1 - 0.25.
    const auto hop = [x](double middle, double height) { return (x - middle) * (x - middle) + 1 - height; };
    return x < 1     ? hop(0, 1)
           : x < 2   ? hop(1.5, 1.0 / 4)
           : x < 2.5 ? hop(2.25, 1.0 / 16)
                     : hop(2.625, 1.0 / 64);
}

Easing powerIn(double power) {
    return [power](double t) { return std::pow(t, power); };
}

Easing powerOut(double power) {
    return [power](double t) { return 1 - std::pow(1 - t, power); };
}

} // namespace ember::ease
