/*
 * Gives a box its colour and picture, and turns the slice, fit and bleed settings into the
 * rectangles that are drawn. setPicture() loads the texture and sizes a free panel to it, and
 * paint() hands it to paintPicture(), which subclasses use for other pictures too.
 */
#include "engine/widgets/panel.h"

#include <typeinfo>

#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {

void Panel::setFlow(const Flow& flow) {
    flow_ = flow;
    invalidateLayout();
}

void Panel::setPicture(const std::string& path, std::optional<Rect> part) {
    if (path == picture_ && part == part_) return;
    texture_ = path.empty() ? nullptr : stage().assets.texture(path);
    // The canvas holds the old picture stretched, so it must not outlive the change.
    stretched_.forget();
    picture_ = path;
    part_ = part;
    // Only a free panel takes its size from the picture; the others hug their children.
    if (flow_.kind == Flow::Kind::Free) hug(pictureSize());
    invalidateLayout();
}

Size Panel::pictureSize() const {
    if (!texture_) return {};
    const Size whole = part_ ? part_->size() : texture_->size();
    // A picture 120 wide with a bleed of 10 gives a box of 100, which paintPicture() widens to 120
    // again.
    return {whole.width - 2 * bleed_, whole.height - 2 * bleed_};
}

void Panel::paint(Painter& painter, const Brush& brush) {
    painter.fill(Rect(size()), background_, brush);
    if (texture_) paintPicture(painter, *texture_, Rect(size()), brush);
}

std::optional<Rect> Panel::ownInk() const {
    if (typeid(*this) != typeid(Panel) && typeid(*this) != typeid(Image)) return std::nullopt;
    return pictureInk();
}

Rect Panel::pictureInk() const {
    return {-bleed_, -bleed_, size().width + 2 * bleed_, size().height + 2 * bleed_};
}

void Panel::paintPicture(Painter& painter, Texture& texture, const Rect& box, const Brush& brush) const {
    const auto resized = [](const Rect& r, double width, double height) {
        return Rect(r.center().x - width / 2, r.center().y - height / 2, width, height);
    };
    Rect source = part_.value_or(Rect(texture.size()));
    Rect target = resized(box, box.width + 2 * bleed_, box.height + 2 * bleed_);
    if (source.empty() || box.empty()) return;
    // Only the panel's own picture keeps a canvas: others, as a bar's fill, change their stretch often.
    if (slice_)
        return painter.drawSliced(texture, source, *slice_, target, brush,
                                  &texture == texture_.get() ? &stretched_ : nullptr);

    // For a source of 100 by 50 and a target of 200 by 200 the scales are 2 and 4. Contain narrows
    // the target to 200 by 100; Cover crops the source to its middle 50 by 50.
    const auto [smaller, larger] = std::minmax({target.width / source.width, target.height / source.height});
    if (fit_ == Fit::Contain) target = resized(target, source.width * smaller, source.height * smaller);
    if (fit_ == Fit::Cover) source = resized(source, target.width / larger, target.height / larger);
    painter.drawTexture(texture, source, target, brush);
}

Image::Image(Stage& stage, const std::string& path) : NodeKind(stage) {
    setAnchor({0.5, 0.5});
    setPlacement({{Extent::Content}, {Extent::Content}});
    setPicture(path);
}

} // namespace ember
