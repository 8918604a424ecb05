#pragma once

#include <string>

#include "engine/base/lifetime.h"

namespace ember {

/// What the command channel and the error report need to say to the player.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void showLoading() = 0;
    virtual void closeAlert() = 0;
    virtual void tell(const std::string& title, const std::string& message) = 0;
    virtual void ask(const std::string& title, const std::string& message, Callback onYes) = 0;
    /// An alert that stays until its button has ended the app.
    virtual void tellAndQuit(const std::string& title, const std::string& message) = 0;
    virtual void showCrash(const std::string& report) = 0;
};

} // namespace ember
