#pragma once

#include "engine/scene/node.h"

namespace ember {

/// A straight stroke between two points of its own space.
class Line : public NodeKind<Line> {
public:
    Line(Stage& stage, Vec2 from, Vec2 to, double thickness, Color color)
        : NodeKind(stage), from_(from), to_(to), thickness_(thickness), color_(color) {}

protected:
    void paint(Painter& painter, const Brush& brush) override {
        painter.drawLine(from_, to_, thickness_, color_, brush);
    }
    bool mayCover() const override { return false; }

private:
    Vec2 from_;
    Vec2 to_;
    double thickness_;
    Color color_;
};

} // namespace ember
