#pragma once

#include <string>

#include "engine/base/lifetime.h"

namespace ember {

/// The console. Whoever runs the engine decides where its lines go.
class Log {
public:
    void operator()(const std::string& line) const { written(line); }

    Signal<const std::string&> written;
};

} // namespace ember
