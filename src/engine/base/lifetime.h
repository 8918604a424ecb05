#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ember {

using Callback = std::function<void()>;

template <class T>
using Ptr = std::shared_ptr<T>;
/// For whatever merely remembers a node, or another object that can go first.
template <class T>
using Weak = std::weak_ptr<T>;

/// Names the owner of a handler, timer or connection, which is dropped once the owner is gone.
using Owner = std::weak_ptr<const void>;

/// Makes the object that holds it an owner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    operator Owner() const { return token_; }

    /// Drops all that was started so far; what is started from now on lives on.
    void renew() { token_ = std::make_shared<char>(); }
    /// Drops all that was started, and all that is started from now on: for the first line of a destructor,
    /// so that nothing runs on members that are already gone.
    void end() { token_ = nullptr; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// `handler`, doing nothing once its owner is gone or when it is empty.
template <class... Args>
std::function<void(Args...)> ownedBy(Owner owner, std::function<void(Args...)> handler) {
    if (!handler) return {};
    return [owner = std::move(owner), handler = std::move(handler)](Args... args) {
        if (!owner.expired()) handler(std::forward<Args>(args)...);
    };
}

template <class Signature>
class Owned;

/// A handler that knows its owner. It does nothing once the owner is gone, or when it is empty. It cannot be
/// made from a handler alone, so whatever keeps one, a route, a service or a timer, knows whose it is.
template <class... Args>
class Owned<void(Args...)> {
public:
    Owned() = default;
    template <class Handler>
    requires std::constructible_from<std::function<void(Args...)>, Handler> Owned(Owner owner,
                                                                                  Handler&& handler)
        : owner_(std::move(owner)), handler_(std::forward<Handler>(handler)) {}

    void operator()(Args... args) const {
        if (!*this) return;
        const auto handler = handler_; // it may replace or destroy this one
        handler(std::forward<Args>(args)...);
    }
    /// Whether a call would do anything.
    explicit operator bool() const { return handler_ && !owner_.expired(); }
    const Owner& owner() const { return owner_; }

private:
    Owner owner_;
    std::function<void(Args...)> handler_;
};

/// A weak handle to an object that is known by reference and dies with the owner named beside it.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(Owner owner, T& object) : owner_(std::move(owner)), object_(&object) {}

    /// Null once the owner is gone.
    T* get() const { return owner_.expired() ? nullptr : object_; }

private:
    Owner owner_;
    T* object_ = nullptr;
};

/// Calls its listeners at once, in the order in which they connected.
template <class... Args>
class Signal {
public:
    void connect(Owner owner, std::function<void(Args...)> listener) {
        std::erase_if(connections_, [](const Connection& each) { return each.owner.expired(); });
        connections_.push_back({std::move(owner), std::move(listener)});
    }

    void operator()(Args... args) const {
        const auto connected = connections_; // a listener may connect another, or destroy the signal
        for (const auto& each : connected) {
            if (!each.owner.expired()) each.listener(args...);
        }
    }

private:
    struct Connection {
        Owner owner;
        std::function<void(Args...)> listener;
    };
    std::vector<Connection> connections_;
};

} // namespace ember
