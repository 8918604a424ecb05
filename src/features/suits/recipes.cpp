/*
 * Works out from the config tables what can be forged and what it takes, and builds the previews
 * and texts that the forging dialogs share. Nothing here keeps state: each function reads the
 * tables passed to it and returns a fresh value.
 */
#include "features/suits/recipes.h"

#include <algorithm>

#include "model/fixed_tables.h"

namespace ember {

// The values fill the struct by position, so their order must follow its fields.
SuitKind SuitKind::from(const Value& row) {
    return {row["eid"].integer(), row["ename"].text(), row["lv"].integer(), row["ismain"].integer()};
}

SuitRecipe suitRecipe(const ConfigData& tables, int eid) {
    const Value& row = tables.cfgTz[eid];
    return {{{item::redFragment, row["red"].whole(), "lbl_red"},
             {item::yellowFragment, row["yellow"].whole(), "lbl_yellow"},
             {item::blueFragment, row["blue"].whole(), "lbl_blue"}}};
}

Value::List forgeableSuits(const ConfigData& tables, int job, int level) {
    constexpr int firstSuitLevel = 40, levelsAhead = 10;
    Value::List kinds;
    for (const Value& kind : tables.cfgEquipSuit) {
        const Amount lv = kind["lv"].integer();
        // Level 40 pieces are listed for every hero of the job, others up to ten levels ahead: a
        // hero of level 55 sees pieces up to 65, one of level 20 still sees those of 40.
        if (kind["ejob"].integer() == job && (lv == firstSuitLevel || lv - levelsAhead <= level))
            kinds.push_back(kind);
    }
    // The level is negated to sort downwards while the type sorts upwards. Rows equal in both keep
    // the order of the table.
    std::ranges::stable_sort(kinds, {}, [](const Value& kind) {
        return std::pair(-kind["lv"].number(), kind["etype"].integer());
    });
    return kinds;
}

Value::List artifactCandidates(const ConfigData& tables, int job, int level) {
    std::map<int, Value> bestByType;
    for (const auto& [eid, kind] : tables.cfgEquip) {
        if (kind["star"].integer() != star::orange || kind["ismain"].integer() != 0) continue;
        const int lv = kind["lv"].integer(), ejob = kind["ejob"].integer();
        // A job of 0 in the row fits every hero.
        if (lv > level || (ejob != 0 && ejob != job)) continue;
        // The first kind of a type is inserted, and later ones replace it only with a strictly
        // higher level, so on a tie the earlier stays. The map also puts the result in order of
        // type.
        Value& best = bestByType.try_emplace(kind["etype"].integer(), kind).first->second;
        if (lv > best["lv"].integer()) best = kind;
    }
    Value::List kinds;
    for (const auto& [type, kind] : bestByType) kinds.push_back(kind);
    return kinds;
}

std::array<int, 2> artifactAttributes(int type) {
    constexpr std::array<std::array<int, 2>, etype::clothes> byType{{
        {prop::drainHp, prop::dmgIncRate},
        {prop::magicDefReduce, prop::magicDefIncRate},
        {prop::refDamage, prop::hpIncRate},
        {prop::calm, prop::dodgeIncRate},
        {prop::manaBurn, prop::mpIncRate},
        {prop::weak, prop::extraCcDmgRate},
        {prop::stun, prop::ccIncRate},
        {prop::physicDefReduce, prop::physicDefIncRate},
    }};
    // Types count from 1. A type of 0 wraps to a huge index, so at() throws instead of reading
    // outside the table.
    return byType.at(static_cast<std::size_t>(type) - 1);
}

std::string mainAttributeText(const ConfigData& tables, const Value& kind) {
    const int first = kind["p1"].integer();
    // Minimum and maximum physical damage are joined in one range: lowest rolls of 10 and 15 read
    // as 10 - 15.
    if (first == prop::minPhysicDmg && kind["p2"].integer() == prop::maxPhysicDmg)
        return tables.tr("伤害 {1} - {2}", kind["p1min"].text(), kind["p2min"].text());
    return tables.getPropStr(first, kind["p1min"].number());
}

// Each call makes a new record, so a caller may set further fields on it, as the artifact list
// does with advp.
Equip previewOf(const Value& kind) {
    return std::make_shared<EquipRecord>(
        EquipRecord{.ceid = kind["eid"].integer(), .star = star::orange, .ismain = kind["ismain"].integer()});
}

Equip previewOf(const SuitKind& kind) {
    return std::make_shared<EquipRecord>(
        EquipRecord{.ceid = kind.eid, .star = star::orange, .ismain = kind.ismain});
}

std::string gainedText(const ConfigData& tables, const EquipRecord& piece) {
    return tables.tr("获得新装备：") + getEquipName(tables, piece);
}

} // namespace ember
