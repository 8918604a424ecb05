#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// The arguments of a command, counted from 0. One that is missing is 0, or empty.
struct Arguments {
    Json list;

    Amount amount(std::size_t position) const;
    int integer(std::size_t position) const { return static_cast<int>(amount(position)); }
    std::string text(std::size_t position) const;
    /// An argument that is ids joined by ",".
    std::vector<Amount> ids(std::size_t position) const;
};

/// A command of a player whose key has been checked.
struct Call {
    Realm& realm;
    Player& player;
    Arguments args;
};

using Form = std::map<std::string, std::string>;

/// What the sandbox answers, by the "func" of the request. Each gives the payload of the reply.
struct Handlers {
    std::map<std::string, std::function<Json(Call&)>> player;
    std::map<std::string, std::function<Json(Realm&, const Arguments&)>> account;
    /// The server-configuration endpoint; these give the whole reply.
    std::map<std::string, std::function<Json(Realm&, const Form&)>> configuration;
    /// Told of every command of a player that succeeded, by its "func", after its handler.
    std::vector<std::function<void(Call&, const std::string& func)>> watchers;
};

/// The handlers of every feature.
Handlers allHandlers();

} // namespace sandbox
