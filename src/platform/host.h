#pragma once

#include <functional>
#include <map>

#include "core/value.h"

namespace ember {

enum class DeviceSystem { Desktop, Android, Ios };

/// A function of the client that the host calls back, on the client's thread and between frames.
using HostCallback = std::function<void(const Value& result)>;

/// A value, or a function.
struct HostArgument {
    template <std::convertible_to<Value> T>
    HostArgument(T given) : value(std::move(given)) {}
    HostArgument(HostCallback function) : callback(std::move(function)) {}

    Value value;
    HostCallback callback;
};

using HostList = std::vector<HostArgument>;
using HostMap = std::map<std::string, HostArgument>;

/// A call of a static method of the host app.
struct HostCall {
    std::string className;
    std::string method;
    /// Android: the arguments in order, and the method's type text.
    HostList list;
    std::string typeText;
    /// iOS: the arguments by name.
    HostMap named;
};

/// The native app around the client, which owns the channel's SDK, the analytics and the device's services.
/// The desktop has none.
class Host {
public:
    virtual ~Host() = default;

    virtual DeviceSystem system() const = 0;
    /// What stands for a text in a type text.
    virtual std::string textDescriptor() const { return "Ljava/lang/String;"; }
    /// The method's result, absent when it has none; nothing at all when the call failed.
    virtual std::optional<Value> call(const HostCall& call) = 0;
};

} // namespace ember
