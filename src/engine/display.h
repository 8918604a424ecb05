#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ember {

/// What frames are drawn on. Its size in points is fixed; its pixels may come and go with a window.
class Display {
public:
    virtual ~Display() = default;

    virtual Size points() const = 0;
    virtual Size pixels() const = 0;
    virtual SDL_Renderer* renderer() = 0;
    /// Shows the frame drawn; `areas`, in pixels, are where it may differ from the one before, none when the
    /// whole of it may.
    virtual void present(const std::vector<Rect>& areas) = 0;
    /// Whether a frame keeps what the one before it drew, so that only what has changed need be drawn.
    virtual bool keepsFrames() const { return false; }
    /// Makes ready for the next frame, which draws `partly` or the whole. False when what the frames before
    /// it left is gone, so that all of it has to be drawn.
    virtual bool beginFrame(bool /*partly*/) { return true; }
    /// The screen's pixels in memory, where the renderer draws them by its own hand: the painter then blends
    /// some pictures there itself. Null for a renderer that draws elsewhere.
    virtual SDL_Surface* screenInMemory() { return nullptr; }

    /// Fits the points into the pixels, centred and undistorted.
    Transform toPixels() const;
};

/// A picture of the whole screen that outlives the frames, for a renderer whose screen forgets each frame
/// once it is shown: a frame draws into it only where something has changed, and then it is copied to the
/// screen.
class KeptCanvas {
public:
    explicit KeptCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
    KeptCanvas(const KeptCanvas&) = delete;
    ~KeptCanvas();

    /// Whether the renderer can draw into a picture.
    static bool fits(SDL_Renderer* renderer);
    /// Points the renderer at the canvas for a frame that draws `partly`; a whole frame goes straight to the
    /// screen, which costs less than drawing it into the canvas and copying that. False when the canvas does
    /// not hold the frame before, so that all of it has to be drawn.
    bool begin(Size pixels, bool partly);
    /// Onto the renderer's own screen, after a frame that the canvas took.
    void copyOut();
    /// The renderer has dropped what its pictures held.
    void lose() { lost_ = true; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Size size_;
    bool lost_ = false;
    /// Whether it holds the frame on the screen.
    bool current_ = false;
};

/// Draws into memory, at one pixel a point. It costs nothing until the first frame is drawn.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(Size size);
    ~OffscreenDisplay() override;

    Size points() const override { return size_; }
    Size pixels() const override { return size_; }
    SDL_Renderer* renderer() override;
    void present(const std::vector<Rect>& areas = {}) override;
    bool keepsFrames() const override { return true; }
    bool beginFrame(bool partly) override;
    SDL_Surface* screenInMemory() override;
    /// Draws each frame into a kept canvas first, as a window does whose renderer forgets its frames.
    void drawThroughCanvas();

    /// Of the last frame drawn.
    Color colorAt(Vec2 point);
    /// Every pixel of the last frame drawn, row by row from the upper left.
    std::vector<Color> colors();
    void savePng(const std::string& file);

private:
    struct Canvas;
    Size size_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace ember
