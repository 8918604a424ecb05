#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/graphics/texture.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ember {

/// What the painter draws by hand on the software renderer, where the renderer's own way wastes the work: a
/// turned picture, which the renderer turns whole into a picture of its own before it clips it, and a tinted
/// or additive copy, which it blends through a path that serves every format. The pixels are those that the
/// renderer draws, or a step of a channel beside them. Each call draws within the renderer's clip, and
/// returns false, drawing nothing, where it cannot: the renderer then draws it as before.
class ByHand {
public:
    explicit ByHand(SDL_Renderer* renderer);
    ByHand(const ByHand&) = delete;
    ByHand& operator=(const ByHand&) = delete;
    ~ByHand();

    /// The pixels that the renderer draws on when it draws on the screen, in memory; null while they are
    /// not known, and then nothing is blended by hand.
    void drawOn(SDL_Surface* screen) { screen_ = screen; }

    /// Whether `turn` draws a copy of `from` turned by `angle` degrees about the middle of `to`. It draws
    /// only within the clip, so a call that an area cuts costs only what it paints there.
    bool turns(const SDL_Rect& from, const SDL_Rect& to, double angle, int flip) const;
    bool turn(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, double angle, int flip,
              int blendMode, Color tint);
    /// An upright copy of `from` onto `to`, additive or tinted; false for one that the renderer blends
    /// cheaply itself.
    bool blend(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, int flip, int blendMode,
               Color tint);

private:
    /// The renderer's clip, or the whole of what it draws on.
    SDL_Rect clip() const;
    /// Big enough for `width` × `height` pixels, or null.
    SDL_Texture* scratch(int width, int height);

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Surface* screen_ = nullptr;
    TextureHandle scratch_;
    int scratchWidth_ = 0, scratchHeight_ = 0;
};

} // namespace ember
