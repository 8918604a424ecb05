#pragma once

#include "contracts/contract.h"
#include "core/value.h"
#include "engine/base/lifetime.h"

namespace ember::route {

/// The suit pieces that the hero may forge. The opener checks `gate::suit`.
struct EquipSuitSelect {
    static constexpr std::string_view name = "EquipSuitSelect";
};

/// Forging an artifact for reputation.
struct EquipTeshuDazao {
    static constexpr std::string_view name = "EquipTeshuDazao";
    enum class Kind { Single, Double };
    Kind kind = Kind::Single;
    /// Hears how much reputation is left when the dialog closes.
    Owned<void(Amount reputation)> onClose;
};

} // namespace ember::route
