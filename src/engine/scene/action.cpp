#include "engine/scene/action.h"

#include <limits>

#include "engine/base/error.h"
#include "engine/scene/beat.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"

namespace ember {

double beat::at(double time) {
    return stepOf(time, perSecond);
}

double beat::shownAt(double time) {
    return std::ceil(time * perSecond - timeSlack) / perSecond;
}

double beat::stepOf(double time, double rate) {
    return std::floor(time * rate + timeSlack);
}

} // namespace ember

namespace ember::act {
namespace {

/// Runs for a fixed time and reports how far it has come.
class Timed final : public RunningAction {
public:
    Timed(double duration, std::function<void(double)> apply)
        : duration_(duration), apply_(std::move(apply)) {}

    std::optional<double> step(double seconds) override {
        elapsed_ += seconds;
        const bool ended = elapsed_ + timeSlack >= duration_;
        if (apply_) apply_(ended ? 1 : elapsed_ / duration_);
        return ended ? std::optional(std::max(0.0, elapsed_ - duration_)) : std::nullopt;
    }

    double restsFor(bool seen) const override { return !seen || !apply_ ? duration_ - elapsed_ : 0; }

private:
    double duration_;
    std::function<void(double)> apply_;
    double elapsed_ = 0;
};

/// Shows each frame for one beat of the stage's clock at the frames' rate, so that all the animations of one
/// rate turn their frames in the same frames of the window, and the frames between them draw nothing. A pass
/// ends on the beat after its last frame.
class Frames final : public RunningAction {
public:
    Frames(Sprite& sprite, std::shared_ptr<const std::vector<SpriteFrame>> frames, double rate)
        : sprite_(sprite), frames_(std::move(frames)), rate_(rate) {}

    std::optional<double> step(double seconds) override {
        const double now = sprite_.stage().time();
        if (!firstBeat_) {
            // A pass that begins between beats shows its first frame until the second beat, never for less
            // than a beat.
            firstBeat_ = std::ceil((now - seconds) * rate_ - timeSlack);
            sprite_.setFrame(frames_->front());
        }
        const double beats = std::max(0.0, beatOf(now) - *firstBeat_);
        if (beats >= count()) return std::max(0.0, now - endsAt());
        sprite_.setFrame((*frames_)[static_cast<std::size_t>(beats)]);
        return std::nullopt;
    }

    double restsFor(bool seen) const override {
        if (!firstBeat_) return 0;
        const double now = sprite_.stage().time();
        return std::max(0.0, seen ? (beatOf(now) + 1) / rate_ - now : endsAt() - now);
    }

private:
    double beatOf(double time) const { return std::floor(time * rate_ + timeSlack); }
    double count() const { return static_cast<double>(frames_->size()); }
    double endsAt() const { return (*firstBeat_ + count()) / rate_; }

    Sprite& sprite_;
    std::shared_ptr<const std::vector<SpriteFrame>> frames_;
    double rate_;
    /// The first beat at or after the start of the pass.
    std::optional<double> firstBeat_;
};

/// The frames over and over, each turn shown on the first common beat at or after it is due.
class LoopedFrames final : public RunningAction {
public:
    LoopedFrames(Sprite& sprite, std::shared_ptr<const std::vector<SpriteFrame>> frames, double rate)
        : sprite_(sprite), frames_(std::move(frames)), rate_(rate) {}

    std::optional<double> step(double seconds) override {
        const double now = sprite_.stage().time();
        if (!start_) {
            start_ = now - seconds;
            sprite_.setFrame(frames_->front());
        }
        // What is due at the beat that has begun, so that a late frame of the window shows the same.
        const double shown = std::max(0.0, beat::stepOf(beat::at(now) / beat::perSecond - *start_, rate_));
        sprite_.setFrame((*frames_)[static_cast<std::size_t>(std::fmod(shown, count()))]);
        return std::nullopt;
    }

