#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace ember {

/// Base of the operations that a feature offers to the others. Each does nothing until the feature provides
/// it.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    virtual ~Service() = default;
};

/// The features' services, found by their type, so that adding one touches no header but its own. Only the
/// callers of a service include the header that declares it.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    /// The last provided goes first.
    ~Services();

    /// The provided service, or else one whose operations do nothing.
    template <std::derived_from<Service> T>
    T& get() {
        std::unique_ptr<Service>& held = slot(&key<T>);
        if (!held) held = std::make_unique<T>();
        return static_cast<T&>(*held);
    }

    template <std::derived_from<Service> T, std::derived_from<T> Provider, class... Args>
    Provider& provide(Args&&... args) {
        auto made = std::make_unique<Provider>(std::forward<Args>(args)...);
        Provider& provider = *made;
        place(&key<T>, std::move(made));
        return provider;
    }

private:
    /// One address per service type, the same in every file.
    template <class T>
    static constexpr char key = 0;

    std::unique_ptr<Service>& slot(const void* type);
    /// Puts the service last, so that it goes before those provided earlier.
    void place(const void* type, std::unique_ptr<Service> service);

    using Entry = std::pair<const void*, std::unique_ptr<Service>>;
    std::vector<Entry> held_;
};

} // namespace ember
