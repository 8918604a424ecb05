/*
 * Lets a running action drive a stream of particles: a step moves and ages them, drops the spent
 * ones and sends out new ones, and `paint` draws those in the air. They are kept in a flight space
 * that the position type chooses; `advance` maps into it and `paint` out of it. The action ends
 * when emission is over and no particle is left.
 */
#include "engine/scene/particles.h"

#include <numbers>

#include "engine/graphics/assets.h"
#include "engine/graphics/plist.h"
#include "engine/scene/stage.h"

namespace ember {

class ParticleEmitter::Flight final : public RunningAction {
public:
    explicit Flight(ParticleEmitter& emitter) : emitter_(emitter) {}

    std::optional<double> step(double seconds) override {
        if (emitter_.advance(seconds)) return std::nullopt;
        if (emitter_.autoRemove_) emitter_.removeFromParent();
        return 0;
    }

    double restsFor(bool seen) const override { return seen ? 0 : emitter_.life_; }

private:
    ParticleEmitter& emitter_;
};

Ptr<ParticleEmitter> ParticleEmitter::start(Stage& stage, const std::string& plist) {
    auto emitter = std::make_shared<ParticleEmitter>(stage, plist);
    // The emitter holds this action, so a plain reference will do; a counted one would keep the
    // emitter alive through itself.
    emitter->run([&started = *emitter](Node&) { return std::make_unique<Flight>(started); });
    return emitter;
}

ParticleEmitter::ParticleEmitter(Stage& stage, const std::string& plist) : NodeKind(stage) {
    const auto file = Plist::parse(plist, stage.assets.resources.read(plist));
    texture_ = stage.assets.texture(file["picture"].text());
    rate_ = file["rate"].number();
    life_ = file["life"].number();
    duration_ = file["duration"].number();
    speed_ = file["speed"].number();
    angle_ = file["angle"].number();
    spread_ = file["spread"].number();
    startSize_ = file["startSize"].number();
    endSize_ = file["endSize"].number();
    gravity_ = {file["gravityX"].number(), file["gravityY"].number()};
}

// When the emitter moves, free particles stay where they are in the window, relative ones stay
// with its parent and grouped ones go along with it.
Transform ParticleEmitter::toFlightSpace() const {
    if (positionType_ == PositionType::Grouped) return {};
    return positionType_ == PositionType::Relative ? toParent() : toWindow();
}

bool ParticleEmitter::advance(double seconds) {
    for (auto& particle : particles_) {
        particle.velocity = particle.velocity + gravity_ * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= life_; });

    elapsed_ += seconds;
    const bool emitting = duration_ < 0 || elapsed_ <= duration_;
    // Fractions carry over: at a rate of 50, a step of 0.03 seconds owes 1.5, so one goes out and
    // 0.5 waits. The cap at one lifetime limits the burst after a long step.
    for (owed_ += emitting ? rate_ * std::min(seconds, life_) : 0; owed_ >= 1; --owed_) {
        // An angle of 90 with a spread of 20 gives headings from 70 to 110 degrees.
        const double heading = (angle_ + spread_ * (random_.unit() * 2 - 1)) * std::numbers::pi / 180;
        const double speed = speed_ * (0.6 + 0.4 * random_.unit());
        particles_.push_back({toFlightSpace().apply({}), Vec2(std::cos(heading), std::sin(heading)) * speed});
    }
    invalidatePicture();
    return emitting || !particles_.empty();
}

void ParticleEmitter::paint(Painter& painter, const Brush& brush) {
    if (!texture_) return;
    // The brush starts from the emitter's own points, so particles are first taken back to those.
    const Transform transform = brush.transform * toFlightSpace().inverse();
    for (const auto& particle : particles_) {
        const double spent = particle.age / life_;
        const double side = std::lerp(startSize_, endSize_, spent);
        const Rect target{particle.position.x - side / 2, particle.position.y - side / 2, side, side};
        painter.drawTexture(*texture_, Rect(texture_->size()), target,
                            {transform, brush.tint.faded(1 - spent)}, Blend::Additive);
    }
}

} // namespace ember
