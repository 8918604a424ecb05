/*
 * Holds the arithmetic of upgrading: prices, caps, chances and artifact levels. These functions
 * read the piece and the tables and change neither, so dialogs can call them for display and again
 * for booking. Prices for enhancing, inheriting and devouring go by the level in the piece's table
 * row, while blessing and socket prices go by the piece's own `lv`.
 */
#include "features/upgrades/upgrade_rules.h"

#include <algorithm>

namespace ember {

namespace {

/// The table level lowered to a multiple of 5. Prices are reckoned in doubles, which cannot overflow.
double priceBand(const ConfigData& tables, const EquipRecord& piece) {
    // Integer division does the lowering: 43 becomes 40. Levels below 5 would give 0 and make
    // prices vanish, so 1 is the least.
    return std::max(tables.equipLevel(piece.ceid) / 5 * 5, 1);
}

double attributeCount(const EquipRecord& artifact) {
    return artifact.isAdv2Equip() ? 2 : 1;
}

/// The experience at which the artifact leaves that level.
Amount threshold(const EquipRecord& artifact, double level) {
    if (level < 1) return 0;
    // For one attribute, levels 1, 2 and 3 end at 1, 4 and 12 experience; with two attributes the
    // figures double to 2, 8 and 24.
    return toWhole((((4 * level - 9) * level + 17) * level - 6) / 6 * attributeCount(artifact));
}

} // namespace

Enhancement nextEnhancement(const ConfigData& tables, const EquipRecord& piece) {
    constexpr double coinsPerStone = 2000;
    const int level = tables.equipLevel(piece.ceid);
    const int bracket = levelBand(level), cap = bracket / 10;
    // A bracket of 40 has a cap of 4. At the cap the remaining fields keep their defaults: not
    // allowed, and no cost.
    if (piece.uplv >= cap) return {bracket, cap};
    const Amount stones = getEquipUpInfo({.etype = piece.etype, .lv = level, .uplv = piece.uplv}).stones;
    return {bracket, cap, true, stones, floorWhole(static_cast<double>(stones) * coinsPerStone)};
}

Amount inheritanceCost(const ConfigData& tables, const EquipRecord& source, const EquipRecord& target) {
    constexpr double base = 25000, perLevelAndPoint = 5000;
    // A target of a lower band counts as no rise, so the base is still charged. From band 40 to 50
    // with 3 experience, one attribute costs 25000 + 5000 * 10 * 3 = 175000, and two cost 350000.
    const double rise = std::max(priceBand(tables, target) - priceBand(tables, source), 0.0);
    return floorWhole((base + perLevelAndPoint * rise * static_cast<double>(source.advexp)) *
                      attributeCount(source));
}

Amount devouringCost(const ConfigData& tables, const EquipRecord& artifact,
                     const std::vector<Equip>& materials) {
    constexpr double perLevelAndPoint = 5000;
    double gain = 0;
    // The added 1 gives even a material without experience a price. Experience of 0 and 3 makes a
    // gain of 5, which costs 1000000 at band 40.
    for (const Equip& material : materials) gain += static_cast<double>(material->advexp + 1);
    return floorWhole(gain * perLevelAndPoint * priceBand(tables, artifact));
}

ArtifactProgress artifactProgress(const EquipRecord& artifact) {
    // Both ends are measured from the start of the level: with one attribute, level 2 and 3
    // experience, the result is 2 gained of 3.
    const Amount low = threshold(artifact, artifact.advlv - 1);
    return {artifact.advexp - low, threshold(artifact, artifact.advlv) - low};
}

std::string artifactLines(const ConfigData& tables, const EquipRecord& artifact) {
    if (!artifact.isAdvEquip()) return "";
    const auto line = [&](int id) {
        return tables.getPropStr(id, tables.prop(id).artifactValue * artifact.advlv);
    };
    // An `advp` of 2001 holds attribute 1 in the remainder and attribute 2 in the thousands.
    const std::string first = line(artifact.advp % 1000);
    return artifact.isAdv2Equip() ? first + "\n" + line(artifact.advp / 1000) : first;
}

Amount blessingCost(const EquipRecord& piece) {
    // A band of 50 takes 2 of each material; at 30 and below the result is 0, never negative.
    return std::max(levelBand(piece.lv) / 10 - 3, 0);
}

int blessingChance(int luck) {
    // Each point of luck takes off 10 percent: luck 3 leaves 70.
    return 100 - 10 * std::clamp(luck, 0, 10);
}

Amount socketOpeningCost(const EquipRecord& piece) {
    constexpr Amount perFiveLevels = 10000;
    // A band of 40 costs 8 * 10000 = 80000.
    return levelBand(piece.lv) / 5 * perFiveLevels;
}

int gemKind(int itemid) {
    constexpr int kinds = 6, levels = 8;
    // The id is the kind times 100 plus the level: 305 is kind 3 at level 5, while 309 has no
    // valid level and gives 0.
    const int kind = itemid / 100, level = itemid % 100;
    return kind >= 1 && kind <= kinds && level >= 1 && level <= levels ? kind : 0;
}

} // namespace ember
