/*
 * Brings uncaught errors from the dispatcher and skipped ones from callers together in `report`.
 * Every error is logged and signalled; after that, `sent_` lets each distinct report through once,
 * to the server if one with an endpoint is known, and to the crash screen if allowed.
 */
#include "core/error_report.h"

#include "engine/engine.h"

namespace ember {

ErrorReport::ErrorReport(Engine& engine, const Config& config, const Session& session, const Lang& lang,
                         Channel& channel, Prompts& prompts)
    : engine_(engine), config_(config), session_(session), tr_(lang), channel_(channel), prompts_(prompts) {
    engine.dispatcher.failed.connect(lifetime_, [this](const Error& error) { reportUncaught(error); });
}

void ErrorReport::reportUncaught(const std::exception& error, const std::string& extra) {
    report(error, extra, true);
}

void ErrorReport::reportSkipped(const std::exception& error) {
    report(error, "", false);
}

void ErrorReport::report(const std::exception& error, const std::string& extra, bool mayCrash) {
    const std::string message = error.what();
    const std::string trace = Error(message, error).trace();
    const std::string rule(40, '-');
    for (const auto& line : {rule, message, trace, rule}) engine_.log(line);
    reported(message);

    const std::string report =
        config_.getCurVersion() + " " + message + "\n" + trace + (extra.empty() ? "" : "\n" + extra);
    // The whole text is the key, with version, trace and extra: the same message with another
    // trace counts as a new report.
    if (!sent_.insert(report).second) return;
    if (session_.server && !session_.server->url.empty()) send(report);
    if (config_.isTest && mayCrash) prompts_.showCrash(report);
}

void ErrorReport::send(const std::string& report) {
    constexpr int notice = 2;
    constexpr int fatal = 3;
    const auto onReply = [this](const Reply& reply) {
        // Only results 2 and 3 speak to the player; any other answer passes silently.
        if (reply.result() == notice) prompts_.tell(tr_("错误提示"), reply.message());
        if (reply.result() == fatal) prompts_.tellAndQuit(tr_("错误提示"), reply.message());
    };
    // The empty `onError` replaces the channel's own alert and error report, so a report that
    // fails to go out does not cause another.
    channel_.send(lifetime_, {.name = "logreport",
                              .params = {report},
                              .onReply = onReply,
                              .onError = [](CommandError, const std::string&) {}});
}

} // namespace ember
