/*
 * Turns JSON into text and back, and instantiates the JSON class template explicitly.
 */
#include "sandbox/wire.h"

#include <istream>

template class nlohmann::basic_json<>;

namespace sandbox {

std::string saveState(const Json& json) {
    return json.dump();
}

Json readState(const std::string& saved) {
    return Json::parse(saved);
}

Json readDocument(std::istream& file, bool comments) {
    // Exceptions stay on, so malformed text throws.
    return Json::parse(file, nullptr, true, comments);
}

} // namespace sandbox
