#pragma once

#include "model/commands.h"

namespace ember::territory {

/// The player's home: 2 says that there is none yet, 3 that it is being built.
struct Home {
    static constexpr std::string_view name = "getMyManor";
    static bool accepts(int result) { return result != 0; }
    bool isBuilt = false;
    Value manor;
    Reply reply;
    static Home read(const Reply& reply) {
        return {reply.ok(), reply.ok() ? need(reply, 1) : Value{}, reply};
    }
};

/// The player's home, where only a built one will do.
struct BuiltHome {
    static constexpr std::string_view name = "getMyManor";
    Value manor;
    static BuiltHome read(const Reply& reply) { return {need(reply, 1)}; }
};

using MoveLines = Kept<"getMoveLine">;

} // namespace ember::territory
