#pragma once

#include "core/command.h"

namespace ember::territory::march {

/// Any of the commands that send a march: its reply says only whether it went.
struct MarchSent {
    static constexpr std::string_view name = "doAttackManor";
    static constexpr std::array<std::string_view, 7> sentAs{"doAttackClub", "doAttackQiZhi", "doAttackBoss",
                                                            "doCollect",    "doCollectHD",   "doPrayStatue",
                                                            "goToBaoZang"};
    static MarchSent read(const Reply&) { return {}; }
};

/// Whether a field is free to collect: 1 it is, 2 a player of another guild is on the way.
struct CollectCheck {
    static constexpr std::string_view name = "iscollect";
    static bool accepts(int result) { return result == 1 || result == 2; }
    bool contested = false;
    static CollectCheck read(const Reply& reply) { return {reply.result() == 2}; }
};

} // namespace ember::territory::march
