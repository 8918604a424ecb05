#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

struct SDL_Renderer;

namespace ember {

/// What frames are drawn on. Its size in points is fixed; its pixels may come and go with a window.
class Display {
public:
    virtual ~Display() = default;

    virtual Size points() const = 0;
    virtual Size pixels() const = 0;
    virtual SDL_Renderer* renderer() = 0;
    virtual void present() = 0;
    /// Whether a frame keeps what the one before it drew, so that only what has changed need be drawn.
    virtual bool keepsFrames() const { return false; }

    /// Fits the points into the pixels, centred and undistorted.
    Transform toPixels() const;
};

/// Draws into memory, at one pixel a point. It costs nothing until the first frame is drawn.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(Size size);
    ~OffscreenDisplay() override;

    Size points() const override { return size_; }
    Size pixels() const override { return size_; }
    SDL_Renderer* renderer() override;
    void present() override;
    bool keepsFrames() const override { return true; }

    /// Of the last frame drawn.
    Color colorAt(Vec2 point);
    void savePng(const std::string& file);

private:
    struct Canvas;
    Size size_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace ember
