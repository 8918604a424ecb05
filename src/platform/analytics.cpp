#include "platform/analytics.h"

namespace ember {

void AnalyticsService::doLogger(const std::string& method, const std::string& typeText,
                                const HostList& arguments) {
    bridge_.android(hostClass_, method, typeText, arguments);
    HostMap byPosition;
    for (const auto& each : arguments) byPosition.emplace(std::to_string(byPosition.size() + 1), each);
    bridge_.ios(hostClass_ + "Log", method, std::move(byPosition));
}

} // namespace ember
