#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

namespace ember {

/// Pixels that are made again when they are next drawn, so that a cache may take them meanwhile.
class CachedPixels {
public:
    /// Lets go of the pixels, which leaves the cache.
    virtual void release() = 0;

protected:
    CachedPixels() = default;
    CachedPixels(const CachedPixels&) = default;
    CachedPixels& operator=(const CachedPixels&) = default;
    ~CachedPixels() = default;
};

/// Keeps the pixels of pictures within a bound in bytes: decoded pictures, and the canvases that stretched
/// panels are copied from. When pixels are made, those drawn longest ago are let go until the new ones fit,
/// but never those drawn in the frame being drawn: a frame that needs more than the bound still draws
/// everything, and the pictures of the next frame make up for it.
class PictureCache {
public:
    explicit PictureCache(std::size_t budget);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    std::size_t budget() const { return budget_; }
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t bytesHeld() const { return held_; }
    std::size_t picturesHeld() const { return order_.size(); }

private:
    friend class Texture;
    friend class StretchCanvas;
    struct Entry {
        CachedPixels* pixels;
        std::size_t bytes;
        std::uint64_t frame;
        /// What the pixels show, for pixels that others may copy; 0 for none.
        std::size_t key = 0;
    };
    using Place = std::list<Entry>::iterator;

    /// Lets go of the pictures drawn longest ago until that many bytes more fit.
    void makeRoom(std::size_t bytes, std::uint64_t frame);
    Place hold(CachedPixels& pixels, std::size_t bytes, std::uint64_t frame);
    /// The pixels are drawn again.
    void use(Place place, std::uint64_t frame);
    /// The pixels are gone, or their holder is.
    void leave(Place place);
    /// The pixels show what `key` names, from now on.
    void name(Place place, std::size_t key) { place->key = key; }
    /// Pixels other than `besides` that were named `key`; none if no pixels were.
    CachedPixels* named(std::size_t key, const CachedPixels& besides) const;

    std::size_t budget_;
    std::size_t held_ = 0;
    /// The picture drawn longest ago first.
    std::list<Entry> order_;
};

} // namespace ember
