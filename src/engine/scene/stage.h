#pragma once

#include "engine/scene/node.h"
#include "engine/scene/timer_queue.h"

#include <optional>

namespace ember {

class Assets;

/// A node that is shown, with what its ancestors make of it.
struct ShownNode {
    Node& node;
    Transform toWindow;
    /// The part of the window that it may draw in.
    Rect clip;
};

/// The stack of scenes, and the game time that moves them.
class Stage {
public:
    Stage(Assets& loaded, Dispatcher& calls, Size windowSize);

    Size windowSize() const { return window_->size(); }
    /// The part of the window that every scene covers.
    const Rect& sceneArea() const { return sceneArea_; }
    void setSceneArea(const Rect& area) { sceneArea_ = area; }

    /// The running scene.
    Node& scene() const { return *scenes_.back(); }
    /// Pauses the running scene and runs an empty one over it.
    Node& pushScene();
    /// Goes back to the scene beneath, if there is one.
    void popScene();
    /// Ends all scenes and runs an empty one.
    Node& replaceScenes();
    /// Holds the running scene; a child at a z-order below 0 shows behind every scene.
    Node& window() const { return *window_; }
    bool isRoot(const Node& node) const { return &node == window_.get(); }

    /// Runs one frame of actions and timers.
    void advance(double realSeconds);
    std::uint64_t frame() const { return frame_; }
    /// Game seconds since the stage began.
    double time() const { return time_; }
    double timeScale() const { return timeScale_; }
    /// How much faster than real time every timer and action runs.
    void setTimeScale(double scale) { timeScale_ = scale; }
    /// Real seconds until anything has to move. When nobody `watches`, only callbacks count.
    double restsFor(bool watches) const;

    bool needsDrawing() const { return wholeStale_ || !stale_.empty(); }
    /// The whole window is to be drawn again.
    void requestDrawing() { wholeStale_ = true; }
    /// Only this part of the window, in its points, is to be drawn again.
    void requestDrawing(const Rect& area);
    /// Where the next frame has to draw, in the window's points; null for all of it.
    std::optional<std::vector<Rect>> staleAreas();
    /// Where the painter draws: first its probes, then the frame.
    void draw(Painter& painter, const Transform& toPixels);
    /// Everything visible, in drawing order, with its layout up to date.
    std::vector<ShownNode> shownNodes();

    Assets& assets;
    Dispatcher& dispatcher;
    TimerQueue timers;
    /// The edit box that takes the keyboard.
    Weak<Node> focus;
    /// The running scene has changed.
    Signal<> sceneChanged;

private:
    friend class Node;
    /// One node's `paint` in a frame, as the probe met it, or the tree of a kind that draws its children its
    /// own way, so that the drawing replays the frame without walking the scene again.
    struct PaintStep {
        Node* node;
        Brush brush;
        Rect clip;
        enum class Kind { Paint, Tree, Unprobed } kind;
    };
    /// Walks the scene, with the nodes lifted over it, painting or noting each step.
    void walk(Painter& painter, const Transform& toPixels);
    /// Draws the lifted nodes, and those that they lift in turn.
    void drawLifted(Painter& painter, const Transform& toPixels, std::vector<Node*>& lifted);
    void replay(Painter& painter, const Transform& toPixels);
    /// In a probe: notes a node's own painting, and has it paint unless a whole frame's probe can skip it.
    void noteStep(Node& node, Painter& painter, const Brush& brush);
    void animate(const Ptr<Node>& node) { animated_.push_back(node); }
    /// The node's present area becomes stale too, once it has been drawn where it is now.
    void watchMoving(const Ptr<Node>& node) { moving_.push_back(node); }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    Ptr<Node> window_;
    Rect sceneArea_;
    std::vector<Ptr<Node>> scenes_;
    std::vector<Weak<Node>> animated_;
    std::vector<Weak<Node>> moving_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    std::uint64_t framesDrawn_ = 0;
    double timeScale_ = 1;
    bool wholeStale_ = true;
    /// Apart from each other.
    std::vector<Rect> stale_;
    /// While a probe walks the scene, it notes the steps here, kept from frame to frame for their room.
    bool noting_ = false;
    std::vector<PaintStep> steps_;
    /// How often a tree was walked by `Node::paintTree` itself while noting.
    std::uint64_t treesWalked_ = 0;
};

} // namespace ember
