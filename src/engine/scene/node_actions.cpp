/*
 * Keeps a node's running actions and steps them, each in a slot that the list shares with a step
 * pass under way. Stopping takes a slot off the list and also marks it, so a pass that still holds
 * it skips it.
 */
#include <limits>

#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace ember {

void Node::run(const Action& action, int tag) {
    actions_.push_back(std::make_shared<ActionSlot>(ActionSlot{action(*this), tag, stage_.frame()}));
    if (!std::exchange(animated_, true)) stage_.animate(shared_from_this());
}

void Node::stopActions() {
    ++actionEpoch_;
    for (const auto& slot : std::exchange(actions_, {})) slot->stopped = true;
}

void Node::stopAction(int tag) {
    std::erase_if(actions_, [tag](const auto& slot) { return slot->stopped |= slot->tag == tag; });
}

void Node::stopActionsBelow() {
    stopActions();
    for (const auto& child : children_) child->stopActionsBelow();
}

void Node::stepActions(double seconds) {
    // The slot comes by value, so an action that stops itself, and so leaves `actions_`, lives
    // until its step returns.
    const auto stepOne = [&](const Ptr<ActionSlot> slot) {
        if (slot->stopped || slot->startedInFrame == stage_.frame()) return;
        bool ended = true; // also when it throws
        stage_.dispatcher.run([&] { ended = slot->running->step(seconds).has_value(); });
        if (ended) std::erase(actions_, slot);
    };
    if (actions_.size() == 1) return stepOne(actions_.front());
    // Goes through a copy, since a step may add or stop actions.
    for (const auto& slot : std::vector(actions_)) stepOne(slot);
}

double Node::restsFor(bool seen) const {
    double rest = std::numeric_limits<double>::infinity();
    for (const auto& slot : actions_) rest = std::min(rest, slot->running->restsFor(seen));
    return rest;
}

} // namespace ember
