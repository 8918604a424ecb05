#pragma once

#include "core/command.h"
#include "core/config.h"
#include "core/prompts.h"
#include "core/scheduler.h"
#include "core/session.h"
#include "core/text.h"

namespace ember {

class Engine;
struct HttpResponse;

/// Carries commands to the game server and their replies back. It has no queue and never retries. When a
/// request's owner is gone, its handlers are dropped; the channel's own alerts still show.
class Channel {
public:
    Channel(Engine& engine, const Config& config, const Session& session, const Lang& lang,
            Scheduler& scheduler, Prompts& prompts);

    void send(Owner owner, Command command);
    void post(Owner owner, RawRequest request);

    /// The player wants the page of an optional update.
    Signal<const std::string&> openUrl;

private:
    std::string formOf(const Command& command) const;
    void transmit(Owner owner, const std::string& name, RawRequest request, Loading loading,
                  Callback onEnded);
    void deliver(const Owner& owner, const std::string& name, const RawRequest& request,
                 const HttpResponse& response);
    void readEnvelope(const Command& command, const std::string& body);
    void offerUpdate(const std::string& text, const std::string& url);

    Engine& engine_;
    const Config& config_;
    const Session& session_;
    const Lang& tr_;
    Scheduler& scheduler_;
    Prompts& prompts_;
    Lifetime lifetime_;
};

} // namespace ember
