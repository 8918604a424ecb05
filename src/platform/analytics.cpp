/*
 * Passes one report to the log first, so listeners hear it even if the host call then throws.
 */
#include "platform/analytics.h"

namespace ember {

void AnalyticsService::doLogger(const std::string& method, const std::string& typeText,
                                const HostList& arguments) {
    AnalyticsReport report{hostClass_, method, {}};
    for (const auto& each : arguments) report.arguments.push_back(each.value);
    log_(report);
    bridge_.android(hostClass_, method, typeText, arguments);
    HostMap byPosition;
    // Keys count from 1, as the size is read before the insertion: "1", "2", "3".
    for (const auto& each : arguments) byPosition.emplace(std::to_string(byPosition.size() + 1), each);
    bridge_.ios(hostClass_ + "Log", method, std::move(byPosition));
}

} // namespace ember
