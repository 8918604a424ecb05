#include "engine/graphics/picture_cache.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ember {

PictureCache::PictureCache(std::size_t budget) : budget_(budget) {
#if defined(__GLIBC__)
    // Pixels are large, and come and go. Left alone, glibc raises the size from which it maps memory of its
    // own to the largest block freed, and then keeps the holes that pictures leave in its heap: at the peak,
    // that held 30 MB more than the pictures did.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void PictureCache::makeRoom(std::size_t bytes, std::uint64_t frame) {
    while (!order_.empty() && held_ + bytes > budget_ && order_.front().frame != frame)
        order_.front().pixels->release(); // which leaves
}

PictureCache::Place PictureCache::hold(CachedPixels& pixels, std::size_t bytes, std::uint64_t frame) {
    held_ += bytes;
    return order_.insert(order_.end(), {&pixels, bytes, frame});
}

void PictureCache::use(Place place, std::uint64_t frame) {
    place->frame = frame;
    order_.splice(order_.end(), order_, place);
}

CachedPixels* PictureCache::named(std::size_t key, const CachedPixels& besides) const {
    for (const Entry& entry : order_)
        if (entry.key == key && entry.pixels != &besides) return entry.pixels;
    return nullptr;
}

void PictureCache::leave(Place place) {
    held_ -= place->bytes;
    order_.erase(place);
}

} // namespace ember
