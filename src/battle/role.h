#pragma once

#include "battle/role_data.h"
#include "engine/scene/sprite.h"

namespace ember::battle {

/// One figure with its mount: a fighter of the field, or an avatar of another screen. Its position is its
/// feet. It leaves the scene when it is destroyed, and shows nothing until one of its animations or frames is
/// asked for:
///
///     avatar_ = std::make_unique<Role>(kit.stage, Side::Player, RoleData::heroOf(user));
///     avatar_->addToScene(ui.node("pnl_role"));
///     avatar_->setPosition({160, 40});
///     avatar_->showIdleAnimation();
class Role {
public:
    /// Throws for an unknown picture.
    Role(Stage& stage, Side side, RoleData data);
    Role(const Role&) = delete;
    ~Role();

    Side side() const { return side_; }
    bool isPlayerSide() const { return side_ == Side::Player; }
    const RoleData& data() const { return data_; }
    bool isRiding() const { return data_.horse > 0; }
    bool isAlive() const { return data_.currentHp > 0; }
    /// Negative for a loss. Both stay between 0 and their maximum.
    void addHp(Amount change);
    void addMp(Amount change);
    /// For the debugging aids.
    void setJobAndSex(int job, int sex);
    /// Takes that sheet for the mount, if there is one.
    void preferHorseSheet(const std::string& name);

    // On the scene

    /// Carries the whole figure.
    Node& root() const { return *root_; }
    Sprite& body() const;
    Sprite& horse() const;
    Sprite& wing() const;
    /// The soft spot under its feet.
    Node& groundShadow() const { return groundShadow_; }
    /// Its outline, laid on the ground. Whoever wants it attaches it to a dark layer with the origin of the
    /// root's parent; it follows the figure by itself.
    const Ptr<Node>& silhouette() const { return silhouette_; }

    void addToScene(Node& parent, int zOrder = 0) { parent.attach(root_, zOrder); }
    void removeFromScene() { root_->detach(); }
    Vec2 position() const { return root_->position(); }
    void setPosition(Vec2 feet) { root_->setPosition(feet); }
    /// Of body, mount and wings together; what else hangs on the root keeps its size.
    void setFigureScale(double scale);

    /// From the feet to the top of the head as it stands in its first idle frame.
    double getStaticHeight() const { return standingHeight_ * body().scale().y; }
    /// The middle of what shows of the body, in the points of the root's parent.
    Vec2 pictureCenter() const;

    // Animations. Each throws when the sheet lacks its frames.

    void showIdleAnimation();
    /// Once, and then idle again.
    void showAttackAnimation();
    void showLoopedAttackAnimation();
    /// All are knocked back; only heroes have frames for it.
    void showUnderAttackAnimation();
    void showDeadAnimation();
    void showIdleFrame();
    void showDeadFrame();

private:
    class Part;
    class Silhouette;
    struct SheetPart {
        Sprite& sprite;
        std::string sheet;
    };

    /// The body first, then the mount and the wings that it has.
    std::vector<SheetPart> parts() const;
    Action animationOf(const std::string& sheet, std::string_view action, int repeat) const;
    void playOnAll(std::string_view action, int repeat);
    void playOnBody(const Action& action);
    void playThenIdle(std::string_view action);

    Side side_;
    RoleData data_;
    std::string bodySheet_, horseSheet_;
    Ptr<Node> root_;
    Node& groundShadow_;
    Part& horse_;
    Part& body_;
    Part& wing_;
    Ptr<Node> silhouette_;
    double standingHeight_ = 0;
};

} // namespace ember::battle
