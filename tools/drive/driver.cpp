/*
 * Runs the client against a sandbox or a remote server on a clock that moves only when the driver
 * moves it. The constructor builds the rig and its engine; launch() then puts an application on
 * that engine, and has to come before anything that reaches for the application, the client or the
 * kit. Taps, drags and typing enter through the engine's touches and focused box, and time passes
 * through wait(), which hands frames to runFrames(). What handlers note down in the rig is
 * collected, and emptied, by requests(), analytics() and problems().
 */
#include "drive/driver.h"

#include "sandbox/chat/server.h"

#include <filesystem>

#include "app/stand_in_channel.h"
#include "contracts/game_parts.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

namespace {

/// The seconds that have run: frames, and time passed while the app was closed. Answers come due on it, so
/// setting the wall clock neither hastens nor holds them back.
class RunningClock final : public Clock {
public:
    double getSystemTime() const override { return elapsed; }

    // Moved on by runFrames() and passTime(), never set back by them.
    double elapsed = 0;
};

/// The wall clock that the client and the sandbox read. It runs with the running clock, from where it was
/// set.
class WallClock final : public Clock {
public:
    explicit WallClock(const RunningClock& running) : running_(running) {}
    // After 60 seconds of running with a shift of 3600, this gives 1767585600 + 60 + 3600 =
    // 1767589260.
    double getSystemTime() const override { return start + running_.elapsed + shift; }

    /// Noon of 2026-01-05 at the servers.
    static constexpr double start = 1767585600;
    double shift = 0;

private:
    const RunningClock& running_;
};

// Keeps secrets for as long as the rig lives, so they outlast a second launch() but not the
// driver. An unknown key loads as an empty string.
class MemoryCredentials final : public CredentialStore {
public:
    std::string load(const std::string& key) override { return secrets_[key]; }
    void save(const std::string& key, const std::string& secret) override { secrets_[key] = secret; }

private:
    std::map<std::string, std::string> secrets_;
};

/// The folder given, or else one of its own that goes with it.
class DataFolder {
public:
    explicit DataFolder(const std::string& given) : path(given), temporary_(given.empty()) {
        if (!temporary_) return;
        // mkdtemp overwrites the six X in place with a unique ending, so path holds the real name
        // afterwards.
        path = std::filesystem::temp_directory_path() / "emberwatch-XXXXXX";
        if (!mkdtemp(path.data())) throw Error("cannot make " + path);
    }
    // A copy would remove the folder while the other object still uses it.
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (temporary_) std::filesystem::remove_all(path, ignored);
    }

    std::string path;

private:
    bool temporary_;
};

// The returned function holds the sandbox by reference, so the sandbox must outlive the wire that
// calls it.
WireTap::Server inProcess(sandbox::Sandbox& server) {
    return [&server](const HttpRequest& request) -> HttpResponse {
        const std::string& address = server.realm.address;
        // The slash keeps out a longer address that merely begins alike. It stays in front of the
        // path that handle() receives, as only the address is cut off.
        if (!request.url.starts_with(address + "/")) return {};
        auto [status, body] = server.handle(request.url.substr(address.size()), request.body.value_or(""));
        return {status, std::move(body)};
    };
}

// Relies on shownNodes() being in drawing order: whichever of the two is met first was drawn
// first. False when neither is shown.
bool isDrawnAfter(Stage& stage, const Node& later, const Node& earlier) {
    for (const auto& each : stage.shownNodes()) {
        if (&each.node == &later || &each.node == &earlier) return &each.node != &later;
    }
    return false;
}

} // namespace

