#pragma once

#include "battle/battle_tips.h"
#include "battle/context.h"
#include "battle/fight_log.h"
#include "battle/formation.h"
#include "battle/role_state.h"

namespace ember::battle {

/// The child of a fight's parent node that shakes with the field.
constexpr int backgroundTag = 212;

/// Just above the field's upper left corner.
constexpr Vec2 getBackgroundPosition(const Rect& field) {
    return {field.x, field.top() + 5};
}

/// Hangs a picture from that point, in place of the one before. It lies behind all of `parent`, which
/// therefore must not have a picture or a colour of its own.
Node& showBackground(Node& parent, const std::string& picture, Vec2 topLeft);

/// A role on the field, with its bars.
struct Fighter {
    std::unique_ptr<Role> role;
    RoleState state;
};

/// The layers of a fight and those who stand on them. It shows what it is told, and keeps no time but that of
/// a blow on its way.
class BattleField {
public:
    BattleField(const Context& context, Node& parent, int zOrder);
    ~BattleField() { root_->removeFromParent(); }

    Node& root() const { return *root_; }

    /// Puts the roles of a fight in the place of those before.
    void showRoles(const Fight& fight, const Rect& area, Detail detail);
    /// Null when the fight has no such role.
    Fighter* find(int id);
    void hideAllAliveEnemy();

    /// Throws for an unknown role, skill or buff.
    void play(const ActionStep& step);

private:
    void addFighter(Side side, int id, RoleData data, const Place& place, Detail detail);
    Fighter& fighter(int id);

    void perform(const Attack& attack);
    void perform(const BuffEffect& effect);
    void perform(const Resist& resist);
    void perform(const BuffState& state);
    void land(const Hit& hit, int attacker);
    void shake();
    /// A fight behind other screens makes no effects and digits, so that it lets the loop sleep.
    bool isWatched() const { return root_->isShown(); }

    Context context_;
    Ptr<Node> root_;
    Node& shadowLayer_;
    Node& roleLayer_;
    Node& effectLayer_;
    BattleTips tips_;
    /// By id.
    std::map<int, Fighter> fighters_;
    /// Of the blows on their way.
    Lifetime lifetime_;
};

} // namespace ember::battle
