#pragma once

#include <map>
#include <string_view>
#include <typeinfo>

#include "core/command.h"

namespace ember {

/// Every command type that the client requests, by its name on the wire, so that the sandbox's answers can
/// be read by the client's own readers. A type enters when a request of it is compiled, before `main`; the
/// list is only read afterwards.
class CommandReaders {
public:
    /// Reads a reply, to what was sent, as the type's request does: false when the type counts its result as
    /// a refusal, and `BadReply` when it does not fit.
    using Read = bool (*)(const Reply&, const Params&);
    /// By wire name, then by the type's name as the compiler writes it: a type compiled into several
    /// libraries is one entry.
    using Table = std::map<std::string_view, std::map<std::string_view, Read>, std::less<>>;

    static const Table& all() { return table(); }

    /// A type sent under several names with `requestAs` lists the others in `sentAs`.
    template <CommandType T>
    static bool add() {
        table()[T::name].emplace(typeid(T).name(), &readAs<T>);
        if constexpr (requires { T::sentAs; })
            for (std::string_view other : T::sentAs) table()[other].emplace(typeid(T).name(), &readAs<T>);
        return true;
    }

private:
    static Table& table();

    template <CommandType T>
    static bool readAs(const Reply& reply, const Params& sent) {
        if (!succeeded<T>(reply)) return false;
        static_cast<void>(readCommand<T>(reply, sent));
        return true;
    }
};

/// Named where a request of `T` is made, which lists its reader.
template <CommandType T>
inline const bool readerListed = CommandReaders::add<T>();

} // namespace ember
