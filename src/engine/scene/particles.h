#pragma once

#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace ember {

/// A stream of small pictures, described by a ".plist" file (see content/README.md).
class ParticleEmitter : public NodeKind<ParticleEmitter> {
public:
    /// What the particles already in the air move with.
    enum class PositionType { Free, Relative, Grouped };

    static Ptr<ParticleEmitter> start(Stage& stage, const std::string& plist);
    ParticleEmitter(Stage& stage, const std::string& plist);

    /// How long it emits; below 0, for ever.
    void setDuration(double seconds) { duration_ = seconds; }
    void setSpeed(double pointsPerSecond) { speed_ = pointsPerSecond; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// Has it leave the scene when its last particle has gone.
    void setAutoRemove(bool removes) { autoRemove_ = removes; }
    std::size_t particleCount() const { return particles_.size(); }

protected:
    void paint(Painter& painter, const Brush& brush) override;

private:
    class Flight;
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0;
    };

    /// Whether anything is left to do.
    bool advance(double seconds);
    /// From the emitter's points to those in which the particles fly.
    Transform toFlightSpace() const;

    Ptr<Texture> texture_;
    double rate_, life_, duration_, speed_, angle_, spread_, startSize_, endSize_;
    Vec2 gravity_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double owed_ = 0;
    Random random_{1};
    std::vector<Particle> particles_;
};

} // namespace ember
