#include "engine/scene/stage.h"

#include "engine/base/areas.h"

namespace ember {
namespace {

void sortLifted(std::vector<Node*>& lifted) {
    std::ranges::stable_sort(lifted, {}, &Node::globalOrder);
}

/// What a lifted node keeps of its ancestors: their tint and fading, and the part of the window to which they
/// clip it, so that a lifted row of a list still shows only inside the list.
struct Ancestry {
    Color tint = color::white;
    Rect clip;
};

Ancestry ancestryOf(const Node& node, Rect window) {
    Ancestry ancestry{color::white, window};
    for (const Node* above = node.parent(); above; above = above->parent()) {
        ancestry.tint = above->tint().faded(above->opacity()) * ancestry.tint;
        if (above->clips()) ancestry.clip = ancestry.clip.intersection(above->worldBox());
    }
    return ancestry;
}

void collect(Node& node, const Transform& outer, Rect clip, std::vector<ShownNode>& shown,
             std::vector<Node*>& lifted) {
    const Transform toWindow = outer * node.toParent();
    if (node.clips()) clip = clip.intersection(toWindow.bounds(Rect(node.size())));
    bool listed = false;
    for (const auto& child : node.children()) {
        if (child->zOrder() >= 0 && !std::exchange(listed, true)) shown.push_back({node, toWindow, clip});
        if (!child->isVisible()) continue;
        if (child->globalOrder() > 0) {
            lifted.push_back(child.get());
        } else {
            collect(*child, toWindow, clip, shown, lifted);
        }
    }
    if (!listed) shown.push_back({node, toWindow, clip});
}

} // namespace

Stage::Stage(Assets& loaded, Dispatcher& calls, Size windowSize)
    : assets(loaded),
      dispatcher(calls),
      timers(calls),
      window_(std::make_shared<Node>(*this)),
      sceneArea_(windowSize) {
    window_->setSize(windowSize);
    pushScene();
}

Node& Stage::pushScene() {
    if (!scenes_.empty()) scene().detach();
    Node& fresh = window_->add();
    fresh.setPosition({sceneArea_.x, sceneArea_.y});
    fresh.setSize(sceneArea_.size());
    fresh.setClips(true);
    scenes_.push_back(share(fresh));
    sceneChanged();
    return fresh;
}

void Stage::popScene() {
    if (scenes_.size() < 2) return;
    const auto ended = scenes_.back();
    scenes_.pop_back();
    window_->attach(scenes_.back());
    sceneChanged(); // first, so that what moves over to the other scene keeps its actions
    ended->removeFromParent();
}

Node& Stage::replaceScenes() {
    window_->removeAllChildren();
    scenes_.clear();
    return pushScene();
}

void Stage::advance(double realSeconds) {
    ++frame_;
    const double seconds = realSeconds * timeScale_;
    time_ += seconds;
    timers.advance(seconds);
    // By index: an action may start others, which wait for the next frame. A node off the scene leaves the
    // list until it is back, so that what waits off the scene, as cached pictures with looping actions do,
    // costs the frames nothing.
    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        const auto node = animated_[i].lock();
        if (!node) continue;
        const bool onScene = node->isOnScene();
        if (onScene) node->stepActions(seconds);
        node->animated_ = onScene && node->hasActions();
        if (!node->animated_) animated_[i].reset();
    }
    std::erase_if(animated_, [](const Weak<Node>& node) { return node.expired(); });
    timers.fire();
    dispatcher.settle();
}

double Stage::restsFor(bool watches) const {
    double rest = timers.restsFor();
    for (const auto& each : animated_) {
        const auto node = each.lock();
        if (node && node->isOnScene()) rest = std::min(rest, node->restsFor(watches && node->isShown()));
        if (rest <= 0) return 0;
    }
    return std::max(0.0, rest / timeScale_);
}

void Stage::requestDrawing(const Rect& area) {
    if (!wholeStale_) addApart(stale_, area);
}

