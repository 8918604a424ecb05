/*
 * Finds views by name, builds each on demand through its stored factory and hands out raw pointers
 * or references, while the entry's shared pointer keeps ownership. Lookups by name go through
 * `has`, so an entry whose owner has expired counts as unregistered, although it stays in the map
 * with its view. `builtViews` and `destroyAll` walk the map directly and still reach such views.
 */
#include "kit/view_registry.h"

#include "engine/base/error.h"
#include "kit/view.h"

namespace ember {

ViewRegistry::ViewRegistry() = default;

ViewRegistry::~ViewRegistry() = default;

bool ViewRegistry::has(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && !found->second.owner.expired();
}

std::vector<std::string> ViewRegistry::names() const {
    std::vector<std::string> registered;
    for (const auto& [name, each] : entries_) {
        if (has(name)) registered.push_back(name);
    }
    return registered;
}

const ViewRegistry::Entry& ViewRegistry::entry(std::string_view name) const {
    if (!has(name)) throw Error("nothing is registered as " + std::string(name));
    return entries_.find(name)->second;
}

View* ViewRegistry::built(std::string_view name) const {
    return has(name) ? entry(name).view.get() : nullptr;
}

View& ViewRegistry::build(std::string_view name) {
    if (View* view = built(name)) return *view;
    auto made = entry(name).make();
    // `entry` returns a const reference, so the slot is found again to store the view. If the
    // constructor throws, the slot stays null and the next call tries again.
    return *(entries_.find(name)->second.view = std::move(made));
}

void ViewRegistry::checkRoute(std::string_view name, std::type_index type) const {
    if (entry(name).routeType != type) throw Error("two routes are named " + std::string(name));
}

const void* ViewRegistry::defaultArguments(std::string_view name) const {
    if (!entry(name).defaultArguments) throw Error(std::string(name) + " needs arguments");
    // The entry owns these arguments, so the pointer does not outlast a new registration under the
    // same name.
    return entry(name).defaultArguments.get();
}

std::vector<View*> ViewRegistry::builtViews() const {
    std::vector<View*> views;
    for (const auto& [name, each] : entries_) {
        if (each.view) views.push_back(each.view.get());
    }
    return views;
}

std::shared_ptr<View> ViewRegistry::guarded(View* view) {
    return {view, [](View* gone) {
                gone->lifetime.end();
                delete gone;
            }};
}

// The entries keep their factories, so a later `build` makes a fresh view.
void ViewRegistry::destroyAll() {
    for (auto& [name, each] : entries_) each.view.reset();
}

} // namespace ember
