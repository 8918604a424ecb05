/*
 * Plays the network for the client, with answers that are scripted or come from a server. `send`
 * settles an answer at once and files its handlers in `pending_` under the moment they are due;
 * `poll` hands back those whose moment has come, for the caller to run. Scripts of one name are
 * used up in order.
 */
#include "drive/wire_tap.h"

#include <thread>

#include "sandbox/sandbox.h"

namespace drive {
namespace {

SentRequest describe(const ember::HttpRequest& request) {
    const std::string body = request.body.value_or("");
    auto fields = sandbox::parseForm(body);
    // `merge` leaves existing keys alone, so a field found in both places keeps the body's value.
    if (const std::size_t query = request.url.find('?'); query != std::string::npos)
        fields.merge(sandbox::parseForm(request.url.substr(query + 1)));
    return {fields["func"], fields["param"], body, request.url};
}

} // namespace

void WireTap::delay(const std::string& func, double seconds) {
    auto& scripts = scripts_[func];
    // A `reply` followed by a `delay` makes one script; a second `delay` finds the last one taken
    // and starts a script for the following request.
    if (scripts.empty() || scripts.back().delay > 0) scripts.emplace_back();
    scripts.back().delay = seconds;
}

void WireTap::release(const std::string& func) {
    // The entry leaves `held_` before its function runs, since that calls `send` again, which
    // would otherwise hold the request once more.
    if (const auto held = held_.extract(func); held && held.mapped()) held.mapped()();
}

void WireTap::send(ember::HttpRequest request, ember::HttpHandlers handlers) {
    constexpr double withinAFrame = 0.001;
    const SentRequest noted = describe(request);
    if (const auto held = held_.find(noted.func); held != held_.end()) {
        held->second = [=, this] { send(request, handlers); };
        return;
    }
    sent.push_back(noted);
    if (sent.size() > sentKept) sent.pop_front();
    Script script;
    if (auto& scripts = scripts_[noted.func]; !scripts.empty()) {
        script = std::move(scripts.front());
        scripts.pop_front();
    }
    ember::HttpResponse response;
    if (!script.fails) response = script.body ? ember::HttpResponse{200, *script.body} : server_(request);
    if (meddle) meddle(noted, response, script.delay);
    if (response.body.size() > request.maxBytes) response = {}; // as the network refuses it
    if (request.timeout > 0 && script.delay > request.timeout) {
        // With a timeout of 5 and a delay of 8, the request fails at 5.
        script.delay = request.timeout;
        response = {};
    }

    // A delay of 2 falls due after 1.999, so a poll at 2 finds it despite rounding; a delay of 0
    // falls due after 0.001.
    const double due = clock_.getSystemTime() + std::max(script.delay - withinAFrame, withinAFrame);
    // Filed before `onDone`: a multimap keeps equal keys in order of insertion, so progress comes
    // first.
    if (handlers.onProgress && !response.failed())
        pending_.emplace(due, [handler = handlers.onProgress] { handler(100); });
    if (handlers.onDone) pending_.emplace(due, [handler = handlers.onDone, response] { handler(response); });
}

std::vector<std::function<void()>> WireTap::poll() {
    std::vector<std::function<void()>> due;
    while (busy() && pending_.begin()->first <= clock_.getSystemTime())
        due.push_back(std::move(pending_.extract(pending_.begin()).mapped()));
    return due;
}

WireTap::Server remoteServer() {
    return [network = std::shared_ptr(ember::makeNetworkHttp())](const ember::HttpRequest& request) {
        ember::HttpResponse answer;
        // The handler writes to a local variable, so the function must not return before the
        // network is done.
        network->send(request, {[&answer](const ember::HttpResponse& response) { answer = response; }});
        while (network->busy()) {
            for (const auto& handler : network->poll()) handler();
            if (network->busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer;
    };
}

} // namespace drive
