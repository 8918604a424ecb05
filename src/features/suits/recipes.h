#pragma once

#include "model/equipment.h"

/// What can be forged, and from what. A "kind" is a row of `cfgEquip`.
namespace ember {

/// One colour of the fragments that a suit piece takes.
struct FragmentNeed {
    int itemid = 0;
    Amount count = 0;
    /// The widget that shows it, in the suit list and in the forge.
    const char* label = "";
};
using SuitRecipe = std::array<FragmentNeed, 3>;

/// A suit piece to forge, as its row of `cfgEquipSuit` describes it.
struct SuitKind {
    int eid = 0;
    std::string ename;
    int lv = 0;
    int ismain = 0;

    static SuitKind from(const Value& row);
};

/// Of the suit piece of that kind.
SuitRecipe suitRecipe(const ConfigData& tables, int eid);
/// The highest level first.
Value::List forgeableSuits(const ConfigData& tables, int job, int level);

/// Of each type of equipment, the highest orange kind within the hero's level.
Value::List artifactCandidates(const ConfigData& tables, int job, int level);
/// The attribute of every artifact of that type, then the one that a double artifact adds.
std::array<int, 2> artifactAttributes(int type);

/// At its lowest roll.
std::string mainAttributeText(const ConfigData& tables, const Value& kind);
/// Enough of a piece of that kind for a slot to draw it.
Equip previewOf(const Value& kind);
Equip previewOf(const SuitKind& kind);
/// The toast for a piece that has just been forged.
std::string gainedText(const ConfigData& tables, const EquipRecord& piece);

} // namespace ember
