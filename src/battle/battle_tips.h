#pragma once

#include "battle/role.h"
#include "battle/steps.h"
#include "kit/runs.h"

namespace ember::battle {

/// The short-lived texts over the fighters. Each removes itself.
class BattleTips {
public:
    /// `layer` has the origin of the roles' parent.
    BattleTips(const ConfigData& tables, Node& layer) : tables_(tables), layer_(layer) {}

    /// Digits that hop one after another.
    void showDamageTips(const Role& role, Amount value, DamageType kind);
    /// "[中毒]HP-50", rising.
    void showHpTips(const Role& role, Amount change, const std::string& prefix = "");
    void showMpTips(const Role& role, Amount change, const std::string& prefix = "");
    void showCantFightTips(const Role& role, int buff);
    /// That the role has resisted a buff, if that is a bad one.
    void showBuffTips(const Role& role, int buff);
    /// The name of the skill, in place of the one before; plain attacks have none.
    void showSkillTips(const Role& role, int skill);

private:
    /// Moves a point so that something of that width around it stays on the screen.
    Vec2 keptInView(Vec2 middle, double width) const;
    void showText(Runs runs, Vec2 point, const Action& stay);
    void showChange(const Role& role, const std::string& caption, Amount change, double size, Color gain);

    const ConfigData& tables_;
    Node& layer_;
};

} // namespace ember::battle
