#pragma once

#include "engine/base/lifetime.h"
#include "platform/host.h"

namespace ember {

class Dispatcher;

/// Calls into the host. A call meant for another system does nothing; one that fails throws.
class Bridge {
public:
    Bridge(Host* host, Dispatcher& dispatcher) : host_(host), dispatcher_(dispatcher) {}

    DeviceSystem system() const { return host_ ? host_->system() : DeviceSystem::Desktop; }

    /// In `typeText`, S is a text, I a whole number or a function, and V no result: "(SI)V".
    Value android(const std::string& className, const std::string& method, const std::string& typeText,
                  HostList arguments = {});
    Value ios(const std::string& className, const std::string& method, HostMap arguments = {});
    /// A method without arguments that both systems have.
    Value either(const std::string& className, const std::string& method, const std::string& typeText);

    /// `handler` for the host to keep: its errors are reported, and it does nothing once its owner or the
    /// bridge is gone.
    HostCallback callback(Owner owner, HostCallback handler);

private:
    std::string createParamType(const std::string& typeText) const;
    Value callNativeFunc(const HostCall& call);

    Host* host_;
    Dispatcher& dispatcher_;
    Lifetime lifetime_;
};

} // namespace ember
