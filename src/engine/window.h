#pragma once

#include "engine/base/clock.h"
#include "engine/base/lifetime.h"
#include "engine/display.h"
#include "engine/frame_in_memory.h"
#include "engine/io/waker.h"

struct SDL_Window;
union SDL_Event;

namespace ember {

class Engine;

class SystemClock final : public Clock {
public:
    double getSystemTime() const override;
};

/// The folder in which the system keeps this application's files for the user.
std::string userDataFolder(const std::string& application);

/// A resizable window on the desktop, and the loop that runs an engine in it.
class Window final : public Display {
public:
    /// Throws when there is no screen to open it on.
    Window(const std::string& title, Size points);
    Window(const Window&) = delete;
    ~Window() override;

    Size points() const override { return points_; }
    Size pixels() const override;
    SDL_Renderer* renderer() override { return renderer_; }
    void present(const std::vector<Rect>& areas) override;
    bool keepsFrames() const override { return keepsFrames_; }
    bool beginFrame(bool partly) override;
    SDL_Surface* screenInMemory() override;

    /// Runs until the engine quits or the window is closed. It sleeps whenever nothing has to happen.
    void run(Engine& engine);

    /// After each frame has been shown.
    Signal<> presented;
    Signal<> backPressed;
    Signal<> wentToBackground;
    Signal<> cameToForeground;

private:
    void handle(Engine& engine, const SDL_Event& event);
    void handleWindowEvent(Engine& engine, int what);
    void handleKey(Engine& engine, const SDL_Event& event);
    void followFocus(const Engine& engine) const;
    /// Pixels for each unit of the window system.
    double density() const;
    /// From the pixels that the renderer draws to those of the window.
    Transform toWindowPixels() const;
    Vec2 toPoints(int x, int y) const;

    Size points_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool minimised_ = false;
    /// A renderer that draws in memory keeps its pixels past a frame; another keeps them in a canvas.
    bool keepsFrames_ = false;
    /// Where the software renderer draws.
    std::unique_ptr<FrameInMemory> memory_;
    std::unique_ptr<KeptCanvas> canvas_;
    /// Wakes the loop's sleep when a watched descriptor, such as the chat's socket, is ready.
    Waker waker_;
};

} // namespace ember