// Members are built in the order of declaration and destroyed in reverse, and the constructor
// depends on it: the sandbox reads clock, server reads owned, and wire reads running and server.
struct Driver::Rig {
    // A sandbox is made only when neither a host nor another driver's sandbox is given. With a
    // host alone, server stays null and the wire goes to the remote server; a given sandbox wins
    // over a given host, whose address is overwritten below.
    explicit Rig(Options given)
        : options(std::move(given)),
          folder(options.dataFolder),
          display(options.size),
          owned(options.settings.host.empty() && !options.sandbox
                    ? std::make_unique<sandbox::Sandbox>(
                          RESOURCE_FOLDER, options.seed, [this] { return clock.getSystemTime(); },
                          EMBERWATCH_CHAT_KEY)
                    : nullptr),
          server(owned ? owned.get() : options.sandbox),
          wire(running, server ? inProcess(*server) : remoteServer()) {
        if (server) options.settings.host = server->realm.address;
        if (options.settings.textureKey.empty()) options.settings.textureKey = EMBERWATCH_TEXTURE_KEY;
        if (options.settings.chatKey == 0) options.settings.chatKey = EMBERWATCH_CHAT_KEY;
    }

    Options options;
    DataFolder folder;
    RunningClock running;
    WallClock clock{running};
    MemoryCredentials credentials;
    OffscreenDisplay display;
    std::unique_ptr<sandbox::Sandbox> owned;
    /// Its own, or another driver's.
    sandbox::Sandbox* server;
    std::vector<std::string> problems;
    std::deque<AnalyticsReport> reported;
    // Null until the driver's constructor fills it, since the engine takes references to other
    // members of the finished rig.
    std::unique_ptr<Engine> engine;
    /// After the engine, as the handlers that wait in it may hold nodes.
    WireTap wire;
    std::unique_ptr<Application> application;
    // Declared last and so destroyed first, ahead of the application and the engine whose signals
    // are connected under it.
    Lifetime lifetime;
};

Driver::Driver(Options options) : rig_(std::make_unique<Rig>(std::move(options))) {
    Rig& rig = *rig_;
    rig.engine = std::make_unique<Engine>(Devices{rig.display, rig.wire, rig.clock, rig.credentials, false,
                                                  RESOURCE_FOLDER, rig.folder.path, rig.options.seed});
    engine().resources.missing.connect(rig.lifetime, [&rig](const std::string& path) {
        rig.problems.push_back("missing resource " + path);
    });
    // This replaces any host given in the options, and happens here because launch() passes the
    // host on to each application.
    if (!rig.options.channelAccount.empty())
        rig.options.host = std::make_shared<StandInChannel>(
            engine(), StandInChannel::Options{rig.options.channelAccount, rig.options.settings.host});
}

// Defaulted here, where Rig is a complete type, as unique_ptr needs that to delete it.
Driver::~Driver() = default;

void Driver::launch() {
    Rig& rig = *rig_;
    // The old application goes before the new one is built; assignment alone would have both on
    // the engine at once.
    rig.application.reset();
    rig.application = std::make_unique<Application>(engine(), rig.options.settings, rig.options.host.get());
    // Connected before start(), so that a client created during the start is heard too.
    application().clientCreated.connect(rig.lifetime, [&rig](Client& client) {
        client.kit.errors.reported.connect(rig.lifetime, [&rig](const std::string& message) {
            rig.problems.push_back("error: " + message);
        });
        client.platform.reported.connect(rig.lifetime, [&rig](const AnalyticsReport& report) {
            rig.reported.push_back(report);
            // At the 1001st report the oldest one goes.
            if (rig.reported.size() > analyticsKept) rig.reported.pop_front();
        });
    });
    application().start();
}

std::optional<Widget> Driver::find(const std::string& target) {
    // "slot#2" gives ordinal 2 and the name "slot", hence matches[1]; with a single match it finds
    // nothing. Without an ordinal above 0 the whole target is the name, and the last match is
    // taken, which is the topmost as matches come in drawing order.
    const std::size_t hash = target.rfind('#');
    const int ordinal = hash == target.npos ? 0 : Value(target.substr(hash + 1)).integer();
    const std::string wanted = ordinal > 0 ? target.substr(0, hash) : target;
    // An empty name, as in "#2", would match every visible widget.
    if (wanted.empty()) return std::nullopt;
    const auto matches = visibleWidgets(engine().stage, wanted);
    if (matches.empty() || ordinal > std::ssize(matches)) return std::nullopt;
    return ordinal > 0 ? matches[ordinal - 1] : matches.back();
}

