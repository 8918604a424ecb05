#pragma once

#include "kit/kit.h"

namespace ember {

using QueryFields = std::vector<std::pair<std::string_view, std::string>>;

/// The address of one function of the server-configuration endpoint. A request's own fields stand before or
/// after the versions.
inline std::string configUrl(const Kit& kit, const std::string& func, const QueryFields& before = {},
                             const QueryFields& after = {}) {
    QueryFields query = {{"func", func}, {"platform", kit.session.platformName}};
    query.insert(query.end(), before.begin(), before.end());
    query.insert(query.end(),
                 {{"ver", kit.config.getCurVersion()}, {"installedVersion", Config::gameVersion}});
    query.insert(query.end(), after.begin(), after.end());
    return kit.config.getServerUrl() + "?" + encodeForm(query);
}

} // namespace ember
