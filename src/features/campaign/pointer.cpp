/*
 * Puts a hand image on a button as its child and keeps it moving there, with a flash on the button
 * in each round. The hand and the flash carry fixed tags, by which a later call finds them, so
 * nothing has to be stored between calls.
 */
#include "features/campaign/pointer.h"

#include "engine/widgets/panel.h"
#include "kit/animation.h"

namespace ember::pointer {
namespace {

constexpr int handTag = 5701, ringTag = 5702;
constexpr double nudgeTime = 0.15, pause = 0.8;

void flash(Node& button) {
    if (button.isShown())
        addAnimation(button, {"res/effects/selected.plist", "selected/%d", 12, 1}).setTag(ringTag);
}

} // namespace

void show(Node& button) {
    remove(button);
    auto& hand = button.add<Image>("res/ui/images2/img_57.png");
    hand.setName("pointer");
    hand.setTag(handTag);
    hand.setZOrder(1);
    hand.setOverlay(true);
    hand.setScale(0.5);
    hand.setAnchor({0, 1});
    hand.setPosition({button.size().width / 2, button.size().height * 0.4});
    // The second move undoes the first, (-10, 10) and then (10, -10), so the hand does not drift
    // however long it runs.
    hand.run(
        act::forever(act::sequence({act::moveBy(nudgeTime, {-10, 10}), act::call([weak = weakOf(button)] {
                                        // The button is held weakly: the action belongs to its own
                                        // child, and a strong hold would keep both alive.
                                        if (const auto shown = weak.lock()) flash(*shown);
                                    }),
                                    act::moveBy(nudgeTime, {10, -10}), act::delay(pause)})));
}

void remove(Node& button) {
    button.removeChildByTag(handTag);
    button.removeChildByTag(ringTag);
}

} // namespace ember::pointer