Widget Driver::reach(const std::string& target) {
    const auto widget = find(target);
    if (!widget) throw Error("\"" + target + "\" is not visible");
    // A touch may rightly land on something other than the widget: on a part of it, or on a button
    // drawn beneath its label. Only a receiver drawn after the widget covers it. An overlay inside
    // the widget does not count as part of it, so it can cover it as well.
    const Node* receiver = engine().touches.receiverAt(widget->inView.center());
    const bool isOwn = receiver && receiver->isWithin(*widget->node) &&
                       !(receiver->isOverlay() && receiver != widget->node.get());
    if (receiver && !isOwn && isDrawnAfter(engine().stage, *receiver, *widget->node)) {
        throw Error("\"" + target + "\" is covered by \"" + receiver->name() + "\"");
    }
    return *widget;
}

void Driver::tap(const std::string& target) {
    // The middle of the visible part, not of the whole box, which may be scrolled out of view.
    touch(reach(target).inView.center());
}

void Driver::touch(Vec2 point) {
    engine().touches.begin(point);
    engine().touches.end(point);
}

void Driver::drag(Vec2 from, Vec2 to) {
    // One frame for each step, 0.2 seconds in all. A drag over 120 points moves by 10 each time.
    constexpr int steps = 12;
    engine().touches.begin(from);
    for (int step = 1; step <= steps; ++step) {
        runFrames(1);
        engine().touches.move(from + (to - from) * (1.0 * step / steps));
    }
    engine().touches.end(to);
}

void Driver::type(const std::string& target, const std::string& text) {
    tap(target);
    const auto box = engine().focusedBox();
    if (!box) throw Error("\"" + target + "\" takes no text");
    engine().dispatcher.run([&] {
        // Emptied first, so that the insertion replaces the old text.
        box->setText("");
        box->insert(text);
        box->endEditing();
    });
}

void Driver::host(const std::string& name, const std::string& text) {
    if (!application().hostCall(name, text)) throw Error("the host has no call " + name);
}

// A count above 1 is one long step, not several frames. The clock moves before the engine
// advances, so whatever runs in the frame already reads the new time.
void Driver::runFrames(double count) {
    if (rig_->server) rig_->server->chat->poll();
    engine().workers.finish(); // on the virtual clock, work beside the loop takes no time
    rig_->running.elapsed += count * frameTime;
    engine().advance(count * frameTime);
}

// Time is rounded to whole frames, with at least one: 0.5 seconds are 30 frames, and 0 seconds
// still run 1. If the engine then rests for 0.26 seconds (15.6 frames), 15 are taken at once and
// 15 are left.
void Driver::wait(double seconds) {
    // Frames in which nothing would happen are taken in one step, as the real loop sleeps through them. The
    // chat server answers first, so that bytes on their way wake the client as they would the real loop.
    for (double left = std::max(1.0, std::round(seconds / frameTime)); left > 0;) {
        if (rig_->server) rig_->server->chat->poll();
        // Work beside the loop hands its result over in the next frame, which may start more.
        const double count = engine().workers.busy()
                                 ? 1.0
                                 : std::clamp(std::floor(engine().restsFor(false) / frameTime), 1.0, left);
        runFrames(count);
        left -= count;
    }
}

// The condition is tested before any frame runs and once more after the last wait, so one that
// already holds costs no time.
bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double between = 3 * frameTime;
    for (double waited = 0; !condition(); waited += between) {
        if (waited >= seconds) return false;
        wait(between);
    }
    return true;
}

