/*
 * Draws outlines and centre points over nodes as an aid for debugging. A drawing is a child of the
 * node that it describes, so it moves along with it, and is found again by its tag, so that a new
 * one replaces the old. followSpriteRect uses this to redraw all three marks of a sprite again and
 * again while it is animated.
 */
#include "battle/debug_draw.h"

#include <fmt/format.h>

#include "core/scheduler.h"
#include "engine/scene/line.h"

namespace ember::battle::debug {
namespace {

constexpr int drawingZOrder = 100;
// The tags differ so that the three drawings can stand on one sprite without removing each other.
constexpr int textureRectTag = 17223, textureCenterTag = 17224, nodeCenterTag = 17225;

// Removing the old drawing first keeps repeated calls from piling up nodes. The tag must not
// belong to another child of the parent, which would be removed instead.
Node& freshDrawing(Node& parent, int tag) {
    parent.removeChildByTag(tag);
    Node& drawing = parent.add();
    drawing.setTag(tag);
    drawing.setZOrder(drawingZOrder);
    return drawing;
}

// The frame's offset shifts the picture from the sprite's middle, and flipping mirrors it sideways
// only. For a size of 100 by 80 and an offset of (10, 5), the centre is (60, 45), or (40, 45) when
// flipped.
Vec2 visibleCenter(const Sprite& sprite) {
    const Vec2 offset = sprite.frame().offset;
    return sprite.size().center() + Vec2(sprite.isFlipped() ? -offset.x : offset.x, offset.y);
}

} // namespace

void drawRect(int tag, const Rect& rect, Node& parent, Color color, double lineWidth, double inset) {
    Node& drawing = freshDrawing(parent, tag);
    // The inset is taken off at both ends: a width of 100 with an inset of 0.5 leaves 99.
    const Size size(rect.width - 2 * inset, rect.height - 2 * inset);
    drawing.setPosition({rect.x + inset, rect.y + inset});
    drawing.setSize(size);
    const Vec2 corners[] = {{0, 0}, {0, size.height}, {size.width, size.height}, {size.width, 0}};
    // The width is to either side of the line.
    for (int i = 0; i < 4; ++i) drawing.add<Line>(corners[i], corners[(i + 1) % 4], 2 * lineWidth, color);
}

void drawNodeRect(int tag, Node& node, Color color) {
    drawRect(tag, Rect(node.size()), node, color);
}

void drawTextureRect(Sprite& sprite, Color color) {
    const Size size = sprite.frame().rect.size();
    const Vec2 corner = visibleCenter(sprite) - size.center();
    drawRect(textureRectTag, {corner.x, corner.y, size.width, size.height}, sprite, color);
}

Node& drawPoint(Vec2 point, Node& parent, double radius, Color color) {
    // A line as thick as it is long makes a square: radius 5 covers 10 by 10 around the point.
    return parent.add<Line>(point - Vec2(radius, 0), point + Vec2(radius, 0), 2 * radius, color);
}

void drawNodeCenter(Node& node, double radius, Color color) {
    drawPoint(node.size().center(), freshDrawing(node, nodeCenterTag), radius, color);
}

void drawTextureRectCenter(Sprite& sprite, double radius, Color color) {
    drawPoint(visibleCenter(sprite), freshDrawing(sprite, textureCenterTag), radius, color);
}

void followSpriteRect(Sprite& sprite) {
    // The lambda keeps a reference to the sprite. The node that carries the timer is the sprite's
    // own child, which ties the one to the life of the other.
    constexpr double radius = 5;
    // On a node of its own, as every animation stops the sprite's actions.
    scheduleNode(sprite.add(), 0, [&sprite] {
        drawTextureRect(sprite);
        drawNodeCenter(sprite, radius);
        drawTextureRectCenter(sprite, radius);
    });
}

void showPosition(const Log& log, const Node& node, const std::string& label) {
    const Vec2 own = node.position();
    // A position is relative to the parent, so the parent converts it. Without one, the node's own
    // position serves as the world position.
    const Vec2 world = node.parent() ? node.parent()->toWorld(own) : own;
    log(fmt::format("{} pos: x={:.0f}, y={:.0f}", label, own.x, own.y));
    log(fmt::format("{}world pos: x={:.0f}, y={:.0f}", label, world.x, world.y));
}

} // namespace ember::battle::debug
