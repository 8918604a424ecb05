#pragma once

#include "battle/role.h"
#include "model/config_data.h"

/// The pictures that skills play on the field.
namespace ember::battle {

enum class AniType {
    /// Plays once at the target.
    Hit,
    /// Flies to the target and vanishes, or then plays its hit.
    Fly,
    FlyAndHit,
    /// Only tints the target.
    Color,
};

/// One picture at each target, or one for all at a fixed point.
enum class EffectRange { Single, FullScreen };

struct Effect {
    int id = 0;
    /// From the middle of the target's picture.
    Vec2 offset{0, -90};
    double scale = 1;
    /// Seconds until the damage lands.
    double delay = 0;
    AniType type = AniType::Hit;
    EffectRange range = EffectRange::Single;
    Color color = color::white;

    /// These two throw when there is no such effect.
    static Effect withId(int id);
    static Effect ofSkill(const ConfigData& tables, int skill);
};

/// Plays an effect that `source` casts on `target`. `layer` has the origin of the roles' parent.
void showEffect(Node& layer, const Role& source, const Role& target, const Effect& effect);

} // namespace ember::battle
