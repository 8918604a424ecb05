#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/application.h"
#include "app/stand_in_channel.h"
#include "engine/engine.h"
#include "engine/window.h"

namespace ember {
namespace {

struct Launch {
    Settings settings{.textureKey = EMBERWATCH_TEXTURE_KEY, .chatKey = EMBERWATCH_CHAT_KEY};
    // Found from the program's own place, not the working directory: a program at
    // /opt/game/bin/emberwatch looks in /opt/game/bin/../resources, which is /opt/game/resources.
    std::string resourceFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources";
    std::string dataFolder;
    std::pair<int, int> size{640, 1136};
    std::string frameLog;
    /// Plays through the stand-in channel, signed in as this account.
    std::string channelAccount;
    bool verbose = false;
};

void describe(CLI::App& options, Launch& launch) {
    // Either the option or its environment variable meets the requirement; the command line wins
    // if both are given.
    options.add_option("--endpoint", launch.settings.host, "The server: HOST:PORT, or https://HOST")
        ->envname("EMBERWATCH_ENDPOINT")
        ->required();
    options.add_option("--data-dir", launch.dataFolder, "Where settings and downloads are kept");
    options.add_option("--resources", launch.resourceFolder, "The packaged resources")
        ->check(CLI::ExistingDirectory);
    // The text is split at the x and the range is checked for each number, so 640x960 passes and
    // 600x960 is refused.
    options.add_option("--size", launch.size, "The screen in points, such as 640x960 or 768x1024")
        ->delimiter('x')
        ->check(CLI::Range(640, 2048));
    options.add_option("--texture-key", launch.settings.textureKey, "The key of encrypted pictures")
        ->envname("EMBERWATCH_TEXTURE_KEY");
    options.add_option("--chat-key", launch.settings.chatKey, "The number that logs in to the chat server")
        ->envname("EMBERWATCH_CHAT_KEY");
    options
        .add_option("--test-password", launch.settings.testPassword, "Opens the switch to the test servers")
        ->envname("EMBERWATCH_TEST_PASSWORD");
    options
        .add_option("--binding-test-token", launch.settings.bindingTestToken,
                    "Stands in for a social-network login")
        ->envname("EMBERWATCH_BINDING_TEST_TOKEN");
    options.add_option("--channel", launch.channelAccount,
                       "Signs in as ACCOUNT through a stand-in channel, whose payments ask in the window and "
                       "are reported to the endpoint's payment notice");
    options
        .add_option("--max-reply", launch.settings.replyBytes,
                    "The longest reply taken from a server, in bytes; a longer one is a network failure")
        ->capture_default_str();
    options.add_flag("--verbose", launch.verbose, "Writes the log to the console");
    options.add_option("--frame-log", launch.frameLog, "Writes a line to this file for each frame shown");
}

// The locals are destroyed in reverse order, which matters here: the engine uses the window,
// network, clock and credentials declared before it, and the application uses the engine and the
// channel.
void play(const Launch& launch) {
    Window window("Emberwatch", {launch.size.first, launch.size.second});
    const auto http = makeNetworkHttp();
    const auto credentials = makeSystemCredentialStore("org.emberwatch.Client");
    SystemClock clock;
    Engine engine({window, *http, clock, *credentials, true, launch.resourceFolder,
                   launch.dataFolder.empty() ? userDataFolder("emberwatch") : launch.dataFolder,
                   std::random_device()()});
    // Stays null without an account, and the application then runs without a host.
    std::unique_ptr<StandInChannel> channel;
    if (!launch.channelAccount.empty())
        channel = std::make_unique<StandInChannel>(
            engine, StandInChannel::Options{launch.channelAccount, launch.settings.host});
    Application application(engine, launch.settings, channel.get());

    // Declared after the application, so that the connections made with it end before the
    // application is destroyed.
    const Lifetime running;
    if (launch.verbose)
        engine.log.written.connect(running, [](const std::string& line) { std::clog << line << '\n'; });
    std::ofstream frames;
    if (!launch.frameLog.empty()) {
        frames.open(launch.frameLog);
        // std::endl flushes each line, so the frames logged so far are in the file even if the
        // program is killed.
        window.presented.connect(running, [&] { frames << clock.getSystemTime() << std::endl; });
    }
    // These names must match the ones that Application::hostCall compares; the false that it
    // returns for an unknown name is ignored here.
    window.backPressed.connect(running, [&] { application.hostCall("escapeKeyPressed"); });
    window.wentToBackground.connect(running, [&] { application.hostCall("applicationOnDeactive"); });
    window.cameToForeground.connect(running, [&] { application.hostCall("applicationOnActive"); });
    // Must come before the window runs, since the host calls above use the client that this
    // creates.
    application.start();
    window.run(engine);
}

} // namespace
} // namespace ember

int main(int argc, char** argv) {
    try {
        ember::Launch launch;
        CLI::App options("Emberwatch, an idle role-playing game.", "emberwatch");
        ember::describe(options, launch);
        // Returns from main by itself for --help or a wrong option, with the parser's own exit
        // code; the catch below handles what building the Launch or play() throws.
        CLI11_PARSE(options, argc, argv);
        ember::play(launch);
    } catch (const std::exception& error) {
        std::cerr << "emberwatch: " << error.what() << '\n';
        return 1;
    }
}
