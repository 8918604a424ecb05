#pragma once

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/display.h"
#include "engine/graphics/assets.h"
#include "engine/graphics/painter.h"
#include "engine/io/audio.h"
#include "engine/io/credential_store.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"
#include "engine/io/watches.h"
#include "engine/io/workers.h"
#include "engine/layout/layouts.h"
#include "engine/scene/touch_router.h"

namespace ember {

class EditBox;

/// The outside world as the engine meets it. All of it outlives the engine, and tests replace it.
struct Devices {
    Display& display;
    Http& http;
    Clock& clock;
    CredentialStore& credentials;
    bool hasSound = false;
    std::string resourceFolder;
    /// Where the user's settings and downloads are kept.
    std::string dataFolder;
    std::uint64_t seed = 1;
};

/// Everything that outlasts a restart of the client.
class Engine {
public:
    explicit Engine(const Devices& devices);
    ~Engine();

    /// One frame without its drawing: actions, timers, then the transfers that have ended and the watched
    /// descriptors that are ready.
    void advance(double seconds);
    void draw();
    /// Real seconds that the loop may sleep, unless input comes or a watched descriptor becomes ready: none
    /// while one is ready already.
    double restsFor(bool watched) const;

    /// The edit box that takes the keyboard, if it is still shown.
    Ptr<EditBox> focusedBox() const;

    /// Forgets every loaded file, as after the search path has changed.
    void purgeCaches();
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    Display& display;
    Http& http;
    Clock& clock;
    CredentialStore& credentials;
    const std::string dataFolder;
    Log log;
    Random random;
    Resources resources;
    KeyValueStore store;
    Audio audio;
    Assets assets;
    Dispatcher dispatcher;
    Watches watches;
    Workers workers{watches};
    Stage stage;
    Layouts layouts;
    TouchRouter touches;
    /// For measuring: while set, each frame's plain copies are written down there.
    std::vector<DrawnCopy>* drawnCopies = nullptr;

private:
    /// Runs the handlers of the transfers that have ended.
    void runTransfers();

    Lifetime lifetime_;
    std::uint64_t framesDrawn_ = 0;
    bool quitting_ = false;
};

} // namespace ember
