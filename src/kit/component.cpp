/*
 * Carries out what components share by passing it on to the kit with the component's own
 * `lifetime` as owner, which is what ends timers, alerts and clicks along with it.
 */
#include "kit/component.h"

namespace ember {

// A given handler replaces the toast entirely; without one, a refusal with an empty message passes
// in silence.
void Component::refused(const Reply& reply, const ReplyHandler& onRefused) {
    if (onRefused) return onRefused(reply);
    if (!reply.message().empty()) toast(reply.message());
}

void Component::unreadable(const std::string& command, const std::string& why) {
    // The report names the command and the reason, while the player sees just a general server
    // error.
    kit.errors.reportSkipped(Error("the reply to " + command + " does not fit: " + why));
    toast(tr("服务器错误"));
}

Timer Component::after(double seconds, Callback callback) {
    return kit.scheduler.performWithDelayGlobal(lifetime, seconds, std::move(callback));
}

Timer Component::every(double seconds, Callback tick) {
    return kit.scheduler.scheduleGlobal(lifetime, seconds, std::move(tick));
}

Timer Component::every(double seconds, const Node& holder, Callback tick) {
    return kit.scheduler.scheduleGlobal(lifetime, seconds, holder, std::move(tick));
}

void Component::alertOk(std::string title, AlertText message, Callback onOk) {
    kit.alerts.ok(lifetime, std::move(title), std::move(message), std::move(onOk));
}

void Component::onClick(Node& widget, Callback handler, std::string soundName) {
    kit.clicks.bind(lifetime, widget, std::move(handler), std::move(soundName));
}

} // namespace ember
