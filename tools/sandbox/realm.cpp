/*
 * Formats a moment by shifting it to the server's zone first, so the host's time zone plays no
 * part.
 */
#include "sandbox/realm.h"

#include <ctime>

namespace sandbox {

std::string clockText(double when) {
    const std::time_t local = static_cast<std::time_t>(when) + Realm::timeZone * 3600;
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
    return text;
}

} // namespace sandbox