std::optional<std::vector<Rect>> Stage::staleAreas() {
    window_->arrange();
    for (const auto& each : std::exchange(moving_, {})) {
        const auto node = each.lock();
        if (!node || !node->isShown()) continue;
        const auto parts = node->inkPartsInWindow();
        if (!parts) return std::nullopt;
        for (const Rect& part : *parts) requestDrawing(part);
    }
    if (wholeStale_) return std::nullopt;
    return stale_;
}

void Stage::draw(Painter& painter, const Transform& toPixels) {
    window_->arrange();
    ++framesDrawn_;
    wholeStale_ = false;
    stale_.clear();
    moving_.clear();
    // Until no stretched picture crosses the edge of an area. A whole frame has no edge to cross, and takes
    // one probe, for what its opaque layers cover. The last probe notes every step for the drawing.
    constexpr int mostProbes = 4;
    for (int probe = 0; probe < mostProbes; ++probe) {
        painter.beginProbe();
        steps_.clear();
        noting_ = true;
        walk(painter, toPixels);
        noting_ = false;
        if (!painter.endProbe()) break;
    }
    painter.beginDrawing();
    replay(painter, toPixels);
    steps_.clear(); // it names nodes that may not outlive the frame
}

void Stage::walk(Painter& painter, const Transform& toPixels) {
    std::vector<Node*> lifted;
    window_->draw(painter, {toPixels}, lifted);
    drawLifted(painter, toPixels, lifted);
}

void Stage::drawLifted(Painter& painter, const Transform& toPixels, std::vector<Node*>& lifted) {
    if (lifted.empty()) return;
    sortLifted(lifted);
    const Rect outerClip = painter.clip();
    for (std::size_t i = 0; i < lifted.size(); ++i) {
        const Ancestry ancestry = ancestryOf(*lifted[i], Rect(windowSize()));
        const Rect clip = outerClip.intersection(toPixels.bounds(ancestry.clip));
        if (clip.width < 1 || clip.height < 1) continue;
        painter.setClip(clip);
        lifted[i]->draw(painter, {toPixels * lifted[i]->parent()->toWindow(), ancestry.tint}, lifted);
    }
    painter.setClip(outerClip);
}

void Stage::noteStep(Node& node, Painter& painter, const Brush& brush) {
    // A whole frame's probe looks only for what covers, and a kind that cannot cover need not paint for it;
    // its calls are then drawn wherever the calls around them are.
    const bool skipped = painter.isWhole() && !node.mayCover();
    steps_.push_back(
        {&node, brush, painter.clip(), skipped ? PaintStep::Kind::Unprobed : PaintStep::Kind::Paint});
    if (!skipped) node.paint(painter, brush);
}

void Stage::replay(Painter& painter, const Transform& toPixels) {
    const Rect outerClip = painter.clip();
    // A tree drawn its own way may lift nodes that the probe did not meet; they are drawn after the steps.
    std::vector<Node*> lifted;
    for (const PaintStep& step : steps_) {
        painter.setClip(step.clip);
        switch (step.kind) {
        case PaintStep::Kind::Paint: step.node->paint(painter, step.brush); break;
        case PaintStep::Kind::Tree: step.node->paintTree(painter, step.brush, lifted); break;
        case PaintStep::Kind::Unprobed:
            painter.countCalls(false);
            step.node->paint(painter, step.brush);
            painter.countCalls(true);
            break;
        }
    }
    painter.setClip(outerClip);
    drawLifted(painter, toPixels, lifted);
}

std::vector<ShownNode> Stage::shownNodes() {
    window_->arrange();
    const Rect everywhere(windowSize());
    std::vector<ShownNode> shown;
    std::vector<Node*> lifted;
    collect(*window_, {}, everywhere, shown, lifted);
    sortLifted(lifted);
    for (std::size_t i = 0; i < lifted.size(); ++i)
        collect(*lifted[i], lifted[i]->parent()->toWindow(), ancestryOf(*lifted[i], everywhere).clip, shown,
                lifted);
    return shown;
}

} // namespace ember
