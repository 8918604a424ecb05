#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

namespace ember {

class Texture;

/// Keeps the decoded pixels of pictures within a bound in bytes. When a picture is decoded, those drawn
/// longest ago let go of theirs until the new one fits, but never one drawn in the frame being drawn: a frame
/// that needs more than the bound still draws everything, and the pictures of the next frame make up for it.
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
    struct Entry {
        Texture* texture;
        std::size_t bytes;
        std::uint64_t frame;
    };
    using Place = std::list<Entry>::iterator;

    /// Lets go of the pictures drawn longest ago until that many bytes more fit.
    void makeRoom(std::size_t bytes, std::uint64_t frame);
    Place hold(Texture& texture, std::size_t bytes, std::uint64_t frame);
    /// The picture is drawn again.
    void use(Place place, std::uint64_t frame);
    /// Its pixels are gone, or it is.
    void leave(Place place);

    std::size_t budget_;
    std::size_t held_ = 0;
    /// The picture drawn longest ago first.
    std::list<Entry> order_;
};

} // namespace ember
