#include "sandbox/wire.h"

template class nlohmann::basic_json<>;

namespace sandbox {

std::string saveState(const Json& json) {
    return json.dump();
}

Json readState(const std::string& saved) {
    return Json::parse(saved);
}

} // namespace sandbox
