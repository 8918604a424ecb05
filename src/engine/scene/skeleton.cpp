/*
 * Builds a tree of joints from skeleton data, each joint with a sprite for its picture, and moves
 * it through clips. `play` strikes the first pose at once and then runs one action: a `PacedClip`
 * where the clip has a pace, otherwise a tween. Both end in `pose`, which finds the keys around a
 * time, blends them and has `strike` write the result to the joint. Joints, bones and a clip's
 * tracks share one index, so their order must agree.
 */
#include "engine/scene/skeleton.h"

#include <numbers>

#include "engine/base/error.h"
#include "engine/graphics/assets.h"
#include "engine/scene/beat.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"

namespace ember {
namespace {

using Pose = SkeletonData::Pose;

// The tag of the one action that `stop` ends; actions under other tags go on.
constexpr int clipAction = -1;
constexpr int pictureTag = -1;

// Rotation blends as a plain number, not by the shorter way round: halfway from 350 to 10 is 180.
Pose between(const Pose& from, const Pose& to, double t) {
    return {from.position * (1 - t) + to.position * t, from.scale * (1 - t) + to.scale * t,
            std::lerp(from.rotation, to.rotation, t), std::lerp(from.opacity, to.opacity, t)};
}

void strike(Node& joint, const Pose& pose, const std::optional<SpriteFrame>& frame) {
    joint.setPosition(pose.position);
    joint.setScale(pose.scale);
    joint.setRotation(pose.rotation);
    joint.setOpacity(pose.opacity);
    // Without a frame the picture stays as it is.
    if (frame) joint.childByTag<Sprite>(pictureTag)->setFrame(*frame);
}

/// Whether the joint's picture would show the pose apart from the one that it has: moved by a point of the
/// window at its farthest corner, or faded by a step of the alpha that the painter draws with.
bool showsApart(const Node& joint, const Pose& pose, const std::optional<SpriteFrame>& frame) {
    constexpr double leastMove = 1;
    constexpr double leastFade = 1.0 / 255;
    const auto* picture = joint.childByTag<Sprite>(pictureTag);
    if (frame && (!picture || picture->frame() != *frame)) return true;
    if (std::abs(pose.opacity - joint.opacity()) >= leastFade) return true;
    // Nothing shows at either opacity, so any move can wait until the joint appears.
    if (pose.opacity <= 0 && joint.opacity() <= 0) return false;
    const Transform outer = joint.parent() ? joint.parent()->toWindow() : Transform();
    // The longer of the parent's two axes in the window, so that the estimate errs towards
    // drawing.
    const double zoom = std::max(std::hypot(outer.a, outer.b), std::hypot(outer.c, outer.d));
    const Size size = picture ? picture->size() : Size();
    const Vec2 scale = joint.scale();
    const double reach =
        std::hypot(size.width, size.height) *
        std::max({std::abs(scale.x), std::abs(scale.y), std::abs(pose.scale.x), std::abs(pose.scale.y)});
    // Adds up the shift, the arc of the turn and the growth. A picture of 30 by 40 has a reach of
    // 50 at scale 1; a turn of 1 degree moves it by about 0.87, which shows at a zoom of 2 but not
    // of 1. As the comparison is with the pose last struck, small moves add up until they show.
    const double moved = (pose.position - joint.position()).length() +
                         reach * std::abs(pose.rotation - joint.rotation()) * std::numbers::pi / 180 +
                         std::hypot(size.width, size.height) *
                             std::max(std::abs(pose.scale.x - scale.x), std::abs(pose.scale.y - scale.y));
    return moved * zoom >= leastMove;
}

} // namespace

/// Poses a clip at most `pace` times a second, and only on the stage's common beat, so that every figure and
/// looping picture changes in the same frames and the frames between draw nothing.
class Skeleton::PacedClip final : public RunningAction {
public:
    PacedClip(Skeleton& figure, const SkeletonData::Clip& clip, Callback onComplete)
        : figure_(figure), clip_(clip), onComplete_(std::move(onComplete)) {}

    std::optional<double> step(double seconds) override {
        elapsed_ += seconds;
        if (elapsed_ + timeSlack >= clip_.duration) {
            // The last pose may fall between two beats, so it is struck here and not left to the
            // pacing below.
            if (!clip_.loops) figure_.pose(clip_, clip_.duration);
            if (onComplete_) onComplete_();
            // Hands back the time left over: a clip of 2 seconds that has run for 2.03 returns
            // 0.03. The slack can end it slightly early, hence the floor at 0.
            if (!clip_.loops) return std::max(0.0, elapsed_ - clip_.duration);
            // Keeps the overshoot, so that a loop does not drift: 1.6 in a clip of 1.5 goes on at
            // 0.1.
            elapsed_ = std::fmod(elapsed_, clip_.duration);
        }
        const double beatBegun = beat::at(figure_.stage().time()) / beat::perSecond;
        // The stage's clock decides when to pose, and `elapsed_` only which pose. `lastStep_` is
        // updated even if `pose` then finds nothing that shows.
        if (const double own = paceOf(beatBegun); own != std::exchange(lastStep_, own))
            figure_.pose(clip_, elapsed_, Skeleton::Posing::WhenItShows);
        return std::nullopt;
    }

