#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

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

/// A reply without the shape that its command promises. Readers of replies throw it.
class BadReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a reader of a reply cannot do without: throws `BadReply` when it is absent.
const Value& need(const Value& parent, std::size_t position);
const Value& need(const Value& parent, std::string_view field);

/// A command as a type: it names the command, may list the results that count as success (only 1 when it
/// does not) or say so with `static bool accepts(int result)` (or, from the whole reply, with
/// `static bool accepts(const Reply& reply)`), and reads its reply into itself, throwing
/// `BadReply` when the reply does not fit. A command whose reply depends on what was sent reads it with its
/// arguments: `static T read(const Reply& reply, const Params& sent)`.
///
///     struct FeedMount {
///         static constexpr std::string_view name = "feedMount";
///         static constexpr std::array success{1, 2};
///         int hayEaten = 0;
///         static FeedMount read(const Reply& reply) { return {need(reply, 1).integer()}; }
///     };
template <class T>
concept CommandType = requires(const Reply& reply, const Params& sent) {
    { T::name } -> std::convertible_to<std::string_view>;
    requires requires {
        { T::read(reply) } -> std::same_as<T>;
    } || requires {
        { T::read(reply, sent) } -> std::same_as<T>;
    };
};

/// The reply of a command of type `T`, read; `sent` are the arguments that it was sent with.
template <CommandType T>
T readCommand(const Reply& reply, const Params& sent) {
    if constexpr (requires { T::read(reply, sent); }) {
        return T::read(reply, sent);
    } else {
        return T::read(reply);
    }
}

template <CommandType T>
bool succeeded(const Reply& reply) {
    if constexpr (
        requires { T::accepts(reply); } && !requires { T::accepts(0); }) {
        return T::accepts(reply);
    } else if constexpr (requires { T::accepts(0); }) {
        return T::accepts(reply.result());
    } else if constexpr (requires { T::success; }) {
        return std::ranges::find(T::success, reply.result()) != std::ranges::end(T::success);
    } else {
        return reply.ok();
    }
}

/// A command's name as a template argument.
template <std::size_t N>
struct CommandName {
    constexpr CommandName(const char (&text)[N]) { std::copy_n(text, N, chars.begin()); }
    constexpr operator std::string_view() const { return {chars.data(), N - 1}; }
    std::array<char, N> chars{};
};

template <int... Codes>
constexpr auto successCodes() {
    if constexpr (sizeof...(Codes) == 0) {
        return std::array{1};
    } else {
        return std::array{Codes...};
    }
}

/// A command whose reply says no more than that it succeeded.
template <CommandName Name, int... Success>
struct Done {
    static constexpr std::string_view name = Name;
    static constexpr auto success = successCodes<Success...>();
    static Done read(const Reply&) { return {}; }
};

/// A command whose every answer is taken, and whose reply says nothing that is read.
template <CommandName Name>
struct Answered {
    static constexpr std::string_view name = Name;
    static bool accepts(int) { return true; }
    static Answered read(const Reply&) { return {}; }
};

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
