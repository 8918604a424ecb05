#pragma once

#include "contracts/contract.h"

namespace ember {

class ChatService : public Service {
public:
    /// Builds the chat window on the game scene, hidden.
    virtual void create() {}
    /// Hides the window and puts it back on its own layer.
    virtual void hide() {}
    /// Opens the window, or closes it when it shows.
    virtual void toggle() {}
    virtual void setLocalZOrder(int) {}
};

} // namespace ember
