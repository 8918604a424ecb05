/*
 * Starts a particle emitter by name and lays the given options over it. An option left empty never
 * reaches its setter, so the value from the particle file stands; position and auto-removal are
 * set every time.
 */
#include "kit/emitter.h"

#include "engine/engine.h"

namespace ember {

Ptr<ParticleEmitter> newEmitter(Engine& engine, const std::string& name, const EmitterOptions& options) {
    if (name.empty()) {
        engine.log("Particle name should not be nil!");
        return nullptr;
    }
    auto emitter = ParticleEmitter::start(engine.stage, "res/particles/" + name + ".plist");
    emitter->setPosition(options.position.value_or(engine.stage.scene().size().center()));
    emitter->setAutoRemove(options.autoRemove);
    if (options.positionType) emitter->setPositionType(*options.positionType);
    if (options.duration) emitter->setDuration(*options.duration);
    if (options.speed) emitter->setSpeed(*options.speed);
    return emitter;
}

} // namespace ember
