#pragma once

#include "contracts/contract.h"

namespace ember {

/// The screen on which every fight but the idle ones is played.
class FightService : public Service {
public:
    /// Builds the screen on the game scene, hidden.
    virtual void create() {}
    /// Raises the speed at the levels that grant it.
    virtual void onLvChange(int /*from*/, int /*to*/) {}
};

} // namespace ember
