#pragma once

#include "app/application.h"
#include "contracts/client.h"
#include "drive/inspection.h"
#include "drive/wire_tap.h"
#include "platform/analytics.h"
#include "sandbox/sandbox.h"

namespace ember {
class GameParts;
} // namespace ember

namespace drive {

struct Options {
    /// Without a host, the sandbox answers in process.
    ember::Settings settings;
    /// Without one, the run starts fresh and leaves nothing behind.
    std::string dataFolder;
    std::uint64_t seed = 1;
    ember::Size size{640, 1136};
    /// The sandbox of another driver, for a second client in the same world, on that driver's clock.
    sandbox::Sandbox* sandbox = nullptr;
    /// The native app around the client; without one, the local adapter serves.
    std::shared_ptr<ember::Host> host;
    /// With one, the desktop's stand-in channel is the host, signed in as this account.
    std::string channelAccount;
};

/// The whole client, headless and on a virtual clock. What cannot be done throws.
class Driver {
public:
    static constexpr double frameTime = 1.0 / 60;

    explicit Driver(Options options = {});
    ~Driver();

    /// Starts the client; again, as after the app was closed. The sandbox and the stored settings stay.
    void launch();
    /// Logs in through the real screens, creating a hero if need be, and stops on the home screen.
    void start(const std::string& account);

    /// A touch on the topmost visible widget of that name or text; "name#2" is the second in drawing order.
    void tap(const std::string& target);
    void touch(ember::Vec2 point);
    void drag(ember::Vec2 from, ember::Vec2 to);
    /// Taps an edit box and replaces its text.
    void type(const std::string& target, const std::string& text);
    void host(const std::string& name, const std::string& text = "");

    void wait(double seconds);
    /// Runs frames until the condition holds; false when it has not within the time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Moves the wall clock on while no frame runs, as when the app is closed.
    void passTime(double seconds);
    /// Sets the wall clock that the client and the sandbox read, in seconds since 1970, as a player may set
    /// the phone's. Game time, and the answers on their way, go on as before.
    void setWallClock(double moment);
    double wallClock() const;

    std::vector<Widget> widgets() { return visibleWidgets(engine().stage); }
    std::optional<Widget> find(const std::string& target);
    /// These two give what has come up since they were last asked.
    std::vector<SentRequest> requests();
    std::vector<std::string> problems();
    /// What the client has told the host's analytics, and reported of spends and the tutorial, since last
    /// asked: the newest, as nothing may read them in a long run.
    std::vector<ember::AnalyticsReport> analytics();
    static constexpr std::size_t analyticsKept = 1000;
    void shot(const std::string& file);

    /// A dialog that has a screen's name is listed, and opened, as that name followed by this.
    static constexpr std::string_view secondOfAName = "#2";
    std::vector<std::string> routes();
    /// Opens a screen or dialog, with arguments taken from the sandbox.
    void open(const std::string& name);
    /// Sends a command as the player and waits for its reply.
    ember::Reply ask(const std::string& command, ember::Params params = {});
    /// An opener waits for a reply that it asked for.
    bool isAsking() const { return asking_; }

    WireTap& wire();
    ember::Engine& engine();
    ember::OffscreenDisplay& display();
    ember::Application& application();
    ember::Client& client() { return application().client(); }
    ember::Kit& kit() { return client().kit; }
    /// Throws while no player is logged in.
    ember::GameParts& game();
    /// These two throw when the driver talks to an endpoint.
    sandbox::Sandbox& server();
    /// What the sandbox knows of the player who is logged in.
    sandbox::Player& player();

private:
    struct Rig;
    Widget reach(const std::string& target);
    void runFrames(double count);

    std::unique_ptr<Rig> rig_;
    bool asking_ = false;
};

} // namespace drive
