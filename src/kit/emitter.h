#pragma once

#include "engine/scene/particles.h"

namespace ember {

class Engine;

/// What is not given stays as the particle file has it.
struct EmitterOptions {
    /// The middle of the window unless given.
    std::optional<Vec2> position;
    std::optional<double> duration;
    std::optional<ParticleEmitter::PositionType> positionType;
    bool autoRemove = true;
    std::optional<double> speed;
};

/// The emitter of "res/particles/NAME.plist", for the caller to add to a node. Null without a name.
Ptr<ParticleEmitter> newEmitter(Engine& engine, const std::string& name, const EmitterOptions& options = {});

} // namespace ember
