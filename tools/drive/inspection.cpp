/*
 * Looks at the stage as a player would, walking its shown nodes in drawing order. visibleWidgets()
 * lists what can be seen, with its looks, and textProblems() reports text that is too large, cut
 * off or overlapping. Both turn a node's own rectangles into window coordinates and cut them to
 * the node's clip, so that only what really shows counts as visible.
 */
#include "drive/inspection.h"

#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/rich_text.h"

namespace drive {
namespace {

using namespace ember;

/// Less than this is rounding.
constexpr double tolerance = 2;

// One line of a text, its box cut to what shows. The overlay is null for text outside of any; the
// pointers serve only within one run of textProblems().
struct PlacedLine {
    const Node* node;
    const Node* overlay;
    std::string label;
    Rect box;
};

const Node* overlayOf(const Node* node) {
    while (node && !node->isOverlay()) node = node->parent();
    // The node itself when it is an overlay, else its nearest ancestor that is one, or null.
    return node;
}

// An excused axis is one along which the player can pan. With a frame from 0 to 100, a box that
// ends at 101.5 passes and one that ends at 103 sticks out.
bool sticksOut(const Rect& box, const Rect& frame, Axes excused) {
    const bool sideways = box.x < frame.x - tolerance || box.right() > frame.right() + tolerance;
    const bool upright = box.y < frame.y - tolerance || box.top() > frame.top() + tolerance;
    return (sideways && !excused.horizontal) || (upright && !excused.vertical);
}

// A pinned child or an overlay is placed apart from the row or column, so it may leave the panel's
// box.
bool flowsIn(const Node& child, const Node& parent) {
    const auto* panel = dynamic_cast<const Panel*>(&parent);
    return panel && panel->flow().kind != Flow::Kind::Free && !child.placement().isPinned() &&
           !child.isOverlay();
}

/// What is wrong with where a line of `node` stands; null when nothing is.
const char* misplacement(const Node& node, const Rect& line) {
    Axes slides;
    bool flowing = true;
    // Walks up from the node, and the innermost ancestor that the line leaves decides the
    // complaint. Panning adds up on the way, so a list that scrolls vertically excuses that axis
    // for itself and for all ancestors above it. flowing stays true only while each step so far is
    // a child in a row or column; past that, only ancestors that clip are checked.
    for (const Node* inner = &node; const Node* outer = inner->parent(); inner = outer) {
        slides = {slides.horizontal || outer->pans().horizontal, slides.vertical || outer->pans().vertical};
        flowing = flowing && flowsIn(*inner, *outer);
        if (!(flowing || outer->clips()) || !sticksOut(line, outer->worldBox(), slides)) continue;
        return outer == &node.stage().scene() ? "is off the screen"
               : flowing                      ? "sticks out of its row or column"
                                              : "is clipped";
    }
    return nullptr;
}

void addOverlaps(const std::vector<PlacedLine>& lines, std::vector<std::string>& problems) {
    for (auto first = lines.begin(); first != lines.end(); ++first) {
        for (auto second = first + 1; second != lines.end(); ++second) {
            // Lines of one text may touch each other, and a dialog is meant to lie over the screen
            // behind it, so only different nodes in the same overlay are compared.
            if (first->node == second->node || first->overlay != second->overlay) continue;
            const Rect shared = first->box.intersection(second->box);
            // Both sides must exceed the tolerance: a shared strip of 40 by 1.5 is let through.
            // The second line comes later in drawing order, hence it is the one on top.
            if (shared.width > tolerance && shared.height > tolerance)
                problems.push_back(second->label + " is over " + first->label);
        }
    }
}

// Tints multiply down the tree, so each ancestor's counts towards the colour that is seen.
Color tintAbove(const Node& node) {
    Color tint = color::white;
    for (const Node* each = &node; each; each = each->parent()) tint = tint * each->tint();
    return tint;
}

std::string pictureOf(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->shownPicture();
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) return panel->picture();
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || !sprite->frame().texture) return "";
    const SpriteFrame& frame = sprite->frame();
    // The texture's name stands for the picture only when the frame covers all of it; a part cut
    // from a larger texture gives an empty name.
    return frame.rect == Rect(frame.texture->size()) ? frame.texture->name() : "";
}

std::vector<ColoredText> colorsOf(const Node& node) {
    const Color tint = tintAbove(node);
    std::vector<ColoredText> colors;
    if (const auto* label = dynamic_cast<const Label*>(&node))
        colors.push_back({label->text(), label->style().color});
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->title().empty())
        colors.push_back({button->title(), button->shownTitleColor()});
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) {
        for (const Run& run : rich->runs()) {
            if (!run.text.empty()) colors.push_back({run.text, run.style.color});
        }
    }
    // Applied once at the end, as the colours gathered above are those before any tint.
    for (ColoredText& each : colors) each.color = each.color * tint;
    return colors;
}

/// What else the player can tell from looking at it.
void addLooks(Widget& widget) {
    const Node& node = *widget.node;
    widget.tag = node.tag();
    widget.picture = pictureOf(node);
    widget.colors = colorsOf(node);
    // percent and ticked stay unset for other kinds of widget, which tells "has none" from zero or
    // false.
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) widget.percent = bar->percent();
    if (const auto* box = dynamic_cast<const CheckBox*>(&node)) widget.ticked = box->isSelected();
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        widget.selected = button->isSelected();
        widget.disabled = !button->isEnabled();
    }
}

} // namespace

std::vector<Widget> visibleWidgets(Stage& stage, std::string_view named) {
    std::vector<Widget> widgets;
    for (const auto& [node, toWindow, clip] : stage.shownNodes()) {
        const auto shown = node.shownText();
        if (node.name().empty() && !shown && !node.isTouchable()) continue;
        // An empty filter lets everything through; otherwise the whole name or the whole text must
        // be equal.
        if (!named.empty() && node.name() != named && !(shown && shown->text == named)) continue;
        const Rect box = toWindow.bounds(Rect(node.size()));
        const Rect inView = box.intersection(clip);
        // A box without area has no intersection to judge by, so it counts as visible when its
        // centre lies within the clip.
        if (box.empty() ? !clip.contains(box.center()) : inView.empty()) continue;
        widgets.push_back(
            {share(node), node.name(), shown ? shown->text : "", box, inView, node.isTouchable()});
        addLooks(widgets.back());
    }
    return widgets;
}

std::vector<std::string> textProblems(Stage& stage) {
    std::vector<std::string> problems;
    std::vector<PlacedLine> lines;
    for (const auto& [node, toWindow, clip] : stage.shownNodes()) {
        const auto shown = node.shownText();
        if (!shown) continue;
        const std::string label =
            "text \"" + shown->text + "\"" + (node.name().empty() ? "" : " (" + node.name() + ")");
        // Each text gets one complaint at most: being too large comes first, then the first
        // misplaced line.
        const char* complaint = shown->overflows ? "is too large for its widget" : nullptr;
        for (const Rect& line : shown->lines) {
            const Rect box = toWindow.bounds(line);
            // Judged by the uncut box, since cutting would hide what sticks out. The overlap check
            // gets the cut one, as hidden parts cover nothing.
            if (!complaint) complaint = misplacement(node, box);
            lines.push_back({&node, overlayOf(&node), label, box.intersection(clip)});
        }
        if (complaint) problems.push_back(label + " " + complaint);
    }
    addOverlaps(lines, problems);
    // Removes repeats that stand next to each other, as when two lines of one text lie over the
    // same line; equal messages further apart remain.
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

} // namespace drive
