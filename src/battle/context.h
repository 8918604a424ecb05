#pragma once

#include "battle/game_debug.h"
#include "kit/kit.h"
#include "model/user.h"

namespace ember::battle {

/// All that playing a fight uses of the game.
struct Context {
    Kit& kit;
    const ConfigData& tables;
    const User& user;
    GameDebug& debug;
};

} // namespace ember::battle
