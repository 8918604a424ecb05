#pragma once

#include <deque>
#include <map>

#include "engine/base/clock.h"
#include "engine/io/http.h"

namespace drive {

struct SentRequest {
    std::string func;
    /// As sent: "[1,\"a\"]", or "{}" for none.
    std::string param;
    /// The whole body.
    std::string form;
    std::string url;
};

/// Stands between the client and its server: notes every request, and replaces, drops or delays answers.
class WireTap final : public ember::Http {
public:
    using Server = std::function<ember::HttpResponse(const ember::HttpRequest&)>;

    /// What happens to one request. With a body or a failure, the server never hears of it.
    struct Script {
        std::optional<std::string> body;
        bool fails = false;
        double delay = 0;
    };

    WireTap(const ember::Clock& clock, Server server) : clock_(clock), server_(std::move(server)) {}

    /// For the next request of that name that no earlier script has claimed. A delay joins the script before
    /// it.
    void reply(const std::string& func, std::string body) { scripts_[func].push_back({std::move(body)}); }
    void drop(const std::string& func) { scripts_[func].push_back({.fails = true}); }
    void delay(const std::string& func, double seconds);
    /// Keeps the requests of that name back, unnoted and unanswered, until `release` sends the latest of
    /// them.
    void hold(const std::string& func) { held_.try_emplace(func); }
    void release(const std::string& func);

    void send(ember::HttpRequest request, ember::HttpHandlers handlers) override;
    std::vector<std::function<void()>> poll() override;
    bool busy() const override { return !pending_.empty(); }

    /// The newest requests, as nothing may read them in a long run.
    static constexpr std::size_t sentKept = 1000;
    std::deque<SentRequest> sent;
    /// May change every answer and its delay, after the scripts.
    std::function<void(const SentRequest&, ember::HttpResponse&, double& delay)> meddle;

private:
    const ember::Clock& clock_;
    Server server_;
    std::map<std::string, std::deque<Script>> scripts_;
    std::map<std::string, std::function<void()>> held_;
    /// By the moment at which each is due.
    std::multimap<double, std::function<void()>> pending_;
};

/// Asks a real server, and waits for its answer.
WireTap::Server remoteServer();

} // namespace drive
