#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/lifetime.h"
#include "engine/graphics/by_hand.h"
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

/// One plain call of a frame, as the renderer was asked for it: for measuring the engine against bare calls,
/// and for telling how it drew. A copy takes `from` of the texture to `to`; a line runs between the two
/// points of `from`; a fill covers `to`. A call drawn in several areas is written down once for each, with
/// the area that clipped it; a call that nothing clipped has an empty `clip`. Wiping what the last frame
/// left is a fill too, without a texture.
struct DrawnCopy {
    enum class Kind { Copy, Line, Fill };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    std::array<int, 4> from{}, to{};
    double angle = 0;
    int flip = 0, blend = 0;
    Color tint;
    std::array<int, 4> clip{};
};

/// Draws recorded calls again through the renderer alone, each clipped as the painter clipped it: what the
/// renderer itself makes of the very calls that the painter was asked for.
void drawAsRecorded(SDL_Renderer* renderer, std::span<const DrawnCopy> calls);

/// A picture stretched once into a canvas of its own, and copied from there as it is for as long as it is
/// stretched the same way: a stretch costs many times what a plain copy does. The canvas counts against the
/// cache of its picture, which may take it while it is not drawn. A copy of its holder starts without it.
class StretchCanvas final : public CachedPixels {
public:
    StretchCanvas() = default;
    StretchCanvas(const StretchCanvas& /*original*/) : CachedPixels() {}
    StretchCanvas& operator=(const StretchCanvas& /*other*/) { return *this; }
    ~StretchCanvas() { forget(); }
    /// For another picture, or while nothing draws it.
    void forget();
    bool isHeld() const { return canvas_ != nullptr; }

private:
    friend class Painter;
    void release() override { forget(); }
    /// A blank canvas of that size, for which the cache of `picture` has made room. False when it cannot be
    /// made.
    bool make(SDL_Renderer* renderer, const Texture& picture, std::array<int, 2> size, std::uint64_t frame);
    /// It is drawn in this frame.
    void use(std::uint64_t frame);
    /// What it holds, as the cache names it; never 0.
    std::size_t key() const;
    /// Another canvas that holds the same, by that key; none if no canvas does.
    const StretchCanvas* twin(std::size_t key) const;
    /// Tells the cache what it holds now.
    void name(std::size_t key) {
        if (canvas_ && cache_) cache_->name(place_, key);
    }

    TextureHandle canvas_;
    std::shared_ptr<PictureCache> cache_;
    /// In the cache, while it holds the canvas.
    PictureCache::Place place_;
    /// What it holds: the picture, and each piece's source and place in the canvas.
    const Texture* picture_ = nullptr;
    std::vector<std::array<int, 8>> pieces_;
    std::array<int, 2> size_{};
    /// Where in the canvas the stretched middle lies, when every pixel of it is opaque: it covers what lies
    /// beneath as an opaque picture does.
    std::optional<std::array<int, 4>> opaqueMiddle_;
};

/// Draws one frame, the whole of it or only within some areas of it. Targets are in the brush's points,
/// sources in the texture's pixels from its upper left.
///
/// A frame is drawn in passes over the same calls: probes, which draw nothing, and then the drawing. A probe
/// widens each area over any stretched or turned picture that its edge would cut, unless the picture is
/// turned by hand, only where it shows, and finds in each area the last opaque call that covers it whole, so
/// that the drawing leaves out what lies beneath it there, and need not wipe the area first.
class Painter {
public:
    /// Draws within `viewport`, in pixels: within each of `areas` (whole pixels, apart from each other), or
    /// without any, over the whole target. Where an area is drawn, what the last frame left there goes.
    Painter(SDL_Renderer* renderer, const Rect& viewport, double pixelsPerPoint, std::uint64_t frame,
            std::vector<Rect> areas = {});
    ~Painter();

    /// The calls until `endProbe` draw nothing, and only measure.
    void beginProbe();
    /// True when the probe has widened an area, so that another is due before the drawing.
    bool endProbe();
    /// Makes ready for the calls that draw: wipes the areas that no opaque call covers, or clears the whole
    /// target unless the first call paints all of it.
    void beginDrawing();
    /// Draws the whole target rather than areas of it.
    bool isWhole() const { return whole_; }
    /// Where it draws, in pixels, as the probes have left them.
    std::vector<Rect> areas() const;

    void drawTexture(Texture& texture, const Rect& source, const Rect& target, const Brush& brush,
                     Blend blend = Blend::Normal);
    /// Stretches the middle of `source` and keeps its corners. With a `kept` canvas, an upright panel is
    /// stretched into it once and copied from there while its stretch stays the same.
    void drawSliced(Texture& texture, const Rect& source, const Insets& slice, const Rect& target,
                    const Brush& brush, StretchCanvas* kept = nullptr);
    /// `pen` is on the baseline; `size` and `outline` are in points. `color` tints the glyph unless it has
    /// colours of its own, as an emoji has. A `run` is drawn whole in the place of `code`.
    void drawGlyph(Fonts& fonts, char32_t code, double size, double outline, bool bold, Vec2 pen, Color color,
                   const Brush& brush, std::u32string_view run = {});
    void fill(const Rect& target, Color color, const Brush& brush);
    void drawLine(Vec2 from, Vec2 to, double thickness, Color color, const Brush& brush);

