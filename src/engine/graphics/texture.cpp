#include "engine/graphics/texture.h"

#include <SDL_image.h>

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/error.h"
#include "engine/graphics/software.h"

namespace ember {
namespace {

std::uint32_t bigEndian(std::string_view file, std::size_t at, std::size_t bytes) {
    std::uint32_t number = 0;
    for (const char byte : file.substr(at, bytes)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

std::optional<Size> jpegSize(std::string_view file) {
    for (std::size_t at = 2; at + 9 < file.size(); at += 2 + bigEndian(file, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(file, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return Size(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
    }
    return std::nullopt;
}

std::optional<Size> pictureSize(std::string_view file) {
    if (file.size() > 24 && file.starts_with("\x89PNG"))
        return Size(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    return file.starts_with("\xFF\xD8") ? jpegSize(file) : std::nullopt;
}

/// Whether every pixel of an ARGB8888 surface is opaque: a picture kept with an alpha channel that it does
/// not use replaces what lies beneath as one without.
bool everyPixelOpaque(const SDL_Surface& surface) {
    const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::uint32_t all = 0xFF000000u;
        for (int x = 0; x < surface.w; ++x) all &= row[x];
        if ((all >> 24) != 0xFF) return false;
    }
    return true;
}

/// The side of a cell of `Texture::inked_`, in pixels: fine enough to leave out the clear gaps of a spray
/// of rays, coarse enough to keep few rectangles.
constexpr int inkCell = 16;

/// Whether each cell of an ARGB8888 surface holds a pixel that is not wholly clear.
std::vector<bool> inkedCells(const SDL_Surface& surface, int across, bool opaque) {
    const int down = (surface.h + inkCell - 1) / inkCell;
    std::vector<bool> inked(static_cast<std::size_t>(across * down), opaque);
    if (opaque) return inked;
    const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if (row[x] >> 24 != 0)
                inked[static_cast<std::size_t>((y / inkCell) * across + x / inkCell)] = true;
        }
    }
    return inked;
}

/// The software renderer streams a picture, so that the painter may read it to turn or blend it by hand.
SDL_Texture* uploaded(SDL_Renderer* renderer, SDL_Surface& surface) {
    if (!isSoftware(renderer)) return SDL_CreateTextureFromSurface(renderer, &surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             surface.w, surface.h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Texture::Texture(std::string name, std::function<std::string()> read, std::shared_ptr<PictureCache> cache)
    : name_(std::move(name)), read_(std::move(read)), cache_(std::move(cache)) {
    const auto size = pictureSize(read_());
    if (!size) throw Error(name_ + ": not a picture, or encrypted with another key");
    size_ = *size;
}

Texture::~Texture() {
    release();
}

void Texture::release() {
    if (!pixels_) return;
    pixels_.reset();
    if (cache_) cache_->leave(place_);
}

SDL_Texture* Texture::pixels(SDL_Renderer* renderer, std::uint64_t frame) {
    if (pixels_ && cache_) cache_->use(place_, frame);
    if (pixels_ || broken_) return pixels_.get();
    // Room is made first, so that the memory let go of serves for these pixels.
    if (cache_) cache_->makeRoom(bytesDecoded(), frame);
    broken_ = true;
    const std::string file = read_();
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) throw Error(name_ + ": " + IMG_GetError());
    opaque_ = decoded->format->Amask == 0 && !decoded->format->palette;
    // The screen's own format takes the software renderer's fast paths.
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                            SDL_FreeSurface);
    if (!converted) throw Error(name_ + ": " + SDL_GetError());
    if (!opaque_) opaque_ = everyPixelOpaque(*converted);
    if (inked_.empty()) {
        cellsAcross_ = (converted->w + inkCell - 1) / inkCell;
        inked_ = inkedCells(*converted, cellsAcross_, opaque_);
    }
    pixels_.reset(uploaded(renderer, *converted));
    if (!pixels_) throw Error(name_ + ": " + SDL_GetError());
    SDL_SetTextureScaleMode(pixels_.get(), SDL_ScaleModeLinear);
    if (cache_) place_ = cache_->hold(*this, bytesDecoded(), frame);
    broken_ = false;
    return pixels_.get();
}

std::optional<std::vector<Rect>> Texture::inkWithin(const Rect& source) const {
    if (inked_.empty() || cellsAcross_ == 0) return std::nullopt;
    const int down = static_cast<int>(inked_.size()) / cellsAcross_;
    const auto cellOf = [](double pixel, int cells) {
        return std::clamp(static_cast<int>(std::floor(pixel / inkCell)), 0, cells);
    };
    const int left = cellOf(source.x, cellsAcross_),
              right = cellOf(source.right() + inkCell - 1, cellsAcross_);
    const int top = cellOf(source.y, down), bottom = cellOf(source.top() + inkCell - 1, down);
    // Runs of inked cells in each row of cells; a run over the same columns as one in the row above
    // lengthens that one.
    std::vector<Rect> parts;
    std::vector<std::pair<std::array<int, 2>, std::size_t>> above, here;
    for (int row = top; row < bottom; ++row) {
        here.clear();
        for (int column = left; column < right;) {
            if (!inked_[static_cast<std::size_t>(row * cellsAcross_ + column)]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < right && inked_[static_cast<std::size_t>(row * cellsAcross_ + column)]) ++column;
            const std::array run{start, column};
            const auto same =
                std::ranges::find(above, run, &std::pair<std::array<int, 2>, std::size_t>::first);
            if (same != above.end()) {
                parts[same->second].height += inkCell;
                here.emplace_back(run, same->second);
            } else {
                here.emplace_back(run, parts.size());
                parts.emplace_back(start * inkCell, row * inkCell, (column - start) * inkCell, inkCell);
            }
        }
        std::swap(above, here);
    }
    for (Rect& each : parts)
        each = Rect(each.x - 1, each.y - 1, each.width + 2, each.height + 2).intersection(source);
    std::erase_if(parts, [](const Rect& each) { return each.empty(); });
    return parts;
}

} // namespace ember
