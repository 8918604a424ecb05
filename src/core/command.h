#pragma once

#include <functional>

#include "core/value.h"

namespace ember {

using Params = Value::List;

/// What the server answers to a command. By convention it is a list that begins with the result.
class Reply : public Value {
public:
    Reply() = default;
    explicit Reply(Value payload) : Value(std::move(payload)) {}

    int result() const { return (*this)[0].integer(); }
    bool ok() const { return result() == 1; }
    /// Why the server refused.
    std::string message() const { return (*this)[1].text(); }
};

using ReplyHandler = std::function<void(const Reply&)>;

/// When the player is shown that the game waits.
enum class Loading { AfterTwoSeconds, AtOnce, Never };

enum class CommandError {
    Network,
    /// The reply's handler threw.
    Data,
};

using ErrorHandler = std::function<void(CommandError kind, const std::string& text)>;

/// One request to the game server. Every handler may be left out.
struct Command {
    std::string name;
    Params params;
    /// For every reply that the server accepted, whatever its result.
    ReplyHandler onReply;
    Loading loading = Loading::AfterTwoSeconds;
    /// In place of the network alert and the error report.
    ErrorHandler onError;
    /// The reply could not be read.
    std::function<void(const std::string& text)> onServerResponseError;
    /// After all of the above, whenever the request has ended without a call of `onReply`.
    std::function<void()> onUnanswered;
    /// Speaks for the account, before there is a player: no id and no key are sent.
    bool accountLevel = false;
};

/// A request to another endpoint, whose reply the caller reads itself.
struct RawRequest {
    std::string url;
    std::string body;
    std::function<void(const std::string& body)> onData;
    ErrorHandler onError;
};

} // namespace ember
