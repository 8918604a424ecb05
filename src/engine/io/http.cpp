/*
 * Runs HTTP transfers side by side on one thread with curl's multi interface. `send` registers a
 * transfer, and each `poll` moves all of them on, collecting progress calls and then the final
 * calls of those that ended. Handlers are returned instead of called, so one that sends a new
 * request does not change `transfers_` while `poll` walks it. `waiting` and `restsFor` tell the
 * caller how long it may sleep between polls.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <cmath>
#include <map>

namespace ember {
namespace {

struct Transfer {
    HttpHandlers handlers;
    std::size_t maxBytes = 0;
    std::string received;
    // Starts at -1 so that 0 percent counts as news.
    int reportedPercent = -1;
};

/// Taking fewer bytes than given ends the transfer with a failure.
std::size_t append(char* bytes, std::size_t size, std::size_t count, void* given) {
    auto& transfer = *static_cast<Transfer*>(given);
    // What is held never exceeds `maxBytes`, so the subtraction cannot wrap. With a limit of 100
    // and 90 held, a piece of 10 is taken and one of 11 fails the transfer.
    if (size * count > transfer.maxBytes - transfer.received.size()) return 0;
    transfer.received.append(bytes, size * count);
    return size * count;
}

void configure(CURL* easy, const HttpRequest& request, Transfer& transfer) {
    constexpr long stallSeconds = 15;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps curl from using signals for its time-outs, which do not go well with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    // Together with the next line: less than 1 byte a second for 15 seconds ends the transfer,
    // even when `timeout` is 0 and sets no limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    // Refuses at once a body that says that it is too long; `append` refuses one that does not say.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (request.body) {
        // The size must be set before the body, because curl copies that many bytes; without it
        // the copy would stop at the first null byte. A copy is needed as `request` is gone once
        // `send` returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    }
}

class NetworkHttp final : public Http {
public:
    NetworkHttp() : multi_(curl_multi_init()) {}

    ~NetworkHttp() override {
        while (!transfers_.empty()) forget(transfers_.begin()->first);
        curl_multi_cleanup(multi_);
    }

    void send(HttpRequest request, HttpHandlers handlers) override {
        CURL* easy = curl_easy_init();
        // curl keeps the address of this entry for `append`. A map's entries stay where they are
        // while others come and go.
        Transfer& transfer = transfers_[easy] = {std::move(handlers), request.maxBytes};
        configure(easy, request, transfer);
        curl_multi_add_handle(multi_, easy);
    }

    std::vector<std::function<void()>> poll() override {
        std::vector<std::function<void()>> due;
        if (!busy()) return due;
        int count = 0;
        curl_multi_perform(multi_, &count);
        // Runs before the finished transfers are taken out, so a last progress call precedes its
        // `onDone`.
        for (auto& [easy, transfer] : transfers_) noteProgress(easy, transfer, due);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            if (message->msg == CURLMSG_DONE)
                due.push_back(finish(message->easy_handle, message->data.result));
        }
        return due;
    }

    bool busy() const override { return !transfers_.empty(); }

    std::vector<Waiting> waiting() const override {
        fd_set reading, writing, failing;
        FD_ZERO(&reading);
        FD_ZERO(&writing);
        FD_ZERO(&failing);
        int last = -1;
        curl_multi_fdset(multi_, &reading, &writing, &failing, &last);
        std::vector<Waiting> found;
        // `last` stays -1 when curl has no socket to offer, and the loop is skipped.
        for (int each = 0; each <= last; ++each) {
            if (FD_ISSET(each, &reading) || FD_ISSET(each, &writing))
                found.push_back({each, FD_ISSET(each, &reading) != 0, FD_ISSET(each, &writing) != 0});
        }
        return found;
    }

    double restsFor() const override {
        long milliseconds = -1;
        curl_multi_timeout(multi_, &milliseconds);
        // Without a socket to wait on, as while a host name is looked up, the transfers are polled.
        const double unwatched = waiting().empty() ? Http::restsFor() : HUGE_VAL;
        // A negative time means that curl has set no timer. With a timer of 200 ms the result is
        // 0.2 while there is a socket to watch, and 0.015 without one.
        return milliseconds < 0 ? unwatched : std::min(unwatched, milliseconds / 1000.0);
    }

private:
    static void noteProgress(CURL* easy, Transfer& transfer, std::vector<std::function<void()>>& due) {
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Without a known length there is no percentage to tell.
        if (!transfer.handlers.onProgress || total <= 0) return;
        // 512 of 2048 bytes give 25. Fractions are dropped, and a percentage equal to the last one
        // is not reported again.
        const int percent = static_cast<int>(std::ssize(transfer.received) * 100 / total);
        if (percent == transfer.reportedPercent) return;
        transfer.reportedPercent = percent;
        due.emplace_back([handler = transfer.handlers.onProgress, percent] { handler(percent); });
    }

    std::function<void()> finish(CURL* easy, CURLcode result) {
        Transfer transfer = std::move(transfers_.at(easy));
        long status = 0;
        // Must be read before `forget` frees the handle. After a failure the status stays 0,
        // whatever the server had answered, though the bytes received so far are still handed
        // over.
        if (result == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        forget(easy);
        return [handler = std::move(transfer.handlers.onDone),
                response = HttpResponse{static_cast<int>(status), std::move(transfer.received)}] {
            if (handler) handler(response);
        };
    }

    // The handle leaves the multi handle before it is freed, and the entry goes last, since the
    // handle points to it until then.
    void forget(CURL* easy) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        transfers_.erase(easy);
    }

    CURLM* multi_;
    std::map<CURL*, Transfer> transfers_;
};

} // namespace

std::unique_ptr<Http> makeNetworkHttp() {
    return std::make_unique<NetworkHttp>();
}

} // namespace ember
