#pragma once

#include "contracts/contract.h"
#include "engine/base/lifetime.h"
#include "model/equipment.h"

namespace ember {

namespace route {

/// The smelting furnace, a main screen.
struct EquipRonglian {
    static constexpr std::string_view name = "EquipRonglian";
    /// Without any, the furnace picks the weakest pieces itself.
    std::vector<Equip> pieces;
    /// Goes on to the forging.
    bool openForging = false;
};

/// Forging one of the furnace's two offers. Others reach it through `EquipRonglian`, which fetches them.
struct EquipRonglianDazao {
    static constexpr std::string_view name = "EquipRonglianDazao";
    bool artifactFirst = false;
};

/// The requests of other players for the player's own forging material.
struct EquipRonglianRequestList {
    static constexpr std::string_view name = "EquipRonglianRequestList";
    int ownMaterial = 0;
    /// Runs at closing, if anything was exchanged.
    Owned<void()> onChanged;
};

/// Who has filled the player's requests.
struct EquipRonglianChangeRecord {
    static constexpr std::string_view name = "EquipRonglianChangeRecord";
};

/// The card of a forge offer.
struct EquipRonglianBriefDetail {
    static constexpr std::string_view name = "EquipRonglianBriefDetail";
    Equip offer;
};

} // namespace route

/// What the furnace's guide needs.
class FurnaceService : public Service {
public:
    /// Whether a smelt has succeeded under a guide.
    virtual bool isGuidedSmeltDone() const { return false; }
};

} // namespace ember
