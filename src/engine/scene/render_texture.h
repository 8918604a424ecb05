#pragma once

#include "engine/scene/node.h"

namespace ember {

/// Draws its children into one picture of its size, and then that picture with its own tint and opacity, so
/// that translucent things do not darken where they overlap.
class RenderTexture : public NodeKind<RenderTexture> {
public:
    RenderTexture(Stage& stage, Size size) : NodeKind(stage) { setSize(size); }
    RenderTexture(const RenderTexture& original) : NodeKind(original) {}

protected:
    void paintTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted) override {
        painter.drawLayer(layer_, Rect(size()), brush,
                          [&](const Brush& inside) { Node::paintTree(painter, inside, lifted); });
    }

private:
    TextureHandle layer_;
};

} // namespace ember
