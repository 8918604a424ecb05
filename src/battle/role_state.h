#pragma once

#include <map>

#include "battle/role.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "model/config_data.h"

namespace ember::battle {

/// How far a fighter's bars reach above its head.
constexpr double barsTop = 37;

/// How much of its state a fighter shows.
enum class Detail {
    Full,
    /// Narrower, for the teams of a guild battle.
    Team,
    /// Only a small HP bar.
    Crowd,
};

/// The bars, the level and the buffs of one fighter. They hang on its root and go with it.
class RoleState {
public:
    /// The role must stand at its scale, as the bars go over its head.
    RoleState(const ConfigData& tables, Role& role, Detail detail, bool showsNumbers);

    /// Has the bars follow the role's HP and MP.
    void updateBars();
    /// 0 rounds remove the buff. Throws for an unknown one.
    void updateBuffState(int buff, int rounds);
    bool hasBuff(int buff) const { return buffs_.contains(buff); }
    /// Also takes the tint of a colour effect away.
    void removeAllBuff();
    /// A debugging aid.
    void showJob();

private:
    struct BarLook;
    struct Bar {
        Image* fill = nullptr;
        Label* number = nullptr;
        double fullWidth = 0;

        void show(Amount current, Amount maximum) const;
    };

    Bar addBar(const BarLook& look, double height, double x, bool showsNumber);
    void showBuffState();

    const ConfigData& tables_;
    Role& role_;
    Detail detail_;
    Node& stateLayer_;
    Node& buffLayer_;
    Bar hp_, mp_;
    /// The rounds left, by buff.
    std::map<int, int> buffs_;
};

} // namespace ember::battle
