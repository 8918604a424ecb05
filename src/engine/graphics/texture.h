#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ember {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// A picture file. Its size is known at once; its pixels are decoded when it is first drawn and may be
/// released again while it is not.
class Texture {
public:
    /// `read` gives the bytes of a PNG or JPEG file. Throws, naming the picture, when they are neither.
    Texture(std::string name, std::function<std::string()> read);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Null when the picture does not decode; that throws the first time.
    SDL_Texture* pixels(SDL_Renderer* renderer, std::uint64_t frame);
    void release() { pixels_.reset(); }
    double bytesHeld() const { return pixels_ ? size_.width * size_.height * 4 : 0; }
    std::uint64_t lastDrawn() const { return lastDrawn_; }
    bool isOpaque() const { return opaque_; }

private:
    std::string name_;
    std::function<std::string()> read_;
    Size size_;
    TextureHandle pixels_;
    std::uint64_t lastDrawn_ = 0;
    bool opaque_ = false;
    bool broken_ = false;
};

/// One picture of a sheet, cut free of the clear margin that it was painted with.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// In the texture's pixels, from its upper left.
    Rect rect;
    /// From the middle of the uncut picture to the middle of `rect`.
    Vec2 offset;
    Size sourceSize;

    bool operator==(const SpriteFrame&) const = default;
};

} // namespace ember
