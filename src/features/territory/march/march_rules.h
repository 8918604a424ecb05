#pragma once

#include <optional>
#include <string_view>

#include "model/world_cell.h"

/// What a march costs and takes, before it is sent.
namespace ember::territory::march {

/// One kind of march, as the launch names it.
struct MarchKind {
    std::string_view name;
    /// Several units, up to `mostUnits`; else exactly one.
    bool many = false;
    /// Army orders that it costs.
    int orders = 0;
    double secondsPerCell = 60;
    /// The command that sends it.
    std::string_view command;
};

constexpr int mostUnits = 9;

/// None for a name that no march has.
const MarchKind* kindNamed(std::string_view name);

/// Cells from the start to the target: from the gateway where both its coordinates are given, else from the
/// home.
int marchDistance(double targetX, double targetY, CellPos start, CellPos home);

/// The march's time at the usual pace, and what the speed bonus (in ten-thousandths) saves of it.
double baseTime(const MarchKind& kind, int distance);
double timeSaved(double base, double speedBonus);

/// Whole minutes that a field holding `maxsum` takes to empty, at its own speed (ten-thousandths) and the
/// collector's (percent).
Amount collectMinutes(Amount maxsum, double fieldSpeed, double collectorSpeed = 0);

/// The share added to a field's yield where the player's guild holds the castle of its territory.
double castleBonusRate(std::optional<int> castleLevel, bool heldByOwnGuild);

/// The figure of the cost slot: orders, or for a collect its one tool; a treasure boss costs nothing.
int costShown(const MarchKind& kind, bool treasureBoss);
/// Orders that the march takes from the player's copy.
inline int ordersSpent(const MarchKind& kind, bool treasureBoss) {
    return costShown(kind, treasureBoss);
}

/// The tool that a collect at a field of that type takes.
constexpr int toolOf(int fieldType) {
    return 80 + fieldType;
}

} // namespace ember::territory::march
