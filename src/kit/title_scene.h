#pragma once

#include "engine/scene/skeleton.h"
#include "engine/scene/stage.h"

namespace ember {

/// Puts the painted vista with the logo on a node at the middle of the screen.
inline Skeleton& addTitleScene(Node& middle) {
    constexpr double paintedHeight = 1400;
    auto& scene = middle.add<Skeleton>("res/effects/shouye.skeleton.json");
    scene.setScale(std::max(1.0, scene.stage().sceneArea().height / paintedHeight));
    return scene;
}

} // namespace ember
