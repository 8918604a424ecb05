/*
 * Builds named screens on demand, hangs them hidden under one holder node and swaps which of them
 * is visible.
 */
#include "kit/screen_manager.h"

#include "kit/view.h"

namespace ember {

void ScreenManager::initUI(std::string_view name) {
    if (!has(name) || built(name)) return;
    const auto holder = holder_.lock();
    if (!holder) throw Error("the screen " + std::string(name) + " is wanted outside the game");
    Node& root = build(name).root();
    root.setVisible(false);
    root.setOverlay(true);
    holder->attach(share(root));
}

void ScreenManager::open(std::string_view name, const void* route) {
    if (!has(name)) return kit_.reportUnregistered(name);
    initUI(name);
    // Hiding comes before showing, because reopening the current screen hides and shows the same
    // root.
    if (View* shown = built(current_)) shown->root().setVisible(false);
    current_ = name;
    View& screen = build(name);
    screen.root().setVisible(true);
    // Listeners already read the new name here, before the screen gets its route.
    switched();
    screen.show(route);
}

void ScreenManager::releaseAll() {
    current_.clear();
    destroyAll();
}

} // namespace ember
