#pragma once

#include "engine/scene/node.h"

namespace ember {

class Texture;

/// The arrows of one march route as a single node: they flow from its origin to `span` at 20 points a
/// second, one every 20 points or more, and only those within the window are drawn.
class RouteArrows final : public NodeKind<RouteArrows> {
public:
    static constexpr double pointsPerSecond = 20;

    RouteArrows(Stage& stage, std::shared_ptr<Texture> arrow, Vec2 span);
    /// A route whose arrows flow from now on.
    static Ptr<RouteArrows> make(Stage& stage, std::shared_ptr<Texture> arrow, Vec2 span);

    int arrowCount() const { return count_; }
    const std::shared_ptr<Texture>& arrow() const { return arrow_; }
    Vec2 span() const { return span_; }
    /// Where arrow `index` stands now, along the route from the origin.
    Vec2 arrowAt(int index) const;

protected:
    void paint(Painter& painter, const Brush& brush) override;
    /// Its arrows are turned, and blend.
    bool mayCover() const override { return false; }
    std::optional<Rect> ownInk() const override;

private:
    void setTravelled(double points) { change(travelled_, points); }

    std::shared_ptr<Texture> arrow_;
    Vec2 span_;
    double length_ = 0;
    int count_ = 1;
    /// The clockwise turn of the picture, which points up, onto the route.
    double turn_ = 0;
    /// How far the first arrow has come since it started, below the length.
    double travelled_ = 0;
};

} // namespace ember
