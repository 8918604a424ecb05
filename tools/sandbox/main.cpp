/*
 * Parses the command line, builds the sandbox and serves until a stop signal arrives. serve()
 * adopts a saved world if there is one, starts the server and prints its address, then polls the
 * chat on a second thread while the main thread waits for the signal. The chat thread holds
 * sandbox.turn during each poll. An exception on the main thread ends in main(), which prints it
 * and returns 1.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

#include "sandbox/chat/server.h"
#include "sandbox/server.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

struct Options {
    // The link leads to the running binary, so the default folder is found beside the binary's own
    // folder, whatever the working directory is.
    std::string resourceFolder = fs::read_symlink("/proc/self/exe").parent_path() / "../resources";
    std::string worldFile;
    /// The version and the zip archive of a resource update.
    std::pair<std::string, std::string> update;
    int port = 0;
    int chatPort = 0;
    std::int32_t chatKey = EMBERWATCH_CHAT_KEY;
    std::uint64_t seed = 1;
};

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

/// A crash leaves the old world or the new one, never half of either.
void save(const World& world, const std::string& file) {
    const std::string draft = file + ".tmp";
    // The temporary stream stays open until the whole condition is evaluated, so flush() is what
    // hands the data over before the rename. A failed write skips the rename and leaves the old
    // file in place.
    if (!(std::ofstream(draft, std::ios::binary) << world.save()).flush() ||
        std::rename(draft.c_str(), file.c_str()) != 0) {
        std::cerr << "sandbox: cannot save " << file << '\n';
    }
}

void serve(const Options& options) {
    Sandbox sandbox(
        options.resourceFolder, options.seed,
        [] {
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        },
        options.chatKey, options.chatPort);
    // An empty path does not exist either, so without a world file, or on the first run with a new
    // one, the sandbox keeps its fresh world.
    if (fs::exists(options.worldFile)) sandbox.adopt(World::load(contentOf(options.worldFile)));
    if (const auto& [version, package] = options.update; !version.empty())
        sandbox.files = {{Sandbox::versionPath, version}, {Sandbox::packagePath, contentOf(package)}};

    // Threads inherit the signal mask, so the signals are blocked before the server and the chat
    // thread start. Otherwise one could be delivered to another thread and end the process instead
    // of waking sigwait().
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int each : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, each);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server server(sandbox, options.port, [&] {
        // Swapping in an empty list means that a fault is printed once.
        for (const auto& fault : std::exchange(sandbox.faults, {})) std::cerr << "sandbox: " << fault << '\n';
        if (!options.worldFile.empty()) save(sandbox.realm.world, options.worldFile);
    });
    std::cout << server.address() << std::endl;
    std::atomic<bool> stopping = false;
    std::thread chat([&] {
        constexpr auto pause = std::chrono::milliseconds(5);
        while (!stopping) {
            {
                // The lock ends with this inner block, before the pause, so that others can take
                // their turn meanwhile.
                const std::scoped_lock lock(sandbox.turn);
                sandbox.chat->poll();
            }
            std::this_thread::sleep_for(pause);
        }
    });
    int received = 0;
    sigwait(&stopSignals, &received);
    // The thread uses locals of this function, and destroying a thread that is still joinable
    // would terminate the process, so it is stopped and joined before the return.
    stopping = true;
    chat.join();
}

} // namespace
} // namespace sandbox

int main(int argc, char** argv) {
    try {
        sandbox::Options options;
        CLI::App line(
            "A stand-in for the game's servers. It prints its address, and serves until it is stopped.",
            "sandbox");
        line.add_option("--port", options.port, "On loopback; without it, a free one");
        line.add_option("--world", options.worldFile,
                        "The file that keeps the world; without it, nothing is kept");
        line.add_option("--update", options.update,
                        "Offers a resource update: its version and its zip archive")
            ->check(CLI::ExistingFile.application_index(1));
        line.add_option("--seed", options.seed, "Of a new world");
        line.add_option("--chat-port", options.chatPort,
                        "Of the chat server, on loopback; without it, a free one");
        line.add_option("--chat-key", options.chatKey, "What clients must log in to the chat server with")
            ->envname("EMBERWATCH_CHAT_KEY");
        line.add_option("--resources", options.resourceFolder, "The packaged resources")
            ->check(CLI::ExistingDirectory);
        CLI11_PARSE(line, argc, argv);
        sandbox::serve(options);
    } catch (const std::exception& error) {
        std::cerr << "sandbox: " << error.what() << '\n';
        return 1;
    }
}
