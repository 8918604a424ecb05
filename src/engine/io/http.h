#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/watches.h"

namespace ember {

struct HttpRequest {
    /// Without a scheme it is plain HTTP.
    std::string url;
    /// The form to post; none for a GET.
    std::optional<std::string> body;
    double connectTimeout = 15;
    /// For the whole exchange; 0 for none, when only a stall ends it.
    double timeout = 15;
    /// A longer body fails the request as it arrives, before more of it is taken in.
    std::size_t maxBytes = std::size_t{4} << 20;
};

struct HttpResponse {
    /// 0 after a network failure or a time-out.
    int status = 0;
    std::string body;

    /// An error page is no answer either.
    bool failed() const { return status < 200 || status > 299; }
};

struct HttpHandlers {
    std::function<void(const HttpResponse&)> onDone;
    std::function<void(int percent)> onProgress;
};

/// Transfers that run beside the game and never block it.
class Http {
public:
    virtual ~Http() = default;

    virtual void send(HttpRequest request, HttpHandlers handlers) = 0;
    /// Moves the transfers on and returns the handler calls that have become due.
    virtual std::vector<std::function<void()>> poll() = 0;
    virtual bool busy() const = 0;
    /// The sockets that the transfers wait on now, so that the loop sleeps until one is ready.
    virtual std::vector<Waiting> waiting() const { return {}; }
    /// Real seconds until the transfers must be moved on although no socket has become ready.
    virtual double restsFor() const { return 0.015; }
};

std::unique_ptr<Http> makeNetworkHttp();

} // namespace ember
