#pragma once

#include "engine/scene/node.h"

namespace ember {

/// One picture or sheet frame at its own size, anchored at its middle.
class Sprite : public NodeKind<Sprite> {
public:
    explicit Sprite(Stage& stage);
    Sprite(Stage& stage, const SpriteFrame& frame);
    Sprite(Stage& stage, const std::string& picture);

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(const SpriteFrame& frame);
    void setBlend(Blend blend) { change(blend_, blend); }
    bool isFlipped() const { return flipped_; }
    /// Mirrors the picture from left to right, but not the children.
    void setFlipped(bool flipped) { change(flipped_, flipped); }

protected:
    void paint(Painter& painter, const Brush& brush) override;
    std::optional<Rect> ownInk() const override;
    /// Only where its picture is not clear, once the picture has been decoded.
    std::vector<Rect> ownInkParts() const override;

private:
    /// Where the frame's picture goes, unmirrored.
    Rect target() const;

    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool flipped_ = false;
};

} // namespace ember
