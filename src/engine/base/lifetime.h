#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ember {

using Callback = std::function<void()>;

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
