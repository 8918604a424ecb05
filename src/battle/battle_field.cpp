/*
 * Shows a fight whose course is already decided. The constructor hangs a shadow, a role and an
 * effect layer under one root, showRoles fills them with fighters stored by id, and play hands the
 * actions of a step to the perform overload for their type. Buffs change a role within the call,
 * whereas the hits of an attack are scheduled and reach land after the effect's delay. HP and MP
 * live in the Role; the bars in RoleState follow when they are told to update, so a change to the
 * one needs a call to the other. showRoles has to run before play, since the steps name fighters
 * by id.
 */
#include "battle/battle_field.h"

#include "battle/debug_draw.h"
#include "battle/effects.h"
#include "battle/role_pictures.h"
#include "engine/scene/render_texture.h"
#include "model/colors.h"

namespace ember::battle {
namespace {

constexpr double shadowOpacity = 130.0 / 255;

bool shakesField(DamageType kind) {
    using enum DamageType;
    return kind == CriticalHit || kind == LuckyHit || kind == LuckyAndCriticalHit;
}

// The kinds that take HP. Misses, shields, buffs and MP damage are not among them, so in land they
// start no under-attack animation either.
bool hurts(DamageType kind) {
    return kind == DamageType::Normal || kind == DamageType::FixDamage || shakesField(kind);
}

// A hit has one kind, so at most one of these lines takes effect. The value is a plain amount and
// the kind gives it its sign: HealHp with 50 adds 50 HP, Normal with 50 takes 50. Other kinds
// leave the role as it was.
void applyHit(Role& target, const Hit& hit) {
    if (hurts(hit.kind)) target.addHp(-hit.value);
    if (hit.kind == DamageType::HealHp) target.addHp(hit.value);
    if (hit.kind == DamageType::HealMp) target.addMp(hit.value);
    if (hit.kind == DamageType::DamageMp) target.addMp(-hit.value);
}

/// What the debugging switches make of a role.
RoleData debugged(RoleData data, int id, const GameDebug& aids) {
    const bool isHero = id == roleId(Side::Player, 0);
    const bool duels = debug::enablePvpDebug && (isHero || id == roleId(Side::Enemy, 0));
    // This must come before the monster switch below: a duelling role now has job 1, so its
    // picture is not exchanged for a monster's.
    if (duels) data.job = data.sex = 1;
    if (debug::enableHorseDebug && (isHero || duels) && isHeroAniIndex(data.picIndex))
        data.horse = aids.getHorse();
    if (debug::enableMonsterDebug && data.job == 0) data.picIndex = pictureBase + aids.getMonsterIndex();
    return data;
}

} // namespace

Node& showBackground(Node& parent, const std::string& picture, Vec2 topLeft) {
    constexpr int outlineTag = 103727;
    constexpr double shakeRoom = 12;
    parent.removeChildByTag(backgroundTag);
    auto& background = parent.add<Image>(picture);
    background.setName("fight_background");
    background.setTag(backgroundTag);
    background.setZOrder(-1);
    background.setAnchor({0, 1});
    background.setPosition(topLeft);
    // The picture hangs from its upper left corner, so it has to be as tall as topLeft.y to reach
    // down to 0. The extra 12 cover the gap that would open below when shake lifts it by 10. With
    // topLeft.y at 1140, a picture lower than 1152 is enlarged.
    if (background.size().height < topLeft.y + shakeRoom) { // on a very tall screen
        background.setFit(Fit::Cover);
        background.setHeight(topLeft.y + shakeRoom);
    }
    if (debug::enableDrawBattleBgRect)
        debug::drawRect(outlineTag, Rect(background.size()), background, color::red, 0.5, 1);
    return background;
}

// The initialisers run in the order in which the header declares the members, so root_ has to stay
// declared before the layers and tips_, which are made from it. The shadow layer has no size until
// showRoles gives it one.
BattleField::BattleField(const Context& context, Node& parent, int zOrder)
    : context_(context),
      root_(share(parent.add())),
      shadowLayer_(root_->add<RenderTexture>(Size())),
      roleLayer_(root_->add()),
      effectLayer_(root_->add()),
      tips_(context.tables, root_->add()) {
    root_->setName("fight_field");
    root_->setZOrder(zOrder);
    shadowLayer_.setTint(color::black);
    shadowLayer_.setOpacity(shadowOpacity);
}

void BattleField::showRoles(const Fight& fight, const Rect& area, Detail detail) {
    // Drops the blows still on their way from the previous fight. They find their target by id, so
    // they would otherwise strike the new fighter who has the same id.
    lifetime_.renew();
    fighters_.clear();
    // Nobody stands, and so no shadow falls, in the upper part of the field.
    shadowLayer_.setSize({context_.kit.stage.sceneArea().width, area.y + 0.65 * area.height});
    for (const Side side : {Side::Player, Side::Enemy}) {
        const auto& roles = side == Side::Player ? fight.players : fight.enemies;
        const auto places = placeSide(area, side, roles, detail == Detail::Crowd);
        for (int i = 0; i < std::ssize(roles); ++i)
            addFighter(side, roleId(side, i), roles[i], places[i], detail);
    }
}

void BattleField::addFighter(Side side, int id, RoleData data, const Place& place, Detail detail) {
    auto role =
        std::make_unique<Role>(context_.kit.stage, side, debugged(std::move(data), id, context_.debug));
    if (debug::enableHorseDebug) role->preferHorseSheet(context_.debug.getHorseAniName(*role));
    role->showIdleAnimation();
    // A role can enter the fight already dead. It then gets the dead frame at once, without the
    // animation of dying.
    if (!role->isAlive()) role->showDeadFrame();
    role->root().setName("role_" + toText(id));
    role->setPosition(place.position);
    role->setFigureScale(place.scale);
    role->addToScene(roleLayer_, place.zOrder);
    shadowLayer_.attach(role->silhouette());
    if (debug::enableDrawSpriteRect) debug::followSpriteRect(role->body());

    // The state is built on the Role itself. As the Role lives on the heap, moving its unique_ptr
    // into the map does not change its address.
    RoleState state(context_.tables, *role, detail, context_.user.showHpMpValue == 1);
    if (debug::enableHeroDebug) state.showJob();
    fighters_.emplace(id, Fighter{std::move(role), std::move(state)});
}

// The pointer stays good while other fighters are added, as map entries do not move, but not past
// the next showRoles, which clears the map.
Fighter* BattleField::find(int id) {
    const auto found = fighters_.find(id);
    return found == fighters_.end() ? nullptr : &found->second;
}

Fighter& BattleField::fighter(int id) {
    if (Fighter* found = find(id)) return *found;
    throw Error("the fight has no role " + toText(id));
}

// The hidden enemies stay in fighters_, so later steps still find them. Dead enemies are left as
// they are.
void BattleField::hideAllAliveEnemy() {
    for (const auto& [id, each] : fighters_) {
        if (!each.role->isPlayerSide() && each.role->isAlive()) each.role->root().setVisible(false);
    }
}

// All actions of a step start in this one call, in their order. A buff that follows an attack is
// thus applied before the attack's hits land, if the effect has a delay.
void BattleField::play(const ActionStep& step) {
    for (const auto& action : step) std::visit([this](const auto& each) { perform(each); }, action);
}

void BattleField::perform(const Attack& attack) {
    Role& attacker = *fighter(attack.attacker).role;
    const Effect effect = Effect::ofSkill(context_.tables, attack.skill);
    // The MP are spent when the attack starts, but the attacker's bars show it when a hit lands.
    if (!attack.mpFree) attacker.addMp(-context_.tables.cfgSkill[attack.skill]["mp"].whole());
    attacker.showAttackAnimation();
    if (isWatched()) tips_.showSkillTips(attacker, attack.skill);

    for (const Hit& hit : attack.hits) {
        const Role& target = *fighter(hit.target).role;
        // An effect on a single target is shown for each hit; one of wider range appears once,
        // with the first hit, which is recognised by its address. In that case the kind of the
        // first hit alone decides whether the field shakes.
        if (isWatched() && (effect.range == EffectRange::Single || &hit == &attack.hits.front())) {
            showEffect(effectLayer_, attacker, target, effect);
            if (shakesField(hit.kind)) shake();
        }
        // Scheduled even when nobody watches, so that HP stay in step with the fight. The hit and
        // the attacker's id are copied because the attack need not outlive this call.
        context_.kit.scheduler.performWithDelayGlobal(lifetime_, effect.delay,
                                                      [this, hit, id = attack.attacker] { land(hit, id); });
    }
}

void BattleField::land(const Hit& hit, int attacker) {
    auto& [target, state] = fighter(hit.target);
    if (isWatched()) {
        if (hurts(hit.kind)) target->showUnderAttackAnimation();
        if (hit.kind != DamageType::Buff) tips_.showDamageTips(*target, hit.value, hit.kind);
    }
    if (!debug::enableNoHurt) applyHit(*target, hit);
    state.updateBars();
    fighter(attacker).state.updateBars();
    if (!target->isAlive()) target->showDeadAnimation();
}

void BattleField::perform(const BuffEffect& effect) {
    // Both roles are checked before anything changes. The caster has no further part here: the
    // buff works on the target alone.
    if (!find(effect.caster)) throw Error("dobuff, attacker == nil");
    if (!find(effect.target)) throw Error("dobuff, defender == nil");
    auto& [target, state] = fighter(effect.target);
    const Value& row = context_.tables.cfgBuff[effect.buff];
    const std::string name = row["bname"].text();
    const std::string label = name.empty() ? "" : "[" + name + "]";
    // The signed change goes to the role and to the tip alike: DamageHp with 50 passes -50 to
    // both, and the tip reads "[name]HP-50".
    const auto changeHp = [&, &role = *target](Amount change, const std::string& prefix) {
        role.addHp(change);
        tips_.showHpTips(role, change, prefix);
    };
    const auto changeMp = [&, &role = *target](Amount change, const std::string& prefix) {
        role.addMp(change);
        tips_.showMpTips(role, change, prefix);
    };

    // The type comes from the config table, so it may be a number that no case covers. Such a buff
    // changes nothing, and throws in a test configuration.
    switch (static_cast<BuffType2>(row["type2"].integer())) {
    case BuffType2::CantFight: tips_.showCantFightTips(*target, effect.buff); break;
    case BuffType2::DamageHp: changeHp(-effect.value, label); break;
    case BuffType2::DamageMp: changeMp(-effect.value, label); break;
    case BuffType2::HealHp: changeHp(effect.value, ""); break;
    case BuffType2::HealMp: changeMp(effect.value, ""); break;
    case BuffType2::DrainHp: changeHp(effect.value, label); break;
    default:
        if (context_.kit.config.isTest)
            throw Error("undefined buff type! id: " + toText(effect.buff) +
                        ", buffTyp2: " + row["type2"].text());
    }
    state.updateBars();
    if (!target->isAlive()) target->showDeadAnimation();
}

void BattleField::perform(const Resist& resist) {
    tips_.showBuffTips(*fighter(resist.role).role, resist.buff);
}

void BattleField::perform(const BuffState& state) {
    fighter(state.role).state.updateBuffState(state.buff, state.rounds);
}

void BattleField::shake() {
    // The jolts are relative moves, and a second series on top of a running one would add to it.
    if (root_->hasActions()) return; // for another target of the same blow
    std::vector<Action> jolts;
    // The rises add up to zero, so after 0.4 seconds the field is back where it began. A changed
    // list must keep that sum, or the field would drift with each shake.
    for (const int rise : {10, -10, 5, -5}) jolts.push_back(act::moveBy(0.1, {0, rise}, ease::backInOut));
    const Action shaking = act::sequence(std::move(jolts));
    root_->run(shaking);
    // The background is a sibling of root_, not its child, so it needs the same movement for
    // itself. It is found only if showBackground was given the same parent.
    if (Node* background = root_->parent()->childByTag(backgroundTag)) background->run(shaking);
}

} // namespace ember::battle