    double restsFor(bool seen) const override {
        // An unseen loop sleeps, also one that has not yet begun: it begins when it is next seen.
        if (!seen) return std::numeric_limits<double>::infinity();
        if (!start_) return 0;
        const double now = sprite_.stage().time();
        const double beatBegun = beat::at(now) / beat::perSecond;
        const double nextTurn = *start_ + (beat::stepOf(beatBegun - *start_, rate_) + 1) / rate_;
        return std::max(0.0, beat::shownAt(std::max(nextTurn, beatBegun + timeSlack)) - now);
    }

private:
    double count() const { return static_cast<double>(frames_->size()); }

    Sprite& sprite_;
    std::shared_ptr<const std::vector<SpriteFrame>> frames_;
    double rate_;
    /// When the loop began.
    std::optional<double> start_;
};

/// Runs through its steps `rounds` times.
class Series final : public RunningAction {
public:
    static constexpr int endless = std::numeric_limits<int>::max();

    Series(Node& node, std::vector<Action> steps, int rounds)
        : node_(node), steps_(std::move(steps)), rounds_(rounds) {
        if (!steps_.empty() && rounds_ > 0) current_ = steps_.front()(node_);
    }

    std::optional<double> step(double seconds) override {
        const auto epoch = node_.actionEpoch();
        double atRoundStart = std::numeric_limits<double>::infinity();
        while (current_) {
            const auto left = current_->step(seconds);
            if (!left || node_.actionEpoch() != epoch) return std::nullopt;
            seconds = *left;
            next();
            if (index_ != 0 || rounds_ != endless) continue;
            // An endless round that takes no time runs once a frame; one that ended just now begins the next.
            if (std::exchange(atRoundStart, seconds) == seconds) return std::nullopt;
        }
        return seconds;
    }

    double restsFor(bool seen) const override {
        // An endless loop of pictures that nobody sees catches up when it is seen again, not at every pass.
        const bool unseenLoop = !seen && rounds_ == endless && steps_.size() == 1;
        if (unseenLoop && dynamic_cast<const Frames*>(current_.get()))
            return std::numeric_limits<double>::infinity();
        return current_ ? current_->restsFor(seen) : 0;
    }

private:
    void next() {
        index_ = (index_ + 1) % steps_.size();
        if (index_ == 0 && rounds_ != endless) --rounds_;
        current_ = rounds_ > 0 ? steps_[index_](node_) : nullptr;
    }

    Node& node_;
    std::vector<Action> steps_;
    int rounds_;
    std::size_t index_ = 0;
    std::unique_ptr<RunningAction> current_;
};

class Parallel final : public RunningAction {
public:
    Parallel(Node& node, const std::vector<Action>& strands) : node_(node) {
        for (const auto& strand : strands) strands_.push_back(strand(node));
    }

    std::optional<double> step(double seconds) override {
        const auto epoch = node_.actionEpoch();
        double spare = seconds;
        for (auto& strand : strands_) {
            const auto left = strand->step(seconds);
            if (node_.actionEpoch() != epoch) return std::nullopt;
            if (!left) continue;
            spare = std::min(spare, *left);
            strand.reset();
        }
        std::erase(strands_, nullptr);
        return strands_.empty() ? std::optional(spare) : std::nullopt;
    }

