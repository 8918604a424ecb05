#pragma once

#include "engine/scene/node.h"
#include "kit/sounds.h"

namespace ember {

namespace sound {
constexpr const char* button = "main";
constexpr const char* none = "";
} // namespace sound

/// What every button does on a tap: its sound, its handler, then the tutorials' hook.
class Clicks {
public:
    explicit Clicks(Sounds& sounds) : sounds_(sounds) {}

    void bind(Owner owner, Node& widget, Callback handler, std::string soundName = sound::button);

    Signal<Node&> buttonClicked;

private:
    Sounds& sounds_;
};

/// Reports at the end of every touch that reaches the node: 1 for a swipe to the right, -1 to the left, else
/// 0.
void listenForSwipes(Node& node, std::function<void(int direction)> handler);

/// Shows or hides a widget, and its touch handling with it.
inline void setUsable(Node& widget, bool usable) {
    widget.setVisible(usable);
    widget.setTouchable(usable);
}

} // namespace ember
