/*
 * Wraps a widget's tap handler with its sound and the `buttonClicked` signal, and turns touches
 * into swipe directions.
 */
#include "kit/clicks.h"

namespace ember {

void Clicks::bind(Owner owner, Node& widget, Callback handler, std::string soundName) {
    // The signal gets the widget after the handler has run, so the handler must not destroy it.
    const Callback click = [this, &widget, handler = std::move(handler), soundName = std::move(soundName)] {
        if (!soundName.empty()) sounds_.playEffect(soundName);
        handler();
        buttonClicked(widget);
    };
    widget.onClick(ownedBy(std::move(owner), click));
}

void listenForSwipes(Node& node, std::function<void(int)> handler) {
    constexpr double flick = 10;
    constexpr double longDrag = 160;
    const auto lastStep = std::make_shared<double>();
    const auto beyond = [](double way, double limit) { return (way > limit) - (way < -limit); };
    node.listen({.moved = [lastStep](const Touch& touch) { *lastStep = touch.delta().x; },
                 .ended =
                     [=](const Touch& touch) {
                         // A last step of 12 counts as a flick to the right, whatever the whole
                         // way; with a last step of 3, a drag of -200 gives -1 and one of 50 gives
                         // 0. The step is reset for the next touch.
                         const int flicked = beyond(std::exchange(*lastStep, 0), flick);
                         handler(flicked != 0 ? flicked : beyond(touch.position.x - touch.start.x, longDrag));
                     }});
}

} // namespace ember