    double restsFor(bool seen) const override {
        double rest = strands_.empty() ? 0 : std::numeric_limits<double>::infinity();
        for (const auto& strand : strands_) rest = std::min(rest, strand->restsFor(seen));
        return rest;
    }

private:
    Node& node_;
    std::vector<std::unique_ptr<RunningAction>> strands_;
};

/// `begin` looks at the node when the movement starts and gives the function that moves it.
template <class Begin>
Action eased(double seconds, Easing easing, Begin begin) {
    return [=](Node& node) {
        return std::make_unique<Timed>(
            seconds, [easing, apply = begin(node)](double t) mutable { apply(t < 1 ? easing(t) : 1); });
    };
}

template <class T>
Action glide(double seconds, Easing easing, T to, T (Node::*get)() const, void (Node::*set)(T)) {
    return eased(seconds, std::move(easing), [=](Node& node) {
        return [&node, set, to, from = (node.*get)()](double t) { (node.*set)(from * (1 - t) + to * t); };
    });
}

template <class T>
Action shift(double seconds, Easing easing, T by, T (Node::*get)() const, void (Node::*set)(T)) {
    return eased(seconds, std::move(easing), [=](Node& node) {
        return [&node, get, set, by, gone = 0.0](double t) mutable {
            (node.*set)((node.*get)() + by * (t - std::exchange(gone, t)));
        };
    });
}

Action series(std::vector<Action> steps, int rounds) {
    return [steps = std::move(steps), rounds](Node& node) {
        return std::make_unique<Series>(node, steps, rounds);
    };
}

template <class Playing>
Action playFrames(std::vector<SpriteFrame> frames, double framesPerSecond) {
    if (frames.empty()) throw Error("an animation without frames");
    return [shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames)),
            framesPerSecond](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) throw Error("only a sprite can play frames");
        if (!sprite->frame().texture) sprite->setFrame(shared->front());
        return std::make_unique<Playing>(*sprite, shared, framesPerSecond);
    };
}

} // namespace

Action tween(double seconds, std::function<void(double)> apply, Easing easing) {
    return eased(seconds, std::move(easing), [apply = std::move(apply)](Node&) { return apply; });
}

Action moveTo(double seconds, Vec2 position, Easing easing) {
    return glide<Vec2>(seconds, std::move(easing), position, &Node::position, &Node::setPosition);
}

Action moveBy(double seconds, Vec2 step, Easing easing) {
    return shift<Vec2>(seconds, std::move(easing), step, &Node::position, &Node::setPosition);
}

Action scaleTo(double seconds, Vec2 scale, Easing easing) {
    return glide<Vec2>(seconds, std::move(easing), scale, &Node::scale, &Node::setScale);
}

Action scaleTo(double seconds, double scale, Easing easing) {
    return scaleTo(seconds, Vec2(scale, scale), std::move(easing));
}

Action rotateBy(double seconds, double degrees, Easing easing) {
    return shift<double>(seconds, std::move(easing), degrees, &Node::rotation, &Node::setRotation);
}

Action fadeTo(double seconds, double opacity, Easing easing) {
    return glide<double>(seconds, std::move(easing), opacity, &Node::opacity, &Node::setOpacity);
}

Action fadeIn(double seconds, Easing easing) {
    return fadeTo(seconds, 1, std::move(easing));
}

Action fadeOut(double seconds, Easing easing) {
    return fadeTo(seconds, 0, std::move(easing));
}

Action delay(double seconds) {
    return [seconds](Node&) { return std::make_unique<Timed>(seconds, nullptr); };
}

Action call(Callback callback) {
    return [callback = std::move(callback)](Node&) {
        return std::make_unique<Timed>(0, [callback](double) {
            if (callback) callback();
        });
    };
}

Action removeSelf() {
    return
        [](Node& node) { return std::make_unique<Timed>(0, [&node](double) { node.removeFromParent(); }); };
}

Action sequence(std::vector<Action> steps) {
    return series(std::move(steps), 1);
}

Action parallel(std::vector<Action> strands) {
    return [strands = std::move(strands)](Node& node) { return std::make_unique<Parallel>(node, strands); };
}

Action repeat(int times, Action action) {
    return series({std::move(action)}, times);
}

Action forever(Action action) {
    return repeat(Series::endless, std::move(action));
}

Action animate(std::vector<SpriteFrame> frames, double framesPerSecond) {
    return playFrames<Frames>(std::move(frames), framesPerSecond);
}

Action animateForever(std::vector<SpriteFrame> frames, double framesPerSecond) {
    return playFrames<LoopedFrames>(std::move(frames), framesPerSecond);
}

} // namespace ember::act
