#pragma once

#include "engine/scene/node.h"
#include "kit/view_registry.h"

namespace ember {

class Kit;

/// The main screens, one of which shows at a time. The others stay on the scene, hidden, so their timers run.
class ScreenManager : public ViewRegistry {
public:
    explicit ScreenManager(Kit& kit) : kit_(kit) {}

    /// The node under which the screens hang from now on.
    void setHolder(Node& holder) { holder_ = share(holder); }

    /// Builds the screen, hidden, unless it is built already or nobody has registered it.
    void initUI(std::string_view name);
    template <class V>
    V& get() {
        initUI(V::RouteType::name);
        return static_cast<V&>(build(V::RouteType::name));
    }

    template <Route R>
    void switchTo(const R& route) {
        if (has(R::name)) checkRoute(R::name, typeid(R));
        open(R::name, &route);
    }
    /// With the arguments that its route has by default.
    void switchByName(std::string_view name) { open(name, defaultArguments(name)); }

    /// Empty while no screen shows.
    const std::string& getCurUIName() const { return current_; }
    /// A screen has taken the place of another; its `onShow` runs next.
    Signal<> switched;

private:
    friend class Client; // which tears a game down
    /// Destroys every screen. Not from a handler of one of them: defer it.
    void releaseAll();
    void open(std::string_view name, const void* route);

    Kit& kit_;
    Weak<Node> holder_;
    std::string current_;
};

} // namespace ember
