#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ember {

struct HttpRequest {
    /// Without a scheme it is plain HTTP.
    std::string url;
    /// The form to post; none for a GET.
    std::optional<std::string> body;
    double connectTimeout = 15;
    /// For the whole exchange; 0 for downloads, which fail only when they stall.
    double timeout = 15;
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
};

std::unique_ptr<Http> makeNetworkHttp();

} // namespace ember
