/*
 * Drives one tutorial step at a time over a layer of its own. enter() runs the step's entry, which
 * makes a control the target through point(); a tap on it reaches onButtonClicked(), which leaves
 * the step and lets the derived class advance. The target may belong to another view, so it is
 * held weakly, and whatever lifts it must be matched by a lower. Two timers run beside this: the
 * poll of a step that waits, and the watch that follows the target.
 */
#include "features/tutorials/step_engine.h"

#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "kit/animation.h"
#include "kit/runs.h"
#include "kit/z_order.h"

namespace ember {
namespace {

constexpr double nudgeTime = 0.15, pause = 0.8;
constexpr int overChildren = 10000;
constexpr double pollSeconds = 1;
/// How soon a target that has gone, as a bag cell that a drop has drawn anew, is looked for again.
constexpr double watchSeconds = 0.5;

} // namespace

StepEngine::StepEngine(GameParts& game, std::string layerName, int layerOrder, const std::string& layout,
                       std::function<bool()> onMissingTarget)
    : Component(game.kit),
      game_(game),
      onMissingTarget_(std::move(onMissingTarget)),
      layerOrder_(layerOrder) {
    view_.emplace(kit, layout);
    layer_ = share(view_->root());
    layer_->setName(std::move(layerName));
    layer_->setOverlay(true);
    kit.stage.scene().attach(layer_, layerOrder_);

    Label& wait = view_->ui.label("Label_wait");
    wait.setVisible(false);
    wait.run(act::forever(act::sequence({act::scaleTo(1, 1.2), act::scaleTo(1, 1)})));
    // The handler itself does nothing: a tap counts through onButtonClicked(), when this button is
    // the target.
    onClick(endButton(), [] {});
    endButton().setVisible(false);
    dim();
}

StepEngine::~StepEngine() {
    // The target can outlive this layer and would otherwise keep its lifted order.
    if (const auto target = target_.lock()) lower(*target);
}

void StepEngine::onButtonClicked(Node& widget) {
    if (hasFinish()) return;
    // The lock keeps the widget alive while the step is left, even if its own handler has taken it
    // off the scene.
    const auto target = target_.lock();
    if (!target || target.get() != &widget) return;
    removePointer(*target);
    leave();
    advance();
}

bool StepEngine::hasStep() const {
    if (stage_ < 1 || stage_ > static_cast<int>(config_.size())) return false;
    const Stage& steps = config_[static_cast<std::size_t>(stage_ - 1)];
    return step_ >= 1 && step_ <= static_cast<int>(steps.size());
}

const GuideStep& StepEngine::step() const {
    // at() throws when either counter is out of range, so callers ask hasStep() first where that
    // is possible.
    return config_.at(static_cast<std::size_t>(stage_ - 1)).at(static_cast<std::size_t>(step_ - 1));
}

// Entering and leaving

void StepEngine::enter() {
    const auto enteredAt = std::pair(stage_, step_);
    const GuideStep& entered = step();
    const bool ended = entered.onEntry ? entered.onEntry() : defaultEntry(entered);
    // A skipped step has gone on by itself, perhaps past the stage: the bubble is the next step's business.
    if (!ended && enteredAt == std::pair(stage_, step_)) moveBubble(entered.offset);
}

bool StepEngine::defaultEntry(const GuideStep& entered) {
    showText(entered.text);
    const auto target = entered.button ? entered.button().lock() : nullptr;
    if (!target) return missTarget();
    point(*target, entered.hand);
    return false;
}

void StepEngine::leave() {
    // The order matters: onLeave() and step() need the counters of the step being left, and
    // leaving_ must be filled before the exit runs. It is null when the target has already gone,
    // so exits check it.
    onLeave();
    stopPoll();
    leaving_ = takeTarget();
    if (leaving_) removePointer(*leaving_);
    const GuideStep& left = step();
    if (left.onExit) {
        left.onExit();
    } else {
        defaultExit();
    }
    leaving_.reset();
}

void StepEngine::defaultExit() {
    if (leaving_) lower(*leaving_);
}

// The bubble and the wait label

void StepEngine::showText(const std::string& text) {
    Node& panel = view_->ui.node("Panel_text");
    // Without this, each new text would be laid over the last.
    panel.removeChildByTag(textTag);
    auto& rich = panel.add<RichText>(Runs{rte(text)});
    rich.setTag(textTag);
    rich.setWidth(panel.size().width);
    rich.setAnchor({0.5, 0.5});
    rich.setPosition(panel.size().center());
}

void StepEngine::moveBubble(Vec2 offset) {
    Node& shown = bubble();
    // Taken once, before the first move, so that offsets do not add up sideways. With a scene
    // height of 1000, below(100) gives 400 and a following below(30) gives 470.
    if (!base_) base_ = Vec2(shown.position().x, sceneSize().height / 2);
    shown.setPosition(*base_ + offset);
}

void StepEngine::showWait(const std::string& text) {
    Label& wait = view_->ui.label("Label_wait");
    wait.setText(text);
    wait.setVisible(true);
}

void StepEngine::hideWait() {
    view_->ui.node("Label_wait").setVisible(false);
}

Size StepEngine::sceneSize() const {
    return kit.stage.scene().size();
}

// The target

void StepEngine::point(Node& target, Hand hand) {
    target.setVisible(true);
    attachPointer(target, hand);
    lift(target);
    target_ = weakOf(target);
    dim();
    watch_ = every(watchSeconds, [this] { watchTarget(); });
}

void StepEngine::release() {
    if (const auto target = takeTarget()) {
        removePointer(*target);
        lower(*target);
    }
}

Ptr<Node> StepEngine::takeTarget() {
    // target_ is emptied before dim() reads it, so the dimmer goes off. The returned pointer keeps
    // the node for the caller, still lifted.
    auto target = std::exchange(target_, {}).lock();
    watch_.cancel();
    dim();
    return target;
}

void StepEngine::watchTarget() {
    // While the target lives, a tick only refreshes the dimmer, which thus goes off when the
    // target is hidden and on again when it is shown.
    if (!target_.expired() || !hasStep() || !step().button) return dim();
    // Drawn anew: the step points at what stands in its place now, if anything does.
    const auto fresh = step().button().lock();
    if (fresh) return point(*fresh, step().hand);
    // The old target is gone, so this only stops the watch and turns the dimmer off. The step is
    // then no longer busy and can be entered again.
    release();
}

void StepEngine::dim() {
    const auto target = target_.lock();
    Node& dimmer = view_->ui.node("pnl_dim");
    const bool on = target && target->isShown();
    dimmer.setVisible(on);
    dimmer.setTouchable(on);
}

void StepEngine::attachPointer(Node& target, Hand hand) {
    // Pointing at the same target twice must leave one hand, not two.
    removePointer(target);
    if (hand == Hand::None) return;
    const Size size = target.size();
    // A target of 100 by 50 gets the spot (50, 20) for the low hand and (50, 25) otherwise.
    const Vec2 spot = hand == Hand::Low ? Vec2(size.width / 2, size.height * 0.4) : size.center();
    const bool turned = hand == Hand::Turned;
    auto& pointer = target.add<Image>("res/ui/images2/img_57.png");
    pointer.setName("guide_pointer");
    pointer.setTag(handTag);
    pointer.setZOrder(turned ? 0 : overChildren);
    pointer.setOverlay(true);
    pointer.setScale(0.5);
    pointer.setAnchor({0, 1});
    pointer.setPosition(spot);
    if (turned) pointer.setRotation(270);
    const Vec2 nudge = turned ? Vec2(-10, -10) : Vec2(-10, 10);
    // The handle is weak because the target owns the pointer, whose action owns this callback; a
    // strong one would close a cycle.
    const auto ring = [weak = weakOf(target), spot] {
        const auto shown = weak.lock();
        if (!shown || !shown->isShown()) return;
        shown->removeChildByTag(ringTag);
        Sprite& flash = addAnimation(*shown, {"res/effects/selected.plist", "selected/%d", 12, 1});
        flash.setTag(ringTag);
        flash.setPosition(spot);
    };
    // The two moves cancel out, so the hand does not drift over the repeats. One round takes 0.15
    // + 0.15 + 0.8 = 1.1 seconds.
    pointer.run(
        act::forever(act::sequence({act::moveBy(nudgeTime, nudge), act::call(ring),
                                    act::moveBy(nudgeTime, Vec2(-nudge.x, -nudge.y)), act::delay(pause)})));
}

void StepEngine::removePointer(Node& target) {
    target.removeChildByTag(handTag);
    target.removeChildByTag(ringTag);
}

// The layer

void StepEngine::raise() {
    layer_->setZOrder(zorder::dialog + 1);
}

void StepEngine::restore() {
    layer_->setZOrder(layerOrder_);
}

void StepEngine::setLayerVisible(bool visible) {
    layer_->setVisible(visible);
}

void StepEngine::waitFor(std::function<bool()> condition, Callback onCome) {
    // There is one poll at a time: a new wait replaces the one before.
    poll_.cancel();
    poll_ = every(pollSeconds, [this, condition = std::move(condition), onCome = std::move(onCome)] {
        if (!condition()) return;
        poll_.cancel();
        onCome();
    });
}

} // namespace ember
