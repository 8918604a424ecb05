#pragma once

#include "kit/view_registry.h"

namespace ember {

class Kit;
class Node;

/// Opens dialogs over the screens. Closing one only takes it off the scene.
class DialogManager : public ViewRegistry {
public:
    explicit DialogManager(Kit& kit) : kit_(kit) {}

    /// Shown again while open, it comes to the top. Without a parent it goes on the running scene.
    template <Route R>
    void showDialog(const R& route, Node* parent = nullptr) {
        if (has(R::name)) checkRoute(R::name, typeid(R));
        open(R::name, &route, parent);
    }
    /// With the arguments that its route has by default.
    void showByName(std::string_view name) { open(name, defaultArguments(name), nullptr); }

    /// Builds it if need be, without showing it.
    template <class V>
    V& get() {
        return static_cast<V&>(build(V::RouteType::name));
    }

    /// Does nothing unless it is open.
    void closeDialog(std::string_view name);
    bool isOpen(std::string_view name) const;
    /// Whether any dialog is on the scene.
    bool isShowing() const;

private:
    friend class Client; // which tears a game down
    /// Destroys every dialog, so that each is built anew. Not from a handler of one of them: defer it.
    void doCleanup() { destroyAll(); }

    void open(std::string_view name, const void* route, Node* parent);

    Kit& kit_;
};

} // namespace ember
