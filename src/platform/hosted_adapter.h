#pragma once

#include "platform/platform.h"

namespace ember {

/// What the Android and the iOS adapter share.
class HostedAdapter : public Adapter {
public:
    explicit HostedAdapter(Platform& facade) : Adapter(facade), bridge(facade.bridge) {}

    std::string getPlatformName() final;
    std::string getChannel() final;
    bool needs(ChannelFlag flag) final;
    void doShowUserCenter() final;

protected:
    static constexpr const char* hostClass = "MyPlatform";

    /// The role and its server, as the channel wants to hear of them.
    Value::Map describeRole() const;
    /// `result` is parts joined by "|".
    void onPayResult(const std::string& result);

    Bridge& bridge;
    /// The price of the purchase in progress.
    int payMoney = 0;

private:
    std::optional<std::string> name_;
    std::map<ChannelFlag, bool> flags_;
};

} // namespace ember
