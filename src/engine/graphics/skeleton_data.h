#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace ember {

class Assets;

/// A tree of pictures and the keyframed clips that move them; content/README.md describes the file.
struct SkeletonData {
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
        double rotation = 0;
        double opacity = 1;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        std::optional<SpriteFrame> frame;
        Vec2 anchor{0.5, 0.5};
        bool additive = false;
        Pose rest;
    };

    struct Key {
        double time = 0;
        Pose pose;
        std::optional<SpriteFrame> frame;
    };

    struct Clip {
        std::string name;
        double duration = 0;
        bool loops = false;
        /// Eases in and out between keys, rather than moving at an even pace.
        bool smooth = true;
        /// Poses a second, on the stage's common beat, so that scenery changes seldom and all at once; 0 for
        /// every frame.
        double pace = 0;
        /// By bone; a bone without keys stays at rest.
        std::vector<std::vector<Key>> tracks;
    };

    std::vector<Bone> bones;
    std::vector<Clip> clips;

    static SkeletonData load(Assets& assets, const std::string& path);
};

} // namespace ember
