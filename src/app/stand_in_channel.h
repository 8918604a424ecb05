#pragma once

#include "engine/base/lifetime.h"
#include "engine/scene/node.h"
#include "platform/host.h"

namespace ember {

class Engine;

/// The desktop's host when it plays through a channel of its own, as a phone plays through its store's. It
/// signs in as the account that it is given, and asks in the window whether each payment went through. Then
/// it tells the payment provider, as a real one would hear of it: "/pay/notify?order=CODE", with "&cancel=1"
/// when the player cancelled; and the client, as the channel's SDK would. Only the provider's word credits a
/// payment: nothing that the client sends does.
class StandInChannel final : public Host {
public:
    static constexpr const char* platformName = "desk";

    struct Options {
        std::string account;
        /// The payment provider's address: HOST:PORT, or a URL.
        std::string provider;
    };

    StandInChannel(Engine& engine, Options options);
    ~StandInChannel() override;

    DeviceSystem system() const override { return DeviceSystem::Android; }
    std::optional<Value> call(const HostCall& call) override;

private:
    struct Payment {
        /// The trade code, before the server's index.
        std::string code;
        HostCallback onResult;
    };

    /// As a channel's SDK answers: after the call that asked has returned.
    void answerLater(HostCallback onResult, std::string result);
    void ask(const Value& order, HostCallback onResult);
    void answer(bool paid);

    Engine& engine_;
    Options options_;
    std::string signInCode_;
    std::optional<Payment> asked_;
    Weak<Node> question_;
    Lifetime lifetime_;
};

} // namespace ember
