#pragma once

namespace sandbox {

struct Handlers;

void addCore(Handlers& handlers);

} // namespace sandbox
