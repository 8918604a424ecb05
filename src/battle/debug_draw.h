#pragma once

#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "model/colors.h"

/// Outlines and dots for developers. Drawing again with the same tag replaces the earlier drawing.
namespace ember::battle::debug {

void drawRect(int tag, const Rect& rect, Node& parent, Color color = color::green, double lineWidth = 0.5,
              double inset = 0);
void drawNodeRect(int tag, Node& node, Color color = color::green);
/// Around what shows of the sprite's frame.
void drawTextureRect(Sprite& sprite, Color color = color::green);

Node& drawPoint(Vec2 point, Node& parent, double radius = 2, Color color = color::red);
void drawNodeCenter(Node& node, double radius = 2, Color color = color::green);
void drawTextureRectCenter(Sprite& sprite, double radius = 2, Color color = color::red);

/// Marks the outline and both centres anew on every frame.
void followSpriteRect(Sprite& sprite);

void showPosition(const Log& log, const Node& node, const std::string& label);

} // namespace ember::battle::debug
