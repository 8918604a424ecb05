#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

#include "sandbox/world.h"

// The library's document type is compiled once, in json.cpp, rather than again in every source that reads
// this.
extern template class nlohmann::basic_json<>;

namespace sandbox {

using Json = nlohmann::json;

/// The saved form of a feature's state, and the state read back from it: compiled once, not in every
/// `stateOf`.
std::string saveState(const Json& json);
Json readState(const std::string& saved);
/// One of the sandbox's data files, read whole; with `comments`, it may hold comments.
Json readDocument(std::istream& file, bool comments = false);

/// Gives a struct its JSON form; a field that an older file lacks keeps its default.
#define SANDBOX_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

void to_json(Json& json, const Piece& piece);

/// A reply that begins with the result 1.
template <class... Parts>
Json success(const Parts&... parts) {
    return Json::array({1, Json(parts)...});
}

/// Thrown by a handler, before it has changed anything, to answer [0, message].
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const std::string& refusal) {
    if (!condition) throw Refusal(refusal);
}

/// The state that a feature keeps about a player, or about the whole world. `T` has a
/// `static constexpr const char* key` and its `SANDBOX_FIELDS`; it is saved with the world.
template <class T, class Holder>
T& stateOf(Holder& player) {
    struct Held final : FeatureState {
        T value;
        std::string save() const override { return saveState(Json(value)); }
        std::shared_ptr<FeatureState> copy() const override { return std::make_shared<Held>(*this); }
    };
    auto& state = player.states[T::key];
    if (!state) {
        auto fresh = std::make_shared<Held>();
        if (player.savedStates.contains(T::key))
            fresh->value = readState(player.savedStates[T::key]).template get<T>();
        state = fresh;
    }
    return static_cast<Held&>(*state).value;
}

} // namespace sandbox
