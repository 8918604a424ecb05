/*
 * Opens an SDL window, chooses how frames reach it and runs the engine's loop. A software renderer
 * is replaced by a frame in memory; another one draws through a kept canvas if that fits it, and
 * otherwise straight to the window. Each turn of the loop draws if needed, sleeps until the
 * engine's next moment or an earlier wake, advances the engine by the time that has passed and
 * then handles the waiting events. Mouse positions arrive in window units and go through toPoints
 * before the engine gets them.
 */
#include "engine/window.h"

#include <SDL.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/graphics/software.h"
#include "engine/widgets/edit_box.h"

namespace ember {
namespace {

constexpr double frameTime = 1.0 / 60;
/// Nobody sees a minimised game, so its timers may run a little late.
constexpr double minimisedFrameTime = 0.1;
constexpr double longestSleep = 5;

constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}};

template <class ChronoClock>
double secondsOf() {
    return std::chrono::duration<double>(ChronoClock::now().time_since_epoch()).count();
}

// Takes over a string that SDL has allocated: copies it, frees it, and makes an empty string of
// null.
std::string takeText(char* owned) {
    std::string text = owned ? owned : "";
    SDL_free(owned);
    return text;
}

bool hasScreen() {
    // The driver has a name only once the video subsystem runs. The two drivers below start
    // without a display, so starting alone proves nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

} // namespace

double SystemClock::getSystemTime() const {
    return secondsOf<std::chrono::system_clock>();
}

std::string userDataFolder(const std::string& application) {
    const std::string folder = takeText(SDL_GetPrefPath("", application.c_str()));
    if (folder.empty()) throw Error(std::string("no folder for the user's data: ") + SDL_GetError());
    // SDL ends the path with a separator, which is cut off here.
    return folder.substr(0, folder.size() - 1);
}

