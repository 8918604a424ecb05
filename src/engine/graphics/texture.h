#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/picture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ember {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// A picture file. Its size is known at once; its pixels are decoded when it is drawn, and held in a cache
/// that may take them again while it is not.
class Texture final : public CachedPixels {
public:
    /// `read` gives the bytes of a PNG or JPEG file. Throws, naming the picture, when they are neither.
    /// Without a cache, the pixels are held until `release`.
    Texture(std::string name, std::function<std::string()> read,
            std::shared_ptr<PictureCache> cache = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Null when the picture does not decode; that throws the first time.
    SDL_Texture* pixels(SDL_Renderer* renderer, std::uint64_t frame);
    void release() override;
    std::size_t bytesHeld() const { return pixels_ ? bytesDecoded() : 0; }
    /// Where its pixels are counted; null when it holds them until `release`.
    const std::shared_ptr<PictureCache>& cache() const { return cache_; }
    bool isOpaque() const { return opaque_; }
    /// Where within `source`, in its pixels from the upper left, the picture is not clear: rectangles that
    /// hold every pixel that shows, and the pixel beside it that smoothing blends with it. Null until its
    /// pixels have been decoded once.
    std::optional<std::vector<Rect>> inkWithin(const Rect& source) const;

private:
    std::size_t bytesDecoded() const { return static_cast<std::size_t>(size_.width * size_.height) * 4; }

    std::string name_;
    std::function<std::string()> read_;
    Size size_;
    TextureHandle pixels_;
    std::shared_ptr<PictureCache> cache_;
    /// In the cache, while it holds the pixels.
    PictureCache::Place place_;
    bool opaque_ = false;
    bool broken_ = false;
    /// For each square of cells, row by row from the upper left, whether a pixel in it shows. It outlives
    /// the pixels.
    std::vector<bool> inked_;
    int cellsAcross_ = 0;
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
