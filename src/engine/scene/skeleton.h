#pragma once

#include "engine/graphics/skeleton_data.h"
#include "engine/scene/node.h"

namespace ember {

/// A keyframed figure of several pictures, built around the node's position.
class Skeleton : public NodeKind<Skeleton> {
public:
    /// `path` names a ".skeleton.json" file.
    Skeleton(Stage& stage, const std::string& path);

    /// Replaces the clip that plays. `onComplete` runs at the end of every pass. Throws for an unknown clip.
    void play(std::string_view clip, Callback onComplete = {});
    void play(int index, Callback onComplete = {});
    void stop();

protected:
    /// Its joints paint; the figure itself does not.
    std::optional<Rect> ownInk() const override { return Rect(); }

private:
    class PacedClip;
    /// A paced clip leaves a joint as it is until the new pose shows: what drifts by less than a point a beat
    /// is drawn again only every few beats, where the clip's times say it has come that far.
    enum class Posing { Always, WhenItShows };
    void build();
    void pose(const SkeletonData::Clip& clip, double time, Posing posing = Posing::Always);

    std::string path_;
    Ptr<const SkeletonData> data_;
    std::vector<Weak<Node>> joints_;
};

} // namespace ember
