/*
 * Draws a picture with a centred title and varies both with three flags: enabled, selected and
 * pressed. Changes to the title, its style or the selection go through titleChanged(), and
 * arrangeContent() then rebuilds block_, which the painting, ink and shown-text methods read. The
 * press and the dimming are applied to the brush in paintTree(), so they need no new layout.
 */
#include "engine/widgets/button.h"

#include <typeinfo>

#include "engine/base/utf8.h"
#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {

Button::Button(Stage& stage, const std::string& picture) : NodeKind(stage, picture) {
    setTouchable(true);
}

void Button::setTitle(std::string title) {
    if (std::exchange(title_, title) != title) titleChanged();
}

void Button::setTitleStyle(const TextStyle& style) {
    if (std::exchange(titleStyle_, style) != style) titleChanged();
}

void Button::setDisabledPicture(const std::string& path) {
    disabledPicture_ = stage().assets.texture(path);
}

void Button::setSelected(bool selected) {
    // The title's colour is fixed in block_ when it is laid out, so a change of selection needs a
    // new layout.
    if (std::exchange(selected_, selected) != selected) titleChanged();
}

void Button::setSelectedLook(const std::string& picture, Color titleColor) {
    selectedPicture_ = stage().assets.texture(picture);
    selectedColor_ = titleColor;
}

// The disabled picture wins over the selected one. The static empty pointer lets the method return
// a reference when neither applies.
const Ptr<Texture>& Button::specialPicture() const {
    static const Ptr<Texture> none;
    return !enabled_ && disabledPicture_   ? disabledPicture_
           : selected_ && selectedPicture_ ? selectedPicture_
                                           : none;
}

const std::string& Button::shownPicture() const {
    return specialPicture() ? specialPicture()->name() : picture();
}

void Button::titleChanged() {
    // Without this reset, arrangeContent() would keep the old block as long as the width stayed
    // the same.
    laidOutFor_.reset();
    invalidateLayout();
}

double Button::titleRoom() const {
    constexpr double margins = 20;
    return size().width - margins;
}

void Button::arrangeContent() {
    constexpr double smallest = 0.65;
    Image::arrangeContent();
    // Skips the costly fitting when the room is the one last laid out for; an empty laidOutFor_
    // equals no room.
    if (std::exchange(laidOutFor_, titleRoom()) == titleRoom()) return;
    TextPiece piece{utf8::decode(title_), titleStyle_};
    if (selected_) piece.style.color = selectedColor_;
    // Shrinks the title a point at a time until it fits. From size 30 the limit is 19.5, so 20 is
    // the last size tried, and that block stays even if it is still too wide.
    do {
        block_ = TextBlock(stage().assets.fonts, {piece}, {.align = Align::Center});
    } while (!title_.empty() && block_.size().width > titleRoom() &&
             --piece.style.size >= titleStyle_.size * smallest);
}

Vec2 Button::titleCorner() const {
    constexpr double lift = 2; // the lower lip of the picture is not part of its face
    // The corner is the upper left of the block, with y running up: a box 60 high and a block 20
    // high give 40 + 2 = 42, and the text reaches down to 22.
    return {std::round((size().width - block_.size().width) / 2),
            std::round((size().height + block_.size().height) / 2) + lift};
}

std::optional<ShownText> Button::shownText() const {
    if (title_.empty()) return std::nullopt;
    return ShownText{title_, block_.lineBoxes(titleCorner()), block_.size().width > titleRoom()};
}

void Button::paintTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted) {
    constexpr double dip = 0.95;
    constexpr Color shaded{215, 215, 215};
    constexpr Color dimmed{130, 130, 130};
    Brush look = brush;
    if (pressed_) {
        // The shift keeps the middle still: a button 200 wide moves by 5 and is drawn from 5 to
        // 195.
        const Vec2 shift = size().center() * (1 - dip);
        look = {brush.transform * Transform{dip, 0, 0, dip, shift.x, shift.y}, brush.tint * shaded};
    }
    if (!enabled_ && !disabledPicture_) look.tint = look.tint * dimmed;
    Image::paintTree(painter, look, lifted);
}

void Button::paint(Painter& painter, const Brush& brush) {
    constexpr double disabledOpacity = 0.6;
    if (const auto& special = specialPicture()) {
        paintPicture(painter, *special, Rect(size()), brush);
    } else {
        Image::paint(painter, brush);
    }
    block_.draw(painter, stage().assets.fonts, titleCorner(),
                {brush.transform, brush.tint.faded(enabled_ ? 1 : disabledOpacity)});
}

std::optional<Rect> Button::ownInk() const {
    // A derived class may paint elsewhere, so the bounds are given for an exact Button only.
    if (typeid(*this) != typeid(Button)) return std::nullopt;
    if (title_.empty()) return pictureInk();
    const Vec2 corner = titleCorner();
    const double reach = block_.inkReach();
    const Rect title(corner.x - reach, corner.y - block_.size().height - reach,
                     block_.size().width + 2 * reach, block_.size().height + 2 * reach);
    return title.united(pictureInk());
}

void Button::clicked() {
    if (enabled_) Image::clicked();
}

} // namespace ember
