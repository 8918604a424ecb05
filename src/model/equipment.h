#pragma once

#include "engine/base/color.h"
#include "model/config_data.h"

namespace ember {

using EquipId = Amount;
using PartnerId = Amount;

/// The qualities of equipment.
namespace star {
constexpr int white = 0, green = 1, blue = 2, purple = 3, orange = 4;
/// No piece has it: it stands for the red of artifacts.
constexpr int artifact = 5;
/// Drawn like orange.
constexpr int special = 9;
} // namespace star

/// One piece of equipment.
struct EquipRecord {
    EquipId eid = 0;
    /// Its row of `cfgEquip`.
    ServerKey ceid;
    /// The player who owns it.
    Amount uid = 0;
    int etype = 0;
    /// 0 for any job.
    int ejob = 0;
    /// 0 in the bag, 1 or 2 in the hero's first or second slot of its kind, else the id of a partner.
    Amount euser = 0;
    /// On a partner: 1 for the first slot of its kind.
    int euser2 = 0;
    int lv = 0;
    int star = 0;
    /// The enhancement level.
    int uplv = 0;
    double score = 0;
    /// The extra attributes, as sent and as read.
    std::string pstr;
    Props ptable;
    /// The main attributes, and their values before enhancement. A weapon has two damage ranges.
    int p1 = 0, p2 = 0;
    double p1value = 0, p2value = 0, p3value = 0, p4value = 0;
    bool islock = false;
    int luck = 0;
    /// The artifact attributes: the first id + 1000 × the second.
    int advp = 0;
    int advlv = 0;
    Amount advexp = 0;
    /// The suit that it belongs to; 0 for none.
    int ismain = 0;
    /// The number of sockets, the class of gem that they take, and the ids of the gems in them.
    int sock = 0, sock1 = 0;
    std::string gemstr;
    bool isguiding = false;

    static EquipRecord from(const Value& record);

    bool isEquiped() const { return euser != 0; }
    bool isEquipedByPartner() const { return euser > 9; }
    bool isAdvEquip() const { return advp != 0; }
    bool isAdv2Equip() const { return advp >= 1000; }
    bool isOrangeEquip() const { return star == star::orange; }
    bool isSuit() const { return ismain != 0; }
    bool isUpLv() const { return uplv != 0; }
    bool isGemEquip() const { return !gemstr.empty(); }
    bool isJobFit(int job) const { return ejob == 0 || ejob == job; }
    bool hasDamageRange() const { return p1 == prop::minPhysicDmg && p2 == prop::maxPhysicDmg; }
    /// The score that the enhancement adds.
    Amount upscore() const;
    /// By socket; 0 for an empty one.
    std::vector<int> gems() const;
};

/// Records are shared: the store, the screens and the dialogs all see the same piece.
using Equip = std::shared_ptr<EquipRecord>;

inline Equip readEquip(const Value& record) {
    return std::make_shared<EquipRecord>(EquipRecord::from(record));
}

/// The "Lv" shown for a level: the next multiple of 5, and at least 5.
int levelBand(int lv);
/// A main attribute's value at an enhancement level.
Amount getRealPvalue(double base, int uplv);

struct EquipUpInfo {
    /// What the next enhancement costs.
    Amount stones = 0;
    /// What it adds.
    int percent = 0;
};
EquipUpInfo getEquipUpInfo(const EquipRecord& piece);
/// What all its enhancements have cost, and what taking them off returns.
Amount stonesSpentOn(const EquipRecord& piece);

/// Whether `a` is better than `b`; either may be null. This is no strict weak order, so never sort with it.
bool equipCompare(const ConfigData& tables, const Equip& a, const Equip& b);

/// "Lv.10 铁剑+3".
std::string getEquipName(const ConfigData& tables, const EquipRecord& piece);
/// The extra attributes of a tooltip, one a line.
std::string propLines(const ConfigData& tables, const Props& props);
/// The ids joined by ",", as commands take them.
std::string equipToString(const std::vector<Equip>& pieces);

Color starToColor(int star);
std::string starToText(const Lang& tr, int star);
/// The smelting points that a piece gives.
int getRonglianValue(int star);

/// A kind of equipment, as its row of `cfgEquip` describes it.
struct EquipKind {
    int eid = 0;
    std::string ename, picindex;
    int lv = 0, star = 0, ismain = 0, uplv = 0, ejob = 0;
    /// The main attributes, and the bounds of their rolls.
    int p1 = 0, p2 = 0;
    double p1max = 0, p2min = 0;

    static EquipKind from(const Value& row);
};

} // namespace ember
