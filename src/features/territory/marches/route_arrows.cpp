#include "features/territory/marches/route_arrows.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/texture.h"
#include "engine/scene/stage.h"
#include "model/marches.h"

namespace ember {
namespace {

constexpr double degrees = 180 / std::numbers::pi;

} // namespace

RouteArrows::RouteArrows(Stage& stage, std::shared_ptr<Texture> arrow, Vec2 span)
    : NodeKind(stage),
      arrow_(std::move(arrow)),
      span_(span),
      length_(std::hypot(span.x, span.y)),
      count_(ember::arrowCount(length_)),
      turn_(90 - std::atan2(span.y, span.x) * degrees) {}

Ptr<RouteArrows> RouteArrows::make(Stage& stage, std::shared_ptr<Texture> arrow, Vec2 span) {
    auto arrows = std::make_shared<RouteArrows>(stage, std::move(arrow), span);
    // A route to its own cell has nowhere to flow: its one arrow stands still.
    if (arrows->length_ > 0)
        arrows->run(
            act::forever(act::tween(arrows->length_ / pointsPerSecond, [raw = arrows.get()](double done) {
                raw->setTravelled(done * raw->length_);
            })));
    return arrows;
}

Vec2 RouteArrows::arrowAt(int index) const {
    if (length_ <= 0) return {};
    // Both parts lie within the length: taking it off the sum, to the end included, gives the remainder
    // exactly, without a division.
    double along = length_ * (index + 1) / count_ + travelled_;
    if (along >= length_) along -= length_;
    if (along >= length_) along -= length_;
    return {span_.x * along / length_, span_.y * along / length_};
}

void RouteArrows::paint(Painter& painter, const Brush& brush) {
    if (!arrow_) return;
    const Size picture = arrow_->size();
    const Rect source(picture);
    const Rect target{-picture.width / 2, -picture.height / 2, picture.width, picture.height};
    const double radians = -turn_ / degrees;
    const Transform turned{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
    const Transform toWindow = this->toWindow();
    const Rect window = Rect(stage().windowSize());
    const double margin = std::max(picture.width, picture.height);
    const Rect seen{window.x - margin, window.y - margin, window.width + 2 * margin,
                    window.height + 2 * margin};
    for (int index = 0; index < count_; ++index) {
        const Vec2 at = arrowAt(index);
        if (!seen.contains(toWindow.apply(at))) continue;
        const Transform placed = Transform{1, 0, 0, 1, at.x, at.y} * turned;
        painter.drawTexture(*arrow_, source, target, {brush.transform * placed, brush.tint});
    }
}

std::optional<Rect> RouteArrows::ownInk() const {
    const double margin = arrow_ ? std::max(arrow_->size().width, arrow_->size().height) : 0;
    const double left = std::min(0.0, span_.x) - margin, bottom = std::min(0.0, span_.y) - margin;
    return Rect{left, bottom, std::abs(span_.x) + 2 * margin, std::abs(span_.y) + 2 * margin};
}

} // namespace ember
