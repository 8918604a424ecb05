#include "features/territory/march/march_rules.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace ember::territory::march {
namespace {

constexpr double armyPace = 60, singlePace = 10;

constexpr std::array kinds{
    MarchKind{"attackM", true, 20, armyPace, "doAttackManor"},
    MarchKind{"attackClub", true, 0, armyPace, "doAttackClub"},
    MarchKind{"protectClub", true, 0, armyPace, "doAttackClub"},
    MarchKind{"attackSFlag", true, 0, armyPace, "doAttackQiZhi"},
    MarchKind{"protectSFlag", true, 0, armyPace, "doAttackQiZhi"},
    MarchKind{"Boss", true, 10, singlePace, "doAttackBoss"},
    MarchKind{"collect", false, 0, singlePace, "doCollect"},
    MarchKind{"attackS", false, 0, singlePace, "doCollect"},
    MarchKind{"collectSuper", false, 0, singlePace, "doCollectHD"},
    MarchKind{"worship", false, 0, singlePace, "doPrayStatue"},
    MarchKind{"baozang", false, 0, singlePace, "goToBaoZang"},
};

/// Units an hour that a field gives at its usual speed.
constexpr double collectRate = 36000;

} // namespace

const MarchKind* kindNamed(std::string_view name) {
    for (const auto& kind : kinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

int marchDistance(double targetX, double targetY, CellPos start, CellPos home) {
    const CellPos from = start.x != 0 && start.y != 0 ? start : home;
    const int x = static_cast<int>(std::floor(targetX)), y = static_cast<int>(std::floor(targetY));
    return std::abs(x - from.x) + std::abs(y - from.y);
}

double baseTime(const MarchKind& kind, int distance) {
    return distance * kind.secondsPerCell;
}

double timeSaved(double base, double speedBonus) {
    return base - base / (1 + speedBonus / 10000);
}

Amount collectMinutes(Amount maxsum, double fieldSpeed, double collectorSpeed) {
    // In millionths of the usual rate, so that the floor falls on whole minutes exactly.
    const Amount rate = 1000000 + toWhole(fieldSpeed) * 100 + toWhole(collectorSpeed * 10000);
    if (rate <= 0 || maxsum <= 0) return 0;
    return maxsum * 1000000 * 60 / (static_cast<Amount>(collectRate) * rate);
}

double castleBonusRate(std::optional<int> castleLevel, bool heldByOwnGuild) {
    if (!castleLevel || !heldByOwnGuild) return 0;
    return 0.2 + 0.2 * *castleLevel;
}

int costShown(const MarchKind& kind, bool treasureBoss) {
    if (kind.name == "collect") return 1;
    if (kind.name == "Boss" && treasureBoss) return 0;
    return kind.orders;
}

} // namespace ember::territory::march
