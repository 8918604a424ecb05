/*
 * Places one picture in a node and paints it. The node takes the frame's source size, and target()
 * puts the frame's rect inside it. Painting and both ink answers start from that place, so a
 * change to the placing or mirroring has to hold in all three.
 */
#include "engine/scene/sprite.h"

#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {

Sprite::Sprite(Stage& stage) : NodeKind(stage) {
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(Stage& stage, const SpriteFrame& frame) : Sprite(stage) {
    setFrame(frame);
}

Sprite::Sprite(Stage& stage, const std::string& picture) : Sprite(stage) {
    if (const auto texture = stage.assets.texture(picture))
        setFrame({texture, Rect(texture->size()), {}, texture->size()});
}

void Sprite::setFrame(const SpriteFrame& frame) {
    change(frame_, frame);
    setSize(frame.sourceSize);
}

Rect Sprite::target() const {
    // The offset runs from middle to middle: in a node of 100 by 80, a rect of 60 by 40 with
    // offset (5, 0) starts at (25, 20).
    const Vec2 corner = size().center() + frame_.offset - frame_.rect.size().center();
    return {corner.x, corner.y, frame_.rect.width, frame_.rect.height};
}

void Sprite::paint(Painter& painter, const Brush& brush) {
    if (!frame_.texture) return;
    const Brush facing =
        flipped_ ? Brush{brush.transform * Transform{-1, 0, 0, 1, size().width}, brush.tint} : brush;
    painter.drawTexture(*frame_.texture, frame_.rect, target(), facing, blend_);
}

std::optional<Rect> Sprite::ownInk() const {
    if (!frame_.texture) return Rect();
    const Rect picture = target();
    // Both facings count whatever flipped_ says, so flipping leaves this box as it is.
    const Rect mirrored{size().width - picture.right(), picture.y, picture.width, picture.height};
    return Rect(size()).united(picture).united(mirrored);
}

std::vector<Rect> Sprite::ownInkParts() const {
    if (!frame_.texture) return {};
    const auto parts = frame_.texture->inkWithin(frame_.rect);
    if (!parts) return Node::ownInkParts();
    // From the picture's pixels, down from its upper left, to the node's points, up from its lower left.
    const Rect picture = target();
    std::vector<Rect> inNode;
    for (const Rect& each : *parts) {
        // With a frame rect at y 10 and a target top of 60, ink from 15 to 23 lands between 47 and
        // 55.
        const Rect placed{picture.x + each.x - frame_.rect.x, picture.top() - (each.top() - frame_.rect.y),
                          each.width, each.height};
        inNode.push_back(flipped_ ? Rect(size().width - placed.right(), placed.y, placed.width, placed.height)
                                  : placed);
    }
    return inNode;
}

} // namespace ember
