#pragma once

#include <memory>
#include <mutex>

#include "sandbox/realm.h"

namespace sandbox {

struct Handlers;
namespace chat {
class Server;
}

struct Response {
    int status = 200;
    std::string body;
};

/// Reads a query or a posted form.
std::map<std::string, std::string> parseForm(std::string_view encoded);

/// A stand-in for the game's servers, behind the plainest view of HTTP.
class Sandbox {
public:
    static constexpr const char* versionPath = "/update/version";
    static constexpr const char* packagePath = "/update/package.zip";

    /// The chat server listens on `chatPort`, a free one for 0, and lets in clients with `chatKey`.
    Sandbox(const std::string& resourceFolder, std::uint64_t seed, std::function<double()> now,
            std::int32_t chatKey, int chatPort = 0);
    ~Sandbox();

    /// Takes over a world kept from an earlier run, and seeds into it what it lacks.
    void adopt(World world);

    /// `target` is the path with its query. "/pay/notify?order=CODE" is the payment provider's word that the
    /// order was paid, and with "&cancel=1" that it was not.
    Response handle(std::string_view target, std::string_view body);

    Realm realm;
    /// Its work is done when it is polled.
    std::unique_ptr<chat::Server> chat;
    /// Taken by whoever answers a request or polls the chat server, so that only one works on the realm.
    std::mutex turn;
    /// What is served as it is, by path: the version file and the package of a resource update.
    std::map<std::string, std::string, std::less<>> files = {{versionPath, "1.0.1"}};
    /// Commands that nobody answers and handlers that broke, for whoever runs the sandbox to collect.
    std::vector<std::string> faults;

private:
    /// Seeds a new world, or copies the one seeded last in this process from the same seed, time and files.
    void seedNewWorld(std::uint64_t seed);
    void seedWorld();
    void seatRoom();
    std::string configure(const std::map<std::string, std::string>& form);
    std::string command(std::map<std::string, std::string> form);
    /// "order" is the trade code; with "cancel" the payment failed.
    bool notifyPayment(const std::map<std::string, std::string>& form);

    std::unique_ptr<const Handlers> handlers_;
    std::string resourceFolder_;
};

} // namespace sandbox