Window::Window(const std::string& title, Size points) : points_(points) {
    constexpr double shareOfDesktop = 0.92;
    // The hints come before hasScreen starts the video subsystem, because SDL reads some of them
    // only at that time.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's pixels go to the screen as they are: through a texture of OpenGL, which without a GPU is
    // drawn in software too, every frame would cost the whole window however little of it changed.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!hasScreen()) throw Error("there is no display to open a window on");
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // Shrinks a window that is too tall but never enlarges it: 1000 points on a desktop with 800
    // usable give a scale of 0.736. Both sides share the scale, so the shape stays.
    const double scale = known ? std::min(1.0, desktop.h * shareOfDesktop / points.height) : 1;
    window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(points.width * scale),
        static_cast<int>(points.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Covers both failures, since without a window no renderer was created either.
    if (!renderer_) throw Error(std::string("cannot open a window: ") + SDL_GetError());
    if (isSoftware(renderer_)) {
        // It draws at a point a pixel, and the window shows and scales only what a frame has changed.
        SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
        memory_ = std::make_unique<FrameInMemory>(window_, points);
        renderer_ = memory_->renderer();
    } else if (KeptCanvas::fits(renderer_)) {
        canvas_ = std::make_unique<KeptCanvas>(renderer_);
    }
    keepsFrames_ = memory_ || canvas_;
    SDL_SetWindowMinimumSize(window_, 160, 240);
}

Window::~Window() {
    // The canvas was made with the renderer, so it goes first. A renderer that came from memory_
    // is left to memory_ and must not be destroyed here as well. The window goes after both.
    canvas_.reset();
    if (memory_) {
        memory_.reset();
    } else {
        SDL_DestroyRenderer(renderer_);
    }
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Size Window::pixels() const {
    if (memory_) return memory_->pixels();
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

bool Window::beginFrame(bool partly) {
    return !canvas_ || canvas_->begin(pixels(), partly);
}

SDL_Surface* Window::screenInMemory() {
    return memory_ ? memory_->surface() : nullptr;
}

void Window::present(const std::vector<Rect>& areas) {
    if (memory_) {
        memory_->show(areas);
    } else {
        // What the back buffer holds after a present is undefined, so the lasting picture lives in
        // the canvas and is copied out before each one.
        if (canvas_) canvas_->copyOut();
        SDL_RenderPresent(renderer_);
    }
    presented();
}

double Window::density() const {
    // Starting from 1 keeps the division defined if SDL fills in nothing. A window 800 units and
    // 1600 pixels wide has a density of 2.
    int units = 1, width = 1, height = 1;
    SDL_GetWindowSize(window_, &units, nullptr);
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return static_cast<double>(width) / units;
}

Transform Window::toWindowPixels() const {
    return memory_ ? memory_->toWindow() : Transform();
}

Vec2 Window::toPoints(int x, int y) const {
    // Undoes the way to the screen from its end: window units become window pixels, then the
    // renderer's pixels, then points.
    return toPixels().inverse().apply(toWindowPixels().inverse().apply(Vec2(x, y) * density()));
}

void Window::run(Engine& engine) {
    // The steady clock never runs backwards, so setting the system's time cannot make a turn's
    // length negative.
    const auto now = secondsOf<std::chrono::steady_clock>;
    double lastFrame = now();
    while (!engine.isQuitting()) {
        if (!minimised_ && engine.stage.needsDrawing()) engine.draw();
        followFocus(engine);

        // Never faster than the frame rate, however busy the mouse is.
        const auto millisecondsUntil = [&](double moment) {
            return static_cast<int>(std::max(0.0, std::ceil((moment - now()) * 1000)));
        };
        // While minimised, a wish for 0.02 seconds becomes 0.1; in either state a wish for 60 is
        // cut to 5.
        const double rest =
            std::clamp(engine.restsFor(!minimised_), minimised_ ? minimisedFrameTime : 0, longestSleep);
        // The first wait cannot be cut short, which holds the turns about a 60th of a second
        // apart. It stops a millisecond early and leaves the rest to the second wait, which the
        // waker can end.
        SDL_Delay(std::max(0, millisecondsUntil(lastFrame + frameTime) - 1));
        waker_.sleep(engine.watches.waiting(), millisecondsUntil(lastFrame + rest));

        // Measured from wake to wake, so the time spent drawing and handling events counts towards
        // the next advance.
        const double previous = std::exchange(lastFrame, now());
        engine.advance(lastFrame - previous);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(engine, event);
    }
}

void Window::handle(Engine& engine, const SDL_Event& event) {
    const auto box = engine.focusedBox();
    switch (event.type) {
    case SDL_QUIT: return engine.quit();
    case SDL_WINDOWEVENT: return handleWindowEvent(engine, event.window.event);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // After such a reset the pixels of render targets are gone, so the canvas must not be
        // taken for the last frame.
        if (canvas_) canvas_->lose();
        return engine.stage.requestDrawing();
    case SDL_KEYDOWN: return engine.dispatcher.run([&] { handleKey(engine, event); });
    case SDL_MOUSEMOTION: return engine.touches.move(toPoints(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return engine.touches.wheel(toPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.touches.begin(toPoints(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.touches.end(toPoints(event.button.x, event.button.y));
        return;
    case SDL_TEXTINPUT:
        if (box) engine.dispatcher.run([&] { box->insert(event.text.text); });
        return;
    case SDL_TEXTEDITING:
        if (box) box->compose(event.edit.text);
        return;
    }
}

void Window::handleWindowEvent(Engine& engine, int what) {
    // Done for every window event, since a window that was resized or uncovered may need its
    // picture again.
    engine.stage.requestDrawing();
    const bool back = what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED;
    // The exchange lets each signal through only on a real change: a second minimise in a row is
    // silent, and so is maximising a window that was in sight.
    if (what == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true))
        engine.dispatcher.run(wentToBackground);
    if (back && std::exchange(minimised_, false)) engine.dispatcher.run(cameToForeground);
}

void Window::handleKey(Engine& engine, const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    const auto box = engine.focusedBox();
    // Repeats are left out, so that holding the key down to leave a box does not go on to signal
    // backPressed as well.
    if ((pressed.sym == SDLK_ESCAPE || pressed.sym == SDLK_AC_BACK) && !event.key.repeat)
        return box ? box->endEditing() : backPressed();
    if (!box) return;
    // Control on most systems, Command on a Mac.
    if (pressed.sym == SDLK_v && pressed.mod & (KMOD_CTRL | KMOD_GUI))
        return box->insert(takeText(SDL_GetClipboardText()));
    for (const auto& [code, key] : editingKeys) {
        if (code == pressed.sym) box->press(key);
    }
}

void Window::followFocus(const Engine& engine) const {
    const auto box = engine.focusedBox();
    // Goes on only when SDL's text input and the presence of a focused box disagree, so most turns
    // of the loop end here.
    if ((box != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!box) return SDL_StopTextInput();
    const Rect place = toWindowPixels().bounds(toPixels().bounds(box->worldBox()));
    // SDL expects the rectangle in window units, so the pixels are divided by the density, the
    // reverse of toPoints.
    const auto units = [this](double pixels) { return static_cast<int>(pixels / density()); };
    SDL_Rect candidates{units(place.x), units(place.y), units(place.width), units(place.height)};
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
}

} // namespace ember
