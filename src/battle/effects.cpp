/*
 * Looks up an effect by its number and plays it on a layer. ofSkill and withId hand out copies
 * from two constant tables and throw for a number in neither, so showEffect gets a complete
 * description and merely branches on its type. Hits and projectiles become a new sprite that its
 * own actions drive; a colour only tints the target's body. Projectiles reuse the placing of hits,
 * so both land on the same offset rules.
 */
#include "battle/effects.h"

#include <numbers>

#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"
#include "kit/animation.h"

namespace ember::battle {
namespace {

constexpr double framesPerSecond = 18;
constexpr Vec2 fullScreenPoint{310, 800};

// An id listed here has the default of every other field, and withId searches this list before the
// special one, so an id in both would lose its special values.
constexpr int plainEffects[] = {3,  4,   5,   6,   7,   8,   9,   11,  12,  16,    17,    18,   21,
                                22, 101, 102, 103, 501, 502, 503, 504, 505, 11001, 20301, 20701};
constexpr Effect specialEffects[] = {
    {.id = 1, .offset = {0, 0}},
    {.id = 2, .delay = 0.2},
    {.id = 10, .delay = 0.4},
    {.id = 13, .delay = 0.4},
    {.id = 14, .delay = 0.4},
    {.id = 15, .scale = 2},
    {.id = 19, .offset = {-70, -90}},
    {.id = 20, .scale = 2},
    {.id = 1001, .type = AniType::Color, .color = {0, 255, 0}},
    {.id = 10301, .offset = {40, -120}},
    {.id = 10401, .offset = {270, -180}, .scale = 2},
};

// The id is padded to three digits: 7 with kind "hit" reads effect_007.plist and frames named
// effect_007/hit/%d.
Action animationOf(Assets& assets, const Effect& effect, const char* kind, int repeat) {
    const std::string name = numbered("effect_%03d", effect.id);
    return createAnimate(
        assets, {"res/battle/effect/" + name + ".plist", name + "/" + kind + "/%d", framesPerSecond, repeat},
        true);
}

/// The offset turns with a mirrored picture, which would else land beside its target.
Vec2 landingPoint(const Role& target, const Effect& effect, bool mirrored) {
    // A full-screen effect ignores the target and its offset. Otherwise the offset shrinks with
    // the body: effect 19, mirrored, at body scale 0.6 lands (42, -54) from the picture's centre.
    if (effect.range == EffectRange::FullScreen) return fullScreenPoint;
    const Vec2 offset(mirrored ? -effect.offset.x : effect.offset.x, effect.offset.y);
    return target.pictureCenter() + offset * target.body().scale().y;
}

Sprite& addSprite(Node& layer, Vec2 position, double scale) {
    auto& sprite = layer.add<Sprite>();
    sprite.setPosition(position);
    sprite.setScale(scale);
    return sprite;
}

void showHit(Node& layer, const Role& target, const Effect& effect) {
    const Action hit = animationOf(layer.stage().assets, effect, "hit", 1);
    const bool mirrored = target.isPlayerSide();
    // A single hit follows the size of its target, so effect 15 at body scale 0.6 is drawn at 2 *
    // 0.6 = 1.2; a full-screen one keeps its own scale.
    const double targetScale = effect.range == EffectRange::Single ? target.body().scale().y : 1;
    Sprite& sprite = addSprite(layer, landingPoint(target, effect, mirrored), effect.scale * targetScale);
    sprite.setFlipped(mirrored);
    sprite.run(hit);
}

void showProjectile(Node& layer, const Role& source, const Role& target, const Effect& effect) {
    constexpr int flightTag = 1;
    Assets& assets = layer.stage().assets;
    const bool hits = effect.type == AniType::FlyAndHit;
    // The flight frames have no end of their own to wait for: the sequence below stops them by tag
    // on arrival.
    const Action flight = animationOf(assets, effect, "fly", 0);
    const Action arrival = hits ? animationOf(assets, effect, "hit", 1) : act::removeSelf();
    const Vec2 from = hits ? source.position() : source.pictureCenter() + Vec2(10, 20);
    const Vec2 to = landingPoint(target, effect, false);

    // The rotation is measured from straight up, hence atan2 with x first: a target directly above
    // gives 0, one level with the start and to its right gives 90.
    Sprite& sprite = addSprite(layer, from, effect.scale);
    // The art points upwards.
    sprite.setRotation(std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi);
    sprite.run(flight, flightTag);
    // This runs beside the tagged flight frames. The order matters: the frames must stop before
    // the hit animation takes over the same sprite. The reference stays valid because the sprite
    // itself runs the call.
    sprite.run(act::sequence({act::moveTo(hits ? 0.5 : 0.3, to),
                              act::call([&sprite] { sprite.stopAction(flightTag); }), arrival}));
}

} // namespace

Effect Effect::withId(int id) {
    if (std::ranges::count(plainEffects, id) > 0) return {id};
    const auto* found = std::ranges::find(specialEffects, id, &Effect::id);
    if (found == std::end(specialEffects)) throw Error("no effect " + toText(id));
    return *found;
}

Effect Effect::ofSkill(const ConfigData& tables, int skill) {
    const Value& id = tables.cfgSkill[skill]["effect"];
    // Zero is tested first, so that the error names the skill and not a missing effect. Colour
    // effects are refused here, though withId still gives them.
    if (id.integer() == 0 || withId(id.integer()).type == AniType::Color)
        throw Error("error skill effect, skillId: " + toText(skill));
    return withId(id.integer());
}

void showEffect(Node& layer, const Role& source, const Role& target, const Effect& effect) {
    switch (effect.type) {
    case AniType::Hit: return showHit(layer, target, effect);
    case AniType::Fly:
    case AniType::FlyAndHit: return showProjectile(layer, source, target, effect);
    case AniType::Color: return target.body().setTint(effect.color);
    }
}

} // namespace ember::battle
