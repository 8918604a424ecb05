/*
 * Computes the attribute values that the panel shows. `getPanelProps` sums the sources, lets
 * `enhanced` raise the sum and then derives rates from the raised ratings, so that order must
 * stay. `describeProp` turns values of a finished panel into text.
 */
#include "model/user_props.h"

namespace ember {
namespace {

// Rates are held in ten-thousandths, so 2500 is a quarter.
constexpr double wholeRate = 10000;

/// rate = gain × rating / (damping × rating + perLevel × (level + 2)² + flat)
struct Derivation {
    int rate;
    int rating;
    double gain, damping, perLevel, flat;
};

// At level 8, a `physicDef` of 50 gives 50 / (50 + 0.5 × 100) = 0.5, stored as 5000 if the table
// marks the result as a rate. Rows with `perLevel` 0 do not depend on the level.
constexpr Derivation derivations[] = {
    {prop::physicDmgReduceRate, prop::physicDef, 1, 1, 0.5, 0},
    {prop::magicDmgReduceRate, prop::magicDef, 1, 1, 0.5, 0},
    {prop::ccRate, prop::ccLevel, 2, 3, 3.5, 0},
    {prop::dodgeRate, prop::dodgeLevel, 1, 2, 2, 0},
    {prop::physicDefReduceRate, prop::physicDefReduce, 1, 1, 0, 100},
    {prop::magicDefReduceRate, prop::magicDefReduce, 1, 1, 0, 100},
    {prop::drainHpRate, prop::drainHp, 1, 1, 0, 100},
    {prop::refDmgRate, prop::refDamage, 1, 1, 0, 100},
    {prop::calmRate, prop::calm, 1, 1, 0, 100},
    {prop::manaBurnRate, prop::manaBurn, 1, 1, 0, 100},
    {prop::stunRate, prop::stun, 1, 1, 0, 100},
    {prop::weakRate, prop::weak, 1, 1, 0, 100},
};

} // namespace

// Job 1 at level 9 gets 30 physical and 10 magic damage, job 3 the reverse. Minimum and maximum
// start equal.
Props getBaseProps(int job, int level) {
    const double physical = (4.0 - job) * (level + 1.0);
    const double magic = job * (level + 1.0);
    return {{prop::maxHp, 10.0 * level + 90}, {prop::maxMp, 150 + 2.0 * level},
            {prop::minPhysicDmg, physical},   {prop::maxPhysicDmg, physical},
            {prop::minMagicDmg, magic},       {prop::maxMagicDmg, magic}};
}

Props enhanced(const ConfigData& tables, const Props& values, const Props& rates) {
    Props raised;
    for (const auto& [id, value] : values) {
        // An attribute without a table row is dropped from the result.
        if (!tables.cfgEquipProp.contains(id)) continue;
        double rate = 0;
        for (const int enhancer : tables.prop(id).enhancedBy) rate += rates[enhancer];
        // The rates are added before they multiply: 200 with 1000 and 500 becomes 230.
        raised.set(id, value * (1 + rate / wholeRate));
    }
    return raised;
}

Props getPanelProps(const ConfigData& tables, int level, const std::vector<Props>& sources) {
    Props sum;
    for (const auto& source : sources) sum += source;
    // Replaces any summed `ccDmgRate`, and must precede `enhanced` to be raised with the rest.
    sum.set(prop::ccDmgRate, ConfigData::baseCcDmg + sum[prop::extraCcDmgRate]);

    Props panel = enhanced(tables, sum, sum);
    const double squaredLevel = (level + 2.0) * (level + 2.0);
    for (const auto& [rate, rating, gain, damping, perLevel, flat] : derivations) {
        const double divisor = damping * panel[rating] + perLevel * squaredLevel + flat;
        const double scale = tables.prop(rate).type == PropsType::Rate ? wholeRate : 1;
        // A divisor of 0, as from a rating of -100 with a flat 100, gives 0 instead of a division
        // by zero.
        panel.set(rate, divisor == 0 ? 0 : gain * panel[rating] / divisor * scale);
    }
    return panel;
}

Props horseProps(std::string_view text) {
    Props props;
    for (const auto& pair : split(text, ',')) {
        for (const auto& [id, value] : Props::parse(pair.text())) props.set(id, value);
    }
    return props;
}

std::string describeProp(const ConfigData& tables, int id, const Props& panel) {
    std::vector<double> values;
    for (const int param : tables.prop(id).descParams) {
        // A rate is shown as a percentage, 1250 as 12.5.
        values.push_back(tables.prop(param).type == PropsType::Rate
                             ? panel[param] * 0.01
                             : static_cast<double>(toWhole(panel[param])));
    }
    return formatNumbers(tables.prop(id).desc, values);
}

} // namespace ember
