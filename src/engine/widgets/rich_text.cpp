/*
 * Keeps a list of runs and turns it into pieces for the base class to lay out, with room left in
 * the line for inline pictures and nodes. These are attached as children at a z-order of their
 * own, and the first such child belongs to the first inline run, the second to the second, so the
 * list and the children have to change together. Once the text is laid out, the children are
 * placed in the rooms that the text block reports.
 */
#include "engine/widgets/rich_text.h"

#include "engine/base/utf8.h"
#include "engine/widgets/panel.h"

namespace ember {
namespace {

/// Inline nodes stand at a z-order of their own, apart from what callers attach.
constexpr int inlineOrder = -1;

bool isInline(const Run& run) {
    return run.node || !run.picture.empty();
}

} // namespace

RichText::RichText(Stage& stage, Runs runs) : NodeKind(stage) {
    setAnchor({0, 1});
    setAlignment({Align::Start, Align::Start});
    setWraps(true);
    setRuns(std::move(runs));
}

void RichText::setRuns(Runs runs) {
    if (runs == runs_) return;
    // The pointers are gathered before the first detach, so the walk does not run over the list of
    // children while it changes.
    for (Node* node : inlineNodes()) node->detach();
    runs_.clear();
    append(runs);
}

void RichText::append(const Runs& runs) {
    for (const auto& run : runs) {
        runs_.push_back(run);
        if (!isInline(run)) continue;
        Node& node = attach(run.node ? run.node : std::make_shared<Image>(stage(), run.picture), inlineOrder);
        if (run.pictureSize) node.setSize(*run.pictureSize);
    }
    textChanged();
}

std::string RichText::text() const {
    std::string joined;
    for (const auto& run : runs_) joined += run.text;
    return joined;
}

std::vector<Node*> RichText::inlineNodes() const {
    std::vector<Node*> nodes;
    for (const auto& child : children()) {
        if (child->zOrder() == inlineOrder) nodes.push_back(child.get());
    }
    return nodes;
}

std::vector<TextPiece> RichText::pieces() const {
    const auto nodes = inlineNodes();
    std::size_t next = 0;
    std::vector<TextPiece> all;
    for (const auto& run : runs_) {
        // An inline run that finds no child left is laid out as its text alone, without room.
        const bool takesRoom = isInline(run) && next < nodes.size();
        all.push_back({utf8::decode(run.text), run.style,
                       takesRoom ? std::optional(nodes[next++]->size()) : std::nullopt});
    }
    return all;
}

void RichText::arrangeContent() {
    TextWidget::arrangeContent();
    const auto nodes = inlineNodes();
    const auto rooms = block().rooms();
    for (std::size_t i = 0; i < nodes.size() && i < rooms.size(); ++i)
        nodes[i]->placeCorner(topLeft() + Vec2(rooms[i].x, rooms[i].y));
    // What stood in the lines that were left out goes with them.
    for (std::size_t i = rooms.size(); i < nodes.size(); ++i) nodes[i]->setVisible(false);
}

} // namespace ember
