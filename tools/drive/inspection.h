#pragma once

#include "engine/scene/stage.h"

namespace drive {

/// A visible widget that has a name or a text, or takes touches.
struct Widget {
    ember::Ptr<ember::Node> node;
    std::string name;
    std::string text;
    /// In window points; `inView` is the part of it that is not clipped away.
    ember::Rect box;
    ember::Rect inView;
    bool touchable = false;
};

/// In drawing order.
std::vector<Widget> visibleWidgets(ember::Stage& stage);

/// Texts that are clipped, off the screen, or over other text of the same screen or dialog.
std::vector<std::string> textProblems(ember::Stage& stage);

} // namespace drive
