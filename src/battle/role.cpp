/*
 * Draws a figure as layered sprites under one root node and plays the animations of their sheets.
 * parts() decides which sprites take part and with which sheet, and whatever concerns the whole
 * figure goes through it. Attacks and hits animate the body alone and come back through
 * showIdleAnimation, which restarts all parts together. The silhouette is a separate node that
 * paints the same horse and body sprites again through a slanted transform.
 */
#include "battle/role.h"

#include "battle/role_pictures.h"
#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"
#include "kit/animation.h"

namespace ember::battle {
namespace {

constexpr std::string_view idle = "idle", attack = "attack", underAttack = "underAttack", dead = "dead";
constexpr double roleFramesPerSecond = 8;
constexpr int looped = 0, once = 1;

FrameAnimation framesOf(const std::string& sheet, std::string_view action, int repeat = once) {
    return {"res/battle/role/" + sheet + ".plist", sheet + "/" + std::string(action) + "/%d",
            roleFramesPerSecond, repeat};
}

// The offset leads to the middle of the frame's rectangle, so half the height is added: an offset
// of 40 and a height of 60 give 70.
double topOf(const SpriteFrame& frame) {
    return frame.offset.y + frame.rect.height / 2;
}

} // namespace

/// A sprite that the silhouette may paint a second time.
class Role::Part final : public Sprite {
public:
    using Sprite::paint;
    using Sprite::Sprite;
};

/// It looks at the figure only while it is drawn, so a fight that nobody sees spends nothing on shadows.
class Role::Silhouette final : public Node {
public:
    explicit Silhouette(const Role& role) : Node(role.root().stage()), role_(role) {}

protected:
    void paint(Painter& painter, const Brush& brush) override {
        // Keeps x and turns height into a slant: a point 100 above the feet lands 50 to the side
        // and 30 up. It is applied before the root's own transform, so the slant starts at the
        // feet wherever the figure stands.
        constexpr Transform onTheGround{1, 0, 0.5, 0.3};
        // The silhouette hangs on another parent, so hiding the root does not hide it by itself.
        if (!role_.root().isVisible()) return;
        const Transform fromFeet = brush.transform * role_.root().toParent() * onTheGround;
        for (Part* part : {&role_.horse_, &role_.body_})
            part->paint(painter, {fromFeet * part->toParent(), brush.tint});
    }

private:
    const Role& role_;
};

// Members are initialised in the order of their declaration. root_ has to precede the sprites
// added to it, and silhouette_ comes last because its constructor already asks this role for its
// root.
Role::Role(Stage& stage, Side side, RoleData data)
    : side_(side),
      data_(std::move(data)),
      bodySheet_("role_" + getAniIndex(data_.picIndex, data_.horse)),
      horseSheet_(numbered("horse_%03d", data_.horse)),
      root_(std::make_shared<Node>(stage)),
      groundShadow_(root_->add<Image>("res/ui/images2/img_10.png")),
      horse_(root_->add<Part>()),
      body_(root_->add<Part>()),
      wing_(root_->add<Part>()),
      silhouette_(std::make_shared<Silhouette>(*this)) {
    root_->setOverlay(true);
    for (Part* part : {&horse_, &body_, &wing_}) part->setFlipped(!isPlayerSide());
}

// The parents may still hold both nodes, so dropping the pointers is not enough. The silhouette
// refers to this role, and so does the callback of playThenIdle; neither may run after it is gone.
Role::~Role() {
    root_->removeFromParent();
    silhouette_->removeFromParent();
}

Sprite& Role::body() const {
    return body_;
}

Sprite& Role::horse() const {
    return horse_;
}

Sprite& Role::wing() const {
    return wing_;
}

// The upper limit is applied first and 0 last: 90 of 100 plus 50 gives 100, and 30 less 50 gives
// 0.
void Role::addHp(Amount change) {
    data_.currentHp = std::max<Amount>(0, std::min(data_.currentHp + change, data_.maxHp));
}

void Role::addMp(Amount change) {
    data_.currentMp = std::max<Amount>(0, std::min(data_.currentMp + change, data_.maxMp));
}

void Role::setJobAndSex(int job, int sex) {
    data_.job = job;
    data_.sex = sex;
}

// The path of the sheet depends on the name alone, so idle stands here for any action. A new name
// shows from the next animation or frame on, and the wings derive their sheet from it too.
void Role::preferHorseSheet(const std::string& name) {
    if (root_->stage().assets.resources.exists(framesOf(name, idle).sheet)) horseSheet_ = name;
}

void Role::setFigureScale(double scale) {
    for (Node* part : std::initializer_list<Node*>{&groundShadow_, &horse_, &body_, &wing_})
        part->setScale(scale);
}

// A flipped body has its offset mirrored as well. With an offset of (10, 50) and a scale of 1, an
// enemy at (300, 100) has its middle at (290, 150).
Vec2 Role::pictureCenter() const {
    const Vec2 offset = body_.frame().offset;
    return position() +
           Vec2((isPlayerSide() ? offset.x : -offset.x) * body_.scale().x, offset.y * body_.scale().y);
}

// Mount 9 gives three parts: the body, then horse_009 and horse_009_wing unless another sheet was
// preferred.
std::vector<Role::SheetPart> Role::parts() const {
    std::vector<SheetPart> all{{body_, bodySheet_}};
    if (isRiding()) all.push_back({horse_, horseSheet_});
    if (hasWings(data_.horse)) all.push_back({wing_, horseSheet_ + "_wing"});
    return all;
}

Action Role::animationOf(const std::string& sheet, std::string_view action, int repeat) const {
    return createAnimate(root_->stage().assets, framesOf(sheet, action, repeat));
}

void Role::playOnAll(std::string_view action, int repeat) {
    for (const auto& [sprite, sheet] : parts()) {
        sprite.stopActions();
        sprite.run(animationOf(sheet, action, repeat));
    }
}

// Stopping the old action also drops its pending return to idle, so a second attack is not cut
// short by the end of the first.
void Role::playOnBody(const Action& action) {
    body_.stopActions();
    body_.run(action);
}

void Role::playThenIdle(std::string_view action) {
    playOnBody(
        act::sequence({animationOf(bodySheet_, action, once), act::call([this] { showIdleAnimation(); })}));
}

// The idle frame comes first because it also measures standingHeight_, which is 0 until then.
void Role::showIdleAnimation() {
    showIdleFrame();
    playOnAll(idle, looped);
}

void Role::showAttackAnimation() {
    playThenIdle(attack);
}

void Role::showLoopedAttackAnimation() {
    playOnBody(animationOf(bodySheet_, attack, looped));
}

// The knock runs on the root and the frames on the body, so neither stops the other. The two moves
// cancel out: a player's figure goes 5 to the left and comes back within a second.
void Role::showUnderAttackAnimation() {
    if (isHeroAniIndex(data_.picIndex)) playThenIdle(underAttack);
    const Vec2 away(isPlayerSide() ? -5 : 5, 0);
    root_->run(
        act::sequence({act::moveBy(0.5, away, ease::backOut), act::moveBy(0.5, away * -1, ease::backOut)}));
}

void Role::showDeadAnimation() {
    playOnAll(dead, once);
}

// Only the body counts for the height; mount and wings do not raise the bars that are placed by
// it.
void Role::showIdleFrame() {
    for (const auto& [sprite, sheet] : parts()) {
        sprite.stopActions();
        sprite.setFrame(loadFrames(sprite.stage().assets, framesOf(sheet, idle)).front());
    }
    standingHeight_ = topOf(body_.frame());
}

void Role::showDeadFrame() {
    for (const auto& [sprite, sheet] : parts()) {
        sprite.stopActions();
        sprite.setFrame(loadFrames(sprite.stage().assets, framesOf(sheet, dead)).back());
    }
}

} // namespace ember::battle
