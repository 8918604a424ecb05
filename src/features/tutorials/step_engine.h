#pragma once

#include "features/tutorials/anchors.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The pointer at a target: the hand on its centre, the hand turned on its side, the hand low on the target
/// (at two fifths of its height), or none.
enum class Hand { Plain, Turned, Low, None };

/// One step of a tutorial.
struct GuideStep {
    /// The control that the step points at, reached in the screen or dialog that owns it.
    std::function<Weak<Node>()> button;
    std::string text;
    /// From the bubble's place in the middle of the screen.
    Vec2 offset;
    Hand hand = Hand::Plain;
    /// Whether the step may show now; always, without one.
    std::function<bool()> check;
    /// In place of the usual entry; true when it has ended the tutorial or left the step.
    std::function<bool()> onEntry;
    /// In place of the usual exit.
    Callback onExit;
};

/// What the tutorials share: their layer with the dimmer, the text bubble and the wait label; the target that
/// the present step points at, lifted above all else; the one-second poll of a step that waits.
///
/// The dimmer keeps the touches from everything but the target, and only while there is one: a step that
/// waits, or one whose target has gone, leaves the game to the player.
class StepEngine : public Component {
public:
    /// `onMissingTarget` is what the usual entry of a step does when the step's target cannot be had; it
    /// gives true when it has left the step or ended the tutorial.
    StepEngine(GameParts& game, std::string layerName, int layerOrder, const std::string& layout,
               std::function<bool()> onMissingTarget);
    ~StepEngine() override;

    /// The click hook: a tap on the present target leaves the step and goes on.
    void onButtonClicked(Node& widget);
    /// Whether a target is current or a poll runs.
    bool isBusy() const { return !target_.expired() || poll_.isRunning(); }

protected:
    using Stage = std::vector<GuideStep>;

    static constexpr int handTag = 790, ringTag = 789, textTag = 791;

    virtual bool hasFinish() const = 0;
    /// Enters the next step, or goes on past the stage.
    virtual void advance() = 0;

    bool hasStep() const;
    const GuideStep& step() const;
    /// A target getter for a step.
    std::function<Weak<Node>()> at(const Anchor& anchor) {
        return [this, &anchor] { return anchors::find(game_, anchor); };
    }

    /// The step's own entry or the usual one; then, unless that has ended it, the bubble goes to its place.
    void enter();
    /// Shows the text and points at the target, or does what a missing target does.
    bool defaultEntry(const GuideStep& entered);
    bool missTarget() { return onMissingTarget_(); }
    /// Stops the poll and lets go of the target; then the step's own exit or the usual one, which find the
    /// target in `leaving_`.
    void leave();
    virtual void onLeave() {}
    /// Lowers the target.
    virtual void defaultExit();

    void showText(const std::string& text);
    void moveBubble(Vec2 offset);
    void showWait(const std::string& text);
    void hideWait();

    /// Makes it the target: visible, pointed at and lifted.
    void point(Node& target, Hand hand);
    /// The target stops being one: its pointer goes and it drops to its place. Nothing is current after.
    void release();
    /// Forgets the target, which keeps its place above the rest until an exit lowers it.
    Ptr<Node> takeTarget();
    void attachPointer(Node& target, Hand hand);
    static void removePointer(Node& target);
    static void lift(Node& node) { node.setGlobalOrder(1); }
    static void lower(Node& node) { node.setGlobalOrder(0); }
    /// The layer over the dialogs, so that the target in one shows above it; and back.
    void raise();
    void restore();
    void setLayerVisible(bool visible);

    /// Asks each second; once `condition` holds, the poll ends and `onCome` runs.
    void waitFor(std::function<bool()> condition, Callback onCome);
    void stopPoll() { poll_.cancel(); }

    Node& bubble() const { return view_->ui.node("Image_8"); }
    Button& endButton() const { return view_->ui.button("Button_end"); }
    Size sceneSize() const;
    /// Places measured from the bubble's place in the middle of the screen.
    Vec2 above(double points) const { return {0, points}; }
    Vec2 below(double points) const { return {0, -points}; }
    Vec2 fromBottom(double points) const { return {0, points - sceneSize().height / 2}; }
    Vec2 belowTop(double points) const { return {0, sceneSize().height / 2 - points}; }

    GameParts& game_;
    std::vector<Stage> config_;
    int stage_ = 0;
    /// From 1.
    int step_ = 1;
    Weak<Node> target_;
    /// The target of the step that is being left.
    Ptr<Node> leaving_;

private:
    /// The layout, whose widgets the steps reach.
    class Layout final : public View {
    public:
        using View::ui;
        using View::View;
    };

    void dim();
    void watchTarget();

    std::function<bool()> onMissingTarget_;
    const int layerOrder_;
    Ptr<Node> layer_;
    std::optional<Layout> view_;
    std::optional<Vec2> base_;
    Timer poll_;
    Timer watch_;
};

} // namespace ember
