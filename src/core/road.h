#pragma once

#include <optional>

#include "core/command.h"
#include "core/readers.h"

namespace ember {

/// Where a typed request turns off when its reply brings no command: a refusal, and a reply that the
/// command's type cannot read, with why.
struct Detours {
    ReplyHandler onRefused;
    std::function<void(const std::string& why)> onUnreadable;
};

/// The reply handler of the one road to the server, for a command sent with `sent`: a result that `T` counts
/// as success reaches `onSuccess` as a `T`; any other result goes to `onRefused`, and a reply that `T` cannot
/// read to `onUnreadable`.
template <CommandType T>
ReplyHandler readingAs(const Params& sent, std::function<void(const T&)> onSuccess, Detours detours) {
    static_cast<void>(readerListed<T>);
    return [sent, onSuccess = std::move(onSuccess), detours = std::move(detours)](const Reply& reply) {
        if (!succeeded<T>(reply)) {
            if (detours.onRefused) detours.onRefused(reply);
            return;
        }
        std::optional<T> read;
        try {
            read = readCommand<T>(reply, sent);
        } catch (const std::exception& error) {
            if (detours.onUnreadable) detours.onUnreadable(error.what());
            return;
        }
        if (onSuccess) onSuccess(*read);
    };
}

} // namespace ember
