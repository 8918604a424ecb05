#pragma once

#include <memory>

namespace ember {

/// Base of the operations that a feature offers to the others. Each does nothing until the feature provides
/// it.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    virtual ~Service() = default;
};

/// Holds one feature's service. Only its callers include the header that declares `T`.
template <class T>
class Contract {
public:
    T* operator->() {
        if (!service_) service_ = std::make_unique<T>();
        return static_cast<T*>(service_.get());
    }

    template <std::derived_from<T> Provider, class... Args>
    Provider& provide(Args&&... args) {
        auto made = std::make_unique<Provider>(std::forward<Args>(args)...);
        Provider& provider = *made;
        service_ = std::move(made);
        return provider;
    }

private:
    std::unique_ptr<Service> service_;
};

} // namespace ember
