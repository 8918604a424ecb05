#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/base/lifetime.h"

namespace ember {

class View;

/// A struct with the `name` of a screen or dialog, and the arguments that it is opened with.
template <class R>
concept Route = requires {
    std::string_view(R::name);
};

/// The screens, or the dialogs, by name. Each is built at its first use and kept until `destroyAll`.
class ViewRegistry {
public:
    ViewRegistry();
    ~ViewRegistry();

    /// Registers the view `V` under the name of its route; it is built from `context`.
    template <class V, class... Context>
    void add(Owner owner, Context&... context) {
        using R = typename V::RouteType;
        Entry entry{std::move(owner), typeid(R), [&context...] { return guarded(new V(context...)); }};
        if constexpr (std::is_default_constructible_v<R>) entry.defaultArguments = std::make_shared<R>();
        entries_.insert_or_assign(std::string(R::name), std::move(entry));
    }

    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

    /// Null until it has been built.
    template <class V>
    V* find() const {
        return static_cast<V*>(built(V::RouteType::name));
    }
    View* built(std::string_view name) const;

protected:
    /// Throws for a name that is not registered.
    View& build(std::string_view name);
    /// Throws when the route registered under that name is another struct.
    void checkRoute(std::string_view name, std::type_index type) const;
    /// Throws when the route cannot do without arguments.
    const void* defaultArguments(std::string_view name) const;
    std::vector<View*> builtViews() const;
    /// Not to be called from a handler of one of the views: defer it.
    void destroyAll();

private:
    struct Entry {
        Owner owner;
        std::type_index routeType;
        std::function<std::shared_ptr<View>()> make;
        std::shared_ptr<const void> defaultArguments;
        std::shared_ptr<View> view;
    };
    const Entry& entry(std::string_view name) const;
    /// Ends the view's lifetime before any of its members goes, whatever their order.
    static std::shared_ptr<View> guarded(View* view);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace ember
