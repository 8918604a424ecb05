#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/lifetime.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/texture.h"

struct SDL_Rect;
struct SDL_Texture;

namespace ember {

enum class Blend { Normal, Additive };

/// What a node inherits for drawing.
struct Brush {
    /// From the node's points to the screen's pixels.
    Transform transform;
    /// Multiplies every colour; its alpha is the opacity.
    Color tint = color::white;
};

/// One plain copy of a frame, as the renderer was asked for it: for measuring the engine against bare calls.
/// Without a texture it is a line of one pixel between the two points of `from`.
struct DrawnCopy {
    SDL_Texture* texture = nullptr;
    std::array<int, 4> from{}, to{};
    double angle = 0;
    int flip = 0, blend = 0;
    Color tint;
};

/// Draws one frame. Targets are in the brush's points, sources in the texture's pixels from its upper left.
class Painter {
public:
    /// Draws within `viewport`, in pixels. Without `clearsAll`, the target keeps the last frame until a part
    /// of it is wiped.
    Painter(SDL_Renderer* renderer, const Rect& viewport, double pixelsPerPoint, std::uint64_t frame,
            bool clearsAll = true);
    ~Painter();

    void drawTexture(Texture& texture, const Rect& source, const Rect& target, const Brush& brush,
                     Blend blend = Blend::Normal);
    /// Stretches the middle of `source` and keeps its corners.
    void drawSliced(Texture& texture, const Rect& source, const Insets& slice, const Rect& target,
                    const Brush& brush);
    /// `pen` is on the baseline; `size` and `outline` are in points. `color` tints the glyph unless it has
    /// colours of its own, as an emoji has.
    void drawGlyph(Fonts& fonts, char32_t code, double size, double outline, bool bold, Vec2 pen, Color color,
                   const Brush& brush);
    void fill(const Rect& target, Color color, const Brush& brush);
    void drawLine(Vec2 from, Vec2 to, double thickness, Color color, const Brush& brush);

    /// Has `paint` draw into `layer` with the brush that it is given, then draws the layer over `target`.
    void drawLayer(TextureHandle& layer, const Rect& target, const Brush& brush,
                   const std::function<void(const Brush&)>& paint);

    /// Makes the clip black.
    void wipe();
    /// From now on nothing is drawn: a stretched or turned picture that crosses the edge of the clip widens
    /// `area` to hold it, as its cut part would be sampled a little apart from the rest.
    void probe(Rect* area) { probed_ = area; }
    bool isVisible(const Rect& target, const Brush& brush) const;
    /// In pixels.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& pixels);
    /// While set, every plain copy is also written down there.
    void record(std::vector<DrawnCopy>* into) { recorded_ = into; }

private:
    void copy(SDL_Texture* texture, const Rect& source, const Rect& target, const Brush& brush,
              int blendMode);
    void drawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& source, Color color);

    void probed(const SDL_Rect& from, const SDL_Rect& to, bool turned);

    SDL_Renderer* renderer_;
    Rect* probed_ = nullptr;
    std::vector<DrawnCopy>* recorded_ = nullptr;
    Rect clip_;
    double pixelsPerPoint_;
    std::uint64_t frame_;
};

} // namespace ember
