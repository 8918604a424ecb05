/*
 * Puts a sandbox behind an HTTP listener that runs on a thread of its own. GET and POST requests
 * for any path end in the same function, which holds the sandbox's `turn` while it handles the
 * request and runs the callback. The sandbox is kept by reference, so it must outlive the server.
 */
#include "sandbox/server.h"

#include <httplib.h>

namespace sandbox {

struct Server::Listener {
    httplib::Server http;
    std::thread thread;
};

Server::Server(Sandbox& sandbox, int port, std::function<void()> afterRequest)
    : listener_(std::make_unique<Listener>()) {
    constexpr const char* loopback = "127.0.0.1";
    const auto answer = [&sandbox, afterRequest](const httplib::Request& request, const std::string& body,
                                                 httplib::Response& response) {
        // Held through `afterRequest` too, so that callback must not lock `turn` itself.
        const std::scoped_lock lock(sandbox.turn);
        const Response given = sandbox.handle(request.target, body);
        response.status = given.status;
        response.set_content(given.body, "application/octet-stream");
        if (afterRequest) afterRequest();
    };
    httplib::Server& http = listener_->http;
    http.Get(".*", [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, "", response);
    });
    // Read by hand, as the library refuses long forms, which error reports are.
    http.Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
        constexpr int tooLarge = 413;
        std::string body;
        const bool whole = read([&body](const char* bytes, std::size_t count) {
            // `body` never grows past the limit, so the subtraction cannot wrap. With 4 bytes
            // left, a chunk of 4 is taken and one of 5 ends the reading.
            if (count > maxBody - body.size()) return false;
            body.append(bytes, count);
            return true;
        });
        if (!whole) {
            response.status = tooLarge;
            response.set_header("Connection", "close");
            return;
        }
        answer(request, body, response);
    });
    http.set_payload_max_length(maxBody);
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);

    const int bound = port == 0                           ? http.bind_to_any_port(loopback)
                      : http.bind_to_port(loopback, port) ? port
                                                          : -1;
    // Thrown before the thread starts, so there is nothing to join.
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    sandbox.realm.address = address_ = loopback + (":" + std::to_string(bound));
    // The constructor then waits until the server runs, so that clients can connect as soon as it
    // returns.
    listener_->thread = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

Server::~Server() {
    // The join needs the stop first, as the thread stays in its listening loop until then.
    listener_->http.stop();
    listener_->thread.join();
}

} // namespace sandbox
