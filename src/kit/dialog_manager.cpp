/*
 * Opens dialogs by name over a scene or a given parent, and closes them by detaching their root,
 * which leaves the view built.
 */
#include "kit/dialog_manager.h"

#include "kit/view.h"
#include "kit/z_order.h"

namespace ember {

// `route` comes without its type, so it must point to the route that belongs to `name`.
void DialogManager::open(std::string_view name, const void* route, Node* parent) {
    if (!has(name)) return kit_.reportUnregistered(name);
    View& dialog = build(name);
    // Logged and no more: the dialog is still attached and shown with the new route.
    if (dialog.root().parent()) kit_.engine.log("WARN: dialog " + std::string(name) + " showed twice!");
    dialog.root().setOverlay(true);
    dialog.root().setPosition({});
    (parent ? *parent : kit_.stage.scene()).attach(share(dialog.root()), zorder::dialog);
    dialog.show(route);
}

void DialogManager::closeDialog(std::string_view name) {
    if (View* dialog = built(name)) dialog->root().detach();
}

bool DialogManager::isOpen(std::string_view name) const {
    const View* dialog = built(name);
    // Being built is not enough, as a closed dialog may still be.
    return dialog && dialog->root().isOnScene();
}

bool DialogManager::isShowing() const {
    return std::ranges::any_of(builtViews(), [](const View* dialog) { return dialog->root().isOnScene(); });
}

} // namespace ember
