#pragma once

#include <vector>

#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace ember {

/// The software renderer's frame, drawn in memory at a size of its own and shown on a window only where it
/// has changed: copied, or scaled where the window is of another size, straight onto the window's pixels,
/// which go to the screen as they are, never through a texture of OpenGL. Only the changed areas are scaled.
class FrameInMemory {
public:
    /// Throws when the renderer cannot be made.
    FrameInMemory(SDL_Window* window, Size pixels);
    FrameInMemory(const FrameInMemory&) = delete;
    ~FrameInMemory();

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return frame_; }
    Size pixels() const { return pixels_; }

    /// Shows `areas` of the frame, in its pixels, or the whole of it for none, and always after the window
    /// has changed.
    void show(const std::vector<Rect>& areas);
    /// From the frame's pixels to the window's, centred and undistorted.
    Transform toWindow() const;

private:
    /// The window's pixels where `area` of the frame shows, with a pixel beside it that its scaling reaches.
    Rect shownArea(const Rect& area, const Transform& fit, Size window) const;
    void showWhole(SDL_Surface& window, const Transform& fit);

    SDL_Window* window_;
    Size pixels_;
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    /// The window's pixels as they were at the last frame shown, which changes when the window is resized.
    SDL_Surface* shownOn_ = nullptr;
    Size shownSize_;
};

} // namespace ember
