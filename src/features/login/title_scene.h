#pragma once

#include "engine/layout/ui.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/stage.h"

namespace ember {

/// Puts the painted vista with the logo on a layout's `Panel_31`, the middle of the screen.
inline Skeleton& addTitleScene(const Ui& ui) {
    constexpr double paintedHeight = 1400;
    auto& scene = ui.node("Panel_31").add<Skeleton>("res/effects/shouye.skeleton.json");
    scene.setScale(std::max(1.0, scene.stage().sceneArea().height / paintedHeight));
    return scene;
}

} // namespace ember
