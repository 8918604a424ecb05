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
    const Rect mirrored{size().width - picture.right(), picture.y, picture.width, picture.height};
    return Rect(size()).united(picture).united(mirrored);
}

} // namespace ember
