#pragma once

#include "kit/component.h"

namespace ember {

/// A component with a layout, which leaves the scene when the view is destroyed.
class View : public Component {
public:
    View(Kit& shared, const std::string& layout)
        : Component(shared), ui(shared.engine.layouts.load(layout)) {}
    ~View() override { root().removeFromParent(); }

    Node& root() const { return ui.root(); }

protected:
    using Component::onClick;
    void onClick(std::string_view widget, Callback handler, std::string soundName = sound::button) {
        onClick(ui.node(widget), std::move(handler), std::move(soundName));
    }
    /// Opens a dialog inside this view, so that it goes and comes with it.
    void showSubDialog(const Route auto& route) { kit.dialogs.showDialog(route, &root()); }

    Ui ui;

private:
    friend class DialogManager;
    friend class ScreenManager;
    virtual void show(const void* /*route*/) {}
};

/// A view that the route `R` opens. It is built once, so its fields last from one opening to the next.
template <Route R>
class RoutedView : public View {
public:
    using RouteType = R;
    using View::View;

protected:
    /// Fills the view for one opening.
    virtual void onShow(const R&) {}

private:
    void show(const void* route) final { onShow(*static_cast<const R*>(route)); }
};

template <Route R>
class Screen : public RoutedView<R> {
public:
    using RoutedView<R>::RoutedView;

    bool isCurrent() const { return this->kit.screens.getCurUIName() == R::name; }
};

/// A `btn_close` of its layout calls `close`, unless the dialog binds that button anew.
template <Route R>
class Dialog : public RoutedView<R> {
public:
    Dialog(Kit& shared, const std::string& layout) : RoutedView<R>(shared, layout) {
        if (this->ui.has("btn_close")) this->onClick("btn_close", [this] { close(); });
    }

    /// A closed dialog lives on: its late replies still arrive, and its node timers pause.
    virtual void close() { this->root().detach(); }
    bool isOpen() const { return this->root().isOnScene(); }
};

} // namespace ember