    double restsFor(bool seen) const override {
        // A loop that nobody waits for need not wake at the end of each pass.
        const double toEnd = clip_.loops && !onComplete_ ? clip_.duration : clip_.duration - elapsed_;
        // Out of view no pose is needed before the clip's end.
        if (!seen) return toEnd;
        const double now = figure_.stage().time();
        const double beatBegun = beat::at(now) / beat::perSecond;
        // The next step's start in seconds: at a pace of 10, step 7 is followed by one at 0.8.
        const double nextStep = (paceOf(beatBegun) + 1) / clip_.pace;
        return std::min(toEnd, std::max(0.0, beat::shownAt(std::max(nextStep, beatBegun + timeSlack)) - now));
    }

private:
    double paceOf(double time) const { return beat::stepOf(time, clip_.pace); }

    Skeleton& figure_;
    const SkeletonData::Clip& clip_;
    Callback onComplete_;
    double elapsed_ = 0;
    double lastStep_ = -1;
};

Skeleton::Skeleton(Stage& stage, const std::string& path)
    : NodeKind(stage), path_(path), data_(stage.assets.skeleton(path)) {
    build();
}

void Skeleton::build() {
    removeAllChildren();
    joints_.clear();
    for (const auto& bone : data_->bones) {
        // A parent must come before its children in `bones`, since its joint is looked up among
        // those already made. A bone without a parent hangs from the figure itself.
        Node& joint = (bone.parent ? *joints_[*bone.parent].lock() : *this).add();
        auto& picture = joint.add<Sprite>();
        // The tag must be set before `strike`, which finds the picture by it.
        picture.setTag(pictureTag);
        picture.setAnchor(bone.anchor);
        picture.setBlend(bone.additive ? Blend::Additive : Blend::Normal);
        strike(joint, bone.rest, bone.frame);
        joints_.push_back(share(joint));
    }
}

void Skeleton::play(std::string_view clip, Callback onComplete) {
    // Takes the first clip of that name.
    const auto found = std::ranges::find(data_->clips, clip, &SkeletonData::Clip::name);
    if (found == data_->clips.end()) throw Error(path_ + ": no animation " + std::string(clip));
    play(static_cast<int>(found - data_->clips.begin()), std::move(onComplete));
}

void Skeleton::play(int index, Callback onComplete) {
    if (index < 0 || index >= std::ssize(data_->clips))
        throw Error(path_ + ": no animation " + std::to_string(index));
    const auto first = joints_.empty() ? nullptr : joints_.front().lock();
    if (!first || first->parent() != this) build(); // a clone still knows the joints of its original

    const auto& clip = data_->clips[index];
    // The earlier clip ends here without its `onComplete` being called.
    stop();
    // Actions run only from the next frame on, so without this the old pose would stay for one
    // more frame.
    pose(clip, 0);
    if (clip.pace > 0) {
        return run(
            [&clip, onComplete = std::move(onComplete)](Node& figure) {
                return std::make_unique<PacedClip>(static_cast<Skeleton&>(figure), clip, onComplete);
            },
            clipAction);
    }
    // The tween's share of the clip becomes seconds: 0.5 of a clip of 2 seconds poses it at 1.
    const Action pass =
        act::sequence({act::tween(clip.duration, [this, &clip](double t) { pose(clip, t * clip.duration); }),
                       act::call(std::move(onComplete))});
    run(clip.loops ? act::forever(pass) : pass, clipAction);
}

void Skeleton::stop() {
    stopAction(clipAction);
}

void Skeleton::pose(const SkeletonData::Clip& clip, double time, Posing posing) {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const auto joint = joints_[i].lock();
        if (!joint) continue;
        const auto& keys = clip.tracks[i];
        // The first key later than `time`; the keys must be sorted by time. A key exactly at
        // `time` counts as passed, so the division below never has a zero divisor.
        const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key::time);
        const auto take = [&](const Pose& pose, const std::optional<SpriteFrame>& frame) {
            if (posing == Posing::Always || showsApart(*joint, pose, frame)) strike(*joint, pose, frame);
        };
        // Before the first key, or on a track without keys, the bone takes its rest pose.
        if (next == keys.begin()) {
            take(data_->bones[i].rest, data_->bones[i].frame);
        } else if (const auto& last = next[-1]; next == keys.end()) {
            take(last.pose, last.frame);
        } else {
            // With keys at 0.4 and 1, a time of 0.55 gives 0.25. Easing applies to each stretch
            // between two keys, not to the whole clip, and the frame stays that of the earlier key
            // until the next is reached.
            const double t = (time - last.time) / (next->time - last.time);
            take(between(last.pose, next->pose, clip.smooth ? ease::sineInOut(t) : t), last.frame);
        }
    }
}

} // namespace ember
