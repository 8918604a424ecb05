/*
 * Draws the pieces of the cell menus and fits a finished menu into the screen. The add functions
 * hang pictures, buttons and labels below a given node, and the caller attaches what a click does.
 * keepOnScreen measures a menu through widen, which walks the node tree and gathers one box around
 * the buttons and what they hold.
 */
#include "features/territory/menus/menu_frame.h"

#include <algorithm>
#include <optional>

#include "engine/widgets/label.h"

namespace ember::territory {
namespace {

constexpr Color captionColor{197, 165, 118}, coordinateColor{239, 232, 166};

Label& addLabel(Node& parent, const std::string& text, double size, Color color, Vec2 at) {
    auto& label = parent.add<Label>(text, TextStyle{.size = size, .color = color, .outline = 2});
    label.setAnchor({0.5, 0.5});
    label.setPosition(at);
    return label;
}

/// Widens `box` over the buttons below the node and all that they hold; `origin` is where the node's lower
/// left corner lies in the menu's points, `scale` what the menu's points are to the node's.
void widen(const Node& node, Vec2 origin, Vec2 scale, std::optional<Rect>& box, bool inButton) {
    // Holds for everything below a button, so that a caption plate reaching beyond its button is
    // measured too. Nodes outside of buttons are walked through but not measured.
    inButton = inButton || dynamic_cast<const Button*>(&node) != nullptr;
    if (inButton) {
        const Size size = node.size();
        const Rect own{origin.x, origin.y, size.width * scale.x, size.height * scale.y};
        // The first rectangle found starts the box. Starting from an empty one at 0, 0 would pull
        // that corner in.
        if (!box) box = own;
        const double left = std::min(box->x, own.x), bottom = std::min(box->y, own.y);
        const double right = std::max(box->x + box->width, own.x + own.width);
        const double top = std::max(box->y + box->height, own.y + own.height);
        box = Rect{left, bottom, right - left, top - bottom};
    }
    for (const auto& child : node.children()) {
        // A hidden child leaves out all that it holds as well.
        if (!child->isVisible()) continue;
        const Vec2 childScale{scale.x * child->scale().x, scale.y * child->scale().y};
        // The lower left corner lies the anchor's share of the scaled size away from the position.
        // A child at x 100, 60 wide, with anchor 0.5 and scale 0.5, begins at 85.
        const Vec2 corner =
            child->position() - Vec2(child->anchor().x * child->size().width * child->scale().x,
                                     child->anchor().y * child->size().height * child->scale().y);
        widen(*child, origin + Vec2(corner.x * scale.x, corner.y * scale.y), childScale, box, inButton);
    }
}

/// Room left between a menu and the edge of the screen.
constexpr double edgeRoom = 4;

} // namespace

Image& addFrame(Node& parent, std::string_view picture, Vec2 at) {
    auto& frame = parent.add<Image>(std::string(picture));
    frame.setAnchor({0.5, 0.5});
    frame.setPosition(at);
    return frame;
}

MenuButtonNodes addMenuButton(Node& frame, const MenuButton& shown, const std::string& caption) {
    auto& button = frame.add<Button>(std::string(shown.picture));
    button.setAnchor({0.5, 0.5});
    const Size room = frame.size();
    // The place is a share of the frame: 0.75 in a frame 400 wide gives 300.
    button.setPosition({room.width * shown.at.x, room.height * shown.at.y});
    auto& plate = button.add<Image>("res/ui/button2/btn_83_1.png");
    plate.setAnchor({0.5, 0.5});
    // Centred on the button's lower edge, so half of the plate hangs below it.
    plate.setPosition({button.size().width / 2, 0});
    addLabel(plate, caption, 18, captionColor, {plate.size().width / 2, plate.size().height / 2});
    return {button, plate};
}

Button& addBarButton(Node& bar, std::string_view picture, const std::string& title, Vec2 at, double scale) {
    auto& button = bar.add<Button>(std::string(picture));
    button.setAnchor({0.5, 0.5});
    button.setPosition(at);
    button.setScale(scale);
    button.setTitleStyle({.size = 28, .color = color::white, .outline = 2});
    button.setTitle(title);
    return button;
}

void addCoordinates(Image& frame, CellPos shown, double lower) {
    auto& plate = frame.add<Image>("res/ui/images2/img_264.png");
    plate.setAnchor({0.5, 0.5});
    // Negative, as the frame's origin is its lower left corner and the plate belongs below it.
    plate.setPosition({frame.size().width / 2, -lower});
    const std::string text = "X:" + std::to_string(shown.x) + "   Y:" + std::to_string(shown.y);
    addLabel(plate, text, 22, coordinateColor, {plate.size().width / 2, plate.size().height / 2});
}

void addStock(Image& frame, int fieldType, double amount) {
    auto& plate = frame.add<Image>("res/ui/images2/img_253.png");
    plate.setAnchor({0.5, 0.5});
    plate.setPosition({frame.size().width / 2, 35});
    // Food, wood and iron have the icons 09, 10 and 11.
    const int number = 8 + fieldType;
    // A single digit takes a leading 0: field type 1 gives icon_09, type 2 gives icon_10.
    auto& shownIcon = plate.add<Image>("res/ui/icon/icon_" + std::string(number < 10 ? "0" : "") +
                                       std::to_string(number) + ".png");
    shownIcon.setAnchor({0.5, 0.5});
    // The plate's height serves as the width too, which keeps the icon in a square at the left
    // end; the label starts just past that square.
    shownIcon.setPosition({plate.size().height / 2 + 4, plate.size().height / 2});
    auto& label =
        plate.add<Label>(Value(amount).text(), TextStyle{.size = 25, .color = color::white, .outline = 2});
    label.setAnchor({0, 0.5});
    label.setPosition({plate.size().height + 8, plate.size().height / 2});
}

void keepOnScreen(Node& menu, Rect area) {
    const Vec2 corner =
        menu.position() - Vec2(menu.anchor().x * menu.size().width, menu.anchor().y * menu.size().height);
    std::optional<Rect> found;
    // Measured at scale 1 whatever the menu's present scale, so the result also holds while popIn
    // has it at 0.
    widen(menu, corner, {1, 1}, found, false);
    if (!found) return;
    const Rect box = *found;
    // Gives the shift along one axis. In a room of 640, a box from 600 to 680 moves by -44 and one
    // starting at -10 by 14. A box 700 long from -20 exceeds the room and moves by -10, which
    // centres it.
    const auto inward = [](double low, double length, double room) {
        if (length + 2 * edgeRoom >= room) return room / 2 - (low + length / 2);
        if (low < edgeRoom) return edgeRoom - low;
        if (low + length > room - edgeRoom) return room - edgeRoom - (low + length);
        return 0.0;
    };
    menu.setPosition(menu.position() +
                     Vec2(inward(box.x, box.width, area.width), inward(box.y, box.height, area.height)));
}

void popIn(Node& menu) {
    // Grows from nothing to full size, shrinks to 0.8 and returns, in 0.35 seconds. It must end at
    // 1, the scale that keepOnScreen reckons with.
    menu.setScale(0);
    menu.run(act::sequence({act::scaleTo(0.15, 1, ease::sineIn), act::scaleTo(0.1, 0.8, ease::sineOut),
                            act::scaleTo(0.1, 1, ease::sineIn)}));
}

} // namespace ember::territory
