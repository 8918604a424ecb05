#pragma once

#include "model/equipment.h"

namespace ember {

/// The next enhancement of a piece. It goes by the level of the piece's table row, not by its own.
struct Enhancement {
    int bracket = 0;
    /// The highest enhancement of that bracket.
    int cap = 0;
    bool isAllowed = false;
    Amount stones = 0, coins = 0;
};
Enhancement nextEnhancement(const ConfigData& tables, const EquipRecord& piece);

Amount inheritanceCost(const ConfigData& tables, const EquipRecord& source, const EquipRecord& target);
Amount devouringCost(const ConfigData& tables, const EquipRecord& artifact,
                     const std::vector<Equip>& materials);

/// An artifact's experience within its present level.
struct ArtifactProgress {
    Amount gained = 0, span = 0;

    double percent() const {
        return span > 0 ? 100.0 * static_cast<double>(gained) / static_cast<double>(span) : 0;
    }
};
ArtifactProgress artifactProgress(const EquipRecord& artifact);
/// Its one or two attributes, one a line; empty for a plain piece.
std::string artifactLines(const ConfigData& tables, const EquipRecord& artifact);

/// Of each material.
Amount blessingCost(const EquipRecord& piece);
/// In percent.
int blessingChance(int luck);

/// In coins.
Amount socketOpeningCost(const EquipRecord& piece);
/// 1 to 6; 0 for an item that is no gem.
int gemKind(int itemid);

} // namespace ember