void Driver::passTime(double seconds) {
    // The engine is not advanced here, so what has come due in the meantime waits for the next
    // frame.
    rig_->running.elapsed += seconds;
}

void Driver::setWallClock(double moment) {
    // Only the difference is added: if the clock reads 1000 and 1600 is wanted, shift grows by 600
    // and elapsed stays as it is.
    rig_->clock.shift += moment - rig_->clock.getSystemTime();
}

double Driver::wallClock() const {
    return rig_->clock.getSystemTime();
}

std::vector<SentRequest> Driver::requests() {
    const auto sent = std::exchange(wire().sent, {});
    return {sent.begin(), sent.end()};
}

std::vector<AnalyticsReport> Driver::analytics() {
    const auto told = std::exchange(rig_->reported, {});
    return {told.begin(), told.end()};
}

std::vector<std::string> Driver::problems() {
    // Noted problems and sandbox faults are handed over once, but faulty text is looked for
    // afresh, so it is reported at each call while it stays on show.
    auto found = std::exchange(rig_->problems, {});
    if (rig_->server) {
        for (const auto& fault : std::exchange(server().faults, {})) found.push_back("sandbox: " + fault);
    }
    for (auto& each : textProblems(engine().stage)) found.push_back(std::move(each));
    return found;
}

void Driver::shot(const std::string& file) {
    engine().draw();
    display().savePng(file);
}

std::vector<std::string> Driver::routes() {
    auto names = kit().screens.names();
    // A dialog that has a screen's name is the second of that name.
    for (auto& name : kit().dialogs.names())
        names.push_back(kit().screens.has(name) ? name + std::string(secondOfAName) : std::move(name));
    return names;
}

void Driver::open(const std::string& name) {
    const Openers openers = allOpeners();
    // Openers come first, under the full name, so one may be registered for a name with the suffix
    // too. After that "shop#2" shows the dialog "shop", and a plain name prefers the screen to the
    // dialog.
    if (const auto opener = openers.find(name); opener != openers.end()) return opener->second(*this);
    if (name.ends_with(secondOfAName))
        return kit().dialogs.showByName(std::string_view(name).substr(0, name.size() - secondOfAName.size()));
    kit().screens.has(name) ? kit().screens.switchByName(name) : kit().dialogs.showByName(name);
}

Reply Driver::ask(const std::string& command, Params params) {
    std::optional<Reply> answer;
    // Declared after answer and so destroyed before it: the request's lifetime ends first when
    // this function gives up, while its handler writes to that local variable.
    const Lifetime waiting;
    kit().channel.send(waiting,
                       {command, std::move(params), [&answer](const Reply& reply) { answer = reply; }});
    // The former value is put back on every way out, so an inner call does not clear the flag for
    // an outer one.
    const bool before = std::exchange(asking_, true);
    bool answered = false;
    try {
        answered = waitUntil([&answer] { return answer.has_value(); });
    } catch (...) {
        asking_ = before;
        throw;
    }
    asking_ = before;
    if (!answered) throw Error("no reply to " + command);
    return *answer;
}

WireTap& Driver::wire() {
    return rig_->wire;
}

Engine& Driver::engine() {
    return *rig_->engine;
}

OffscreenDisplay& Driver::display() {
    return rig_->display;
}

// client(), kit() and game() come through here, so they throw as well before launch().
Application& Driver::application() {
    if (!rig_->application) throw Error("the client has not been launched");
    return *rig_->application;
}

GameParts& Driver::game() {
    if (!client().game()) throw Error("no player is logged in");
    return *client().game();
}

sandbox::Sandbox& Driver::server() {
    if (!rig_->server) throw Error("the sandbox is not in this process");
    return *rig_->server;
}

// Needs both a sandbox in this process and a launched client.
sandbox::Player& Driver::player() {
    return server().realm.world.players.at(kit().session.uid);
}

} // namespace drive
