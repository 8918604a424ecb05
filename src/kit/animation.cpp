/*
 * Turns numbered sheet frames into actions and sprites, and builds the "new" badge from them.
 * `addAnimation` gets its action from `createAnimate`, which takes its frames from `loadFrames`;
 * the badge's sparkle is such a sprite, set on the mark.
 */
#include "kit/animation.h"

#include "engine/graphics/assets.h"
#include "engine/scene/beat.h"
#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"

namespace ember {

std::vector<SpriteFrame> loadFrames(Assets& assets, const FrameAnimation& animation) {
    auto frames = assets.frames(animation.sheet, animation.pattern);
    if (frames.empty())
        throw Error("动画帧数 < 1，请检查：" + animation.sheet + ", " + numbered(animation.pattern, 0));
    return frames;
}

Action createAnimate(Assets& assets, const FrameAnimation& animation, bool removeSelf) {
    // An endless animation has no last pass, so `removeSelf` has no effect here.
    if (animation.repeat <= 0) return act::animateForever(loadFrames(assets, animation), animation.fps);
    const Action pass = act::animate(loadFrames(assets, animation), animation.fps);
    const Action passes = act::repeat(animation.repeat, pass);
    return removeSelf ? act::sequence({passes, act::removeSelf()}) : passes;
}

Sprite& addAnimation(Node& parent, const FrameAnimation& animation, Blend blend) {
    // Made before the sprite is added: when the frames are missing this throws, and the parent is
    // left as it was.
    const Action action = createAnimate(parent.stage().assets, animation, true);
    auto& sprite = parent.add<Sprite>();
    sprite.setBlend(blend);
    sprite.setOverlay(true);
    sprite.setPosition(parent.size().center());
    sprite.run(action);
    return sprite;
}

void badge::show(Node& widget, std::optional<Vec2> position) {
    // Any earlier badge goes first, which keeps it to one. On a widget of 100 by 50 the new one
    // stands at (90, 45) by default.
    remove(widget);
    auto& mark = widget.add<Image>("res/ui/icon/icon_26.png");
    mark.setName("badge");
    mark.setTag(tag);
    mark.setOverlay(true);
    mark.setPosition(position.value_or(Vec2(widget.size().width * 0.9, widget.size().height * 0.9)));
    addSparkle(mark);
}

void badge::addSparkle(Node& mark) {
    // The default `repeat` of 0 keeps it playing as long as the mark exists.
    addAnimation(mark, {"res/effects/new.plist", "new_%02d.png", 20})
        .setPosition(mark.size().center() + Vec2(3, 5));
}

} // namespace ember
