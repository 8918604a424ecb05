/*
 * Plays short feedback: toasts for changed attributes and combat power, and nodes that rise, turn
 * or grow and then fade. The toasts go through the message manager. The other nodes hang on the
 * scene or on a given node, at the layer of the toasts, and end with an action that removes them,
 * so callers have nothing to clean up.
 */
#include "kit/notices.h"

#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/label.h"
#include "kit/z_order.h"

namespace ember {
namespace {

constexpr double noticeFading = 0.5;

/// Lifts a node over its siblings, to the layer of the toasts.
void placeNotice(Node& node, const char* name, Vec2 position) {
    node.setName(name);
    node.setOverlay(true);
    node.setZOrder(zorder::message);
    node.setPosition(position);
}

Sprite& addCentrepiece(Stage& stage, const char* name, const std::string& picture) {
    auto& sprite = stage.scene().add<Sprite>(picture);
    placeNotice(sprite, name, stage.scene().size().center() - Vec2(0, 60));
    return sprite;
}

Sprite& addCentred(Node& parent, const std::string& picture) {
    auto& sprite = parent.add<Sprite>(picture);
    sprite.setPosition(parent.size().center());
    return sprite;
}

// Removal must come last, once the fade is over: a wait of 2 seconds takes the node away after
// 2.5.
Action leaveAfter(double seconds, Easing easing) {
    return act::sequence(
        {act::delay(seconds), act::fadeOut(noticeFading, std::move(easing)), act::removeSelf()});
}

} // namespace

void showEquipChange(MessageManager& messages, const ConfigData& tables, const Props& before,
                     const Props& after) {
    constexpr double interval = 0.1;
    std::vector<Toast> toasts;
    // Goes by the table, so an attribute without a row there gives no toast even if it has
    // changed.
    for (const auto& [id, row] : tables.cfgEquipProp) {
        const double change = after[id] - before[id];
        // The figure is rounded up but the colour follows the exact change: 2.3 shows as 3 in
        // green, -2.7 as -2 in red.
        if (change != 0)
            toasts.push_back(
                {tables.getPropStr(id, std::ceil(change)), change > 0 ? color::green : color::red});
    }
    messages.showInTurn(toasts, interval);
}

void showPowerChange(MessageManager& messages, const Lang& tr, Amount before, Amount now) {
    if (!change_equip_msg::zhanli || before == 0 || now == before) return;
    if (now > before) return messages.show(tr("战力+{1}", now - before), color::green);
    // This text has no sign of its own, because the negative difference brings one: 500 to 450
    // gives -50.
    messages.show(tr("战力{1}", now - before), color::red);
}

void showMessageNode(Node& control, const std::string& text, Color color, double size) {
    Node& scene = control.stage().scene();
    // Brings the layout up to date first, as the control's box is read from it.
    scene.layoutNow();
    const Vec2 start = scene.toLocal(control.worldBox().center()) + Vec2(0, 40);
    auto& label = scene.add<Label>(text, TextStyle{size, color, 3});
    // A control near an edge must not push its text off the screen.
    const double margin = std::min(label.textSize().width, scene.size().width) / 2;
    // In a scene 960 wide, a text of 200 keeps its centre between 100 and 860. For a text wider
    // than the scene both bounds become 480, which centres it and keeps the lower bound from
    // passing the upper.
    placeNotice(label, "floating_text", {std::clamp(start.x, margin, scene.size().width - margin), start.y});
    label.run(act::moveBy(1, {0, 80}));
    // Runs beside the rise, and half a second of waiting plus half a second of fading ends
    // together with it.
    label.run(leaveAfter(0.5, ease::linear));
}

void showMessageRTENode(Node& node, Runs runs) {
    auto& text = node.add<RichText>(std::move(runs));
    text.setAnchor({0.5, 0.5});
    placeNotice(text, "floating_text", node.size().center());
    // The fade is slightly longer than the rise, so the text is removed just before it has quite
    // vanished.
    text.run(act::fadeOut(1.1));
    text.run(act::sequence({act::moveBy(1, {0, 50}, ease::sineOut), act::removeSelf()}));
}

void showImage(Stage& stage, const std::string& picIndex) {
    constexpr double secondsATurn = 10;
    Sprite& ring = addCentrepiece(stage, "reward_picture", "res/ui/images2/img_72.png");
    Sprite& frame = addCentred(ring, "res/ui/images/img_40.png");
    addCentred(frame, "res/item/" + picIndex + ".png");
    // The frame turns against the ring, so that the picture stays upright.
    ring.run(act::forever(act::rotateBy(secondsATurn, -360)));
    frame.run(act::forever(act::rotateBy(secondsATurn, 360)));
    // The frame and the picture hang under the ring, so its removal after 2.5 seconds takes them
    // along.
    ring.run(leaveAfter(2, ease::sineIn));
}

void showLvEffect(Stage& stage, int level) {
    Sprite& banner = addCentrepiece(stage, "level_banner", "res/ui/images2/img_59.png");
    auto& words = banner.add<Sprite>("res/ui/images2/img_60.png");
    words.setPosition({308, 61});
    words.add<BitmapLabel>("res/ui/bmtfont.proj/lv.fnt", toText(level)).setPosition({390, 45});
    banner.setScale(0.1);
    // The words and the number are children of the banner and grow with it. Growing, waiting and
    // fading take 2 seconds in all.
    banner.run(act::sequence({act::scaleTo(0.5, 1, ease::sineIn), leaveAfter(1, ease::sineIn)}));
}

} // namespace ember
