#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"

namespace ember {
namespace route {

/// The world map.
struct ThroneMap {
    static constexpr std::string_view name = "ThroneMap";
    /// The reply to "getMoveLine", and the home of the reply to "getMyManor".
    Reply moveLines;
    Value manor;
};

/// The home that is not yet built.
struct ThroneMy {
    static constexpr std::string_view name = "ThroneMy";
    /// The reply to "getMyManor".
    Reply manor;
};

} // namespace route

class TerritoryService : public Service {
public:
    /// Fetches the march lines. `onLoaded` runs only after a success.
    virtual void getAllLine(Callback onLoaded) { onLoaded(); }
};

} // namespace ember
