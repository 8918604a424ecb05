#pragma once

#include <set>

#include "core/channel.h"

namespace ember {

/// Where every uncaught error ends: on the console, once at the game server, and in the test configuration on
/// a crash screen.
class ErrorReport {
public:
    ErrorReport(Engine& engine, const Config& config, const Session& session, const Lang& lang,
                Channel& channel, Prompts& prompts);

    /// `extra` is what else helps to understand it, such as the data of a fight.
    void reportUncaught(const std::exception& error, const std::string& extra = "");
    /// The same, but never on the crash screen: for data from outside that the game skips and goes on.
    void reportSkipped(const std::exception& error);

    /// The message of every error, repeated ones too.
    Signal<const std::string&> reported;

private:
    void report(const std::exception& error, const std::string& extra, bool mayCrash);
    void send(const std::string& report);

    Engine& engine_;
    const Config& config_;
    const Session& session_;
    const Lang& tr_;
    Channel& channel_;
    Prompts& prompts_;
    std::set<std::string> sent_;
    Lifetime lifetime_;
};

} // namespace ember
