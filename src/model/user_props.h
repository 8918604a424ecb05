#pragma once

#include "model/config_data.h"

/// The attribute panel, which the client computes only to show it.
namespace ember {

/// The special attributes, in the order of the profile sheets.
constexpr int godPropsIds[] = {prop::extraCcDmgRate,
                               prop::dmgIncRate,
                               prop::hpRegenRate,
                               prop::expIncRate,
                               prop::goldIncRate,
                               prop::magicFindRate,
                               prop::physicDefIncRate,
                               prop::magicDefIncRate,
                               prop::dodgeIncRate,
                               prop::ccIncRate,
                               prop::hpIncRate,
                               prop::physicDefReduce,
                               prop::magicDefReduce,
                               prop::mpIncRate,
                               prop::drainHp,
                               prop::refDamage,
                               prop::calm,
                               prop::manaBurn,
                               prop::stun,
                               prop::weak,
                               prop::physicDmgRate,
                               prop::magicDmgRate};

Props getBaseProps(int job, int level);

/// The sources summed, raised by their enhancing rates, and with the rates that follow from them at `level`.
Props getPanelProps(const ConfigData& tables, int level, const std::vector<Props>& sources);

/// A mount's attribute text, in which a repeated id keeps its last value.
Props horseProps(std::string_view text);
/// Each value raised by its enhancing rates among `rates`.
Props enhanced(const ConfigData& tables, const Props& values, const Props& rates);

/// The attribute's description, filled with the values of a panel.
std::string describeProp(const ConfigData& tables, int id, const Props& panel);

} // namespace ember