    /// Has `paint` draw into `layer` with the brush that it is given, then draws the layer over `target`.
    void drawLayer(TextureHandle& layer, const Rect& target, const Brush& brush,
                   const std::function<void(const Brush&)>& paint);

    bool isVisible(const Rect& target, const Brush& brush) const;
    /// In pixels: where the nodes that clip let calls draw, whatever the areas.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& pixels);
    /// The screen's pixels, where the renderer draws them in memory: some pictures are blended there by hand.
    void drawOn(SDL_Surface* screen) { byHand_.drawOn(screen); }
    /// Calls left out of the probes, of a node that cannot cover, are drawn wherever the calls around them
    /// are: uncounted, each takes its place between the counted calls.
    void countCalls(bool counted) { counted_ = counted; }
    /// While set, every plain call is also written down there.
    void record(std::vector<DrawnCopy>* into) { recorded_ = into; }

private:
    struct Area {
        Rect pixels;
        /// The calls before this one are covered there.
        std::size_t firstCall = 0;
        bool covered = false;
    };

    /// The number of the call that starts: odd when counted, and even for an uncounted one, which goes
    /// between the counted calls around it. Calls drawn into a layer go uncounted.
    std::size_t nextCall();
    /// Whether the call is left uncovered in any area.
    bool drawsAnywhere(std::size_t call) const;
    bool fillsTarget(const Rect& pixels) const;
    /// How a call is drawn in the areas that it meets: in each apart, or once over all of them where they
    /// tile one rectangle, for a call that an area's edge must not cut (a stretch samples its picture
    /// otherwise when it is cut) or that costs far more than the pixels it paints (the renderer turns a
    /// picture whole each time, where it is not turned by hand).
    enum class Spread { EachArea, Once };
    /// Runs `draw` once for each area that `box`, in pixels, meets, with the renderer clipped to it, and
    /// writes `calls` down for each while recording. An `opaque` call paints every pixel of the box.
    template <class Draw>
    void inAreas(std::size_t call, const SDL_Rect& box, const Draw& draw, std::span<const DrawnCopy> calls,
                 bool opaque = false, Spread spread = Spread::EachArea);
    /// The rectangle that the areas which meet `reach` tile, within the clip, if they tile one.
    std::optional<Rect> spanOf(const Rect& reach) const;
    void note(std::span<const DrawnCopy> calls, const SDL_Rect* clip);
    /// Clears the target before the first call that draws on it, unless that call paints all of it.
    void clearUnder(const SDL_Rect* opaqueBox);
    /// In a probe: an opaque call that fills `box` covers the areas that it holds, and the part that it holds
    /// of an area that it meets in most of it, which is cut free of the rest.
    void covers(std::size_t call, const SDL_Rect& box);
    void useClip(const SDL_Rect& pixels);

    void drawTexture(std::size_t call, Texture& texture, const Rect& source, const Rect& target,
                     const Brush& brush, Blend blend);
    void copy(std::size_t call, SDL_Texture* texture, const Rect& source, const Rect& target,
              const Brush& brush, int blendMode);
    void drawQuad(std::size_t call, SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                  const Rect& source, Color color);

    void probed(const SDL_Rect& from, const SDL_Rect& to, bool turned);
    /// Draws the pieces into the canvas, unless it holds them already. False when it cannot be made.
    bool fillCanvas(StretchCanvas& kept, Texture& picture, std::span<const std::array<int, 8>> pieces,
                    const SDL_Rect& box, std::optional<std::array<int, 4>> middle);
    /// Stretches the pieces into the canvas, the render target, and finds whether its middle is opaque.
    void stretchInto(StretchCanvas& kept, SDL_Texture* picture, std::optional<std::array<int, 4>> middle);

    SDL_Renderer* renderer_;
    ByHand byHand_;
    std::vector<DrawnCopy>* recorded_ = nullptr;
    Rect viewport_;
    Rect clip_;
    std::vector<Area> areas_;
    std::size_t calls_ = 0;
    /// While a layer is drawn, its calls go straight to it.
    int layers_ = 0;
    bool whole_;
    bool probing_ = false;
    bool counted_ = true;
    bool widened_ = false;
    bool clipKnown_ = false;
    bool clearing_ = false;
    std::array<int, 4> rendererClip_{};
    double pixelsPerPoint_;
    std::uint64_t frame_;
};

} // namespace ember
