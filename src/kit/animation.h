#pragma once

#include "engine/scene/sprite.h"

namespace ember {

class Assets;

/// A run of numbered frames of a sheet.
struct FrameAnimation {
    /// The ".plist" file.
    std::string sheet;
    /// "new_%02d.png": filled with 1, 2, 3 ... for as long as the sheet has such a frame.
    std::string pattern;
    double fps = 12;
    /// 0 is for ever.
    int repeat = 0;
};

/// Throws when the sheet has not even the first of them.
std::vector<SpriteFrame> loadFrames(Assets& assets, const FrameAnimation& animation);
/// The action that plays it on a sprite, and with `removeSelf` takes the sprite away after the last pass.
Action createAnimate(Assets& assets, const FrameAnimation& animation, bool removeSelf = false);

/// Adds a sprite that plays it at the middle of `parent`, and goes when it has ended.
Sprite& addAnimation(Node& parent, const FrameAnimation& animation, Blend blend = Blend::Additive);

/// The "new" badge that guides put on a widget. A widget carries one at most.
namespace badge {

constexpr int tag = 7777;

/// Without a position it stands near the upper right corner.
void show(Node& widget, std::optional<Vec2> position = {});
inline void remove(Node& widget) {
    widget.removeChildByTag(tag);
}
inline bool isOn(const Node& widget) {
    return widget.childByTag(tag) != nullptr;
}
/// Adds the badge's sparkle to a mark that a layout already has.
void addSparkle(Node& mark);

} // namespace badge
} // namespace ember
