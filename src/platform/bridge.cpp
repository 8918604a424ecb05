/*
 * Routes calls to the host when its system matches and returns an empty value otherwise. Android
 * calls carry a type text and a list, iOS calls a map of named arguments.
 */
#include "platform/bridge.h"

#include "engine/base/dispatcher.h"

namespace ember {

Value Bridge::android(const std::string& className, const std::string& method, const std::string& typeText,
                      HostList arguments) {
    if (system() != DeviceSystem::Android) return {};
    return callNativeFunc({className, method, std::move(arguments), createParamType(typeText)});
}

Value Bridge::ios(const std::string& className, const std::string& method, HostMap arguments) {
    if (system() != DeviceSystem::Ios) return {};
    return callNativeFunc({.className = className, .method = method, .named = std::move(arguments)});
}

Value Bridge::either(const std::string& className, const std::string& method, const std::string& typeText) {
    return system() == DeviceSystem::Android ? android(className, method, typeText) : ios(className, method);
}

HostCallback Bridge::callback(Owner owner, HostCallback handler) {
    // Two guards nest here: the inner one empties `handler` when its owner ends, the outer one
    // covers the bridge, whose dispatcher is captured by reference.
    const HostCallback guarded = [&dispatcher = dispatcher_,
                                  handler =
                                      ownedBy(std::move(owner), std::move(handler))](const Value& result) {
        if (handler) dispatcher.run([&] { handler(result); });
    };
    return ownedBy(lifetime_, guarded);
}

std::string Bridge::createParamType(const std::string& typeText) const {
    std::string written;
    for (const char letter : typeText)
        written += letter == 'S' ? host_->textDescriptor() : std::string(1, letter);
    return written;
}

Value Bridge::callNativeFunc(const HostCall& call) {
    // `host_` is not null here, as without a host `system()` is Desktop and both callers return
    // early.
    if (auto result = host_->call(call)) return *result;
    // The arguments stay out of the text, as they may hold the sign-in code.
    throw Error("native call error:" + call.className + ":" + call.method + ":params" +
                (call.typeText.empty() ? "" : ":" + call.typeText));
}

} // namespace ember
