#pragma once

#include "sandbox/world.h"

/// The formulas of enhancement and of artifacts.
namespace sandbox {

/// The level raised to a multiple of 5.
constexpr int levelBracket(int level) {
    return (level + 4) / 5 * 5;
}

/// The stones that take the piece to the enhancement `uplv` from the one below.
inline Amount enhancementStones(const Piece& piece, Amount uplv) {
    const int halves = piece.etype == 1 ? 5 : piece.etype == 4 || piece.etype == 7 ? 1 : 2;
    const Amount percent = 10 + 5 * ((uplv - 1) / 5);
    return (uplv * uplv + 3 * uplv + 6) * levelBracket(piece.lv) * percent * halves / 200;
}

inline Amount stonesSpentOn(const Piece& piece) {
    Amount stones = 0;
    for (int uplv = 1; uplv <= piece.uplv; ++uplv) stones += enhancementStones(piece, uplv);
    return stones;
}

inline bool hasTwoArtifactAttributes(const Piece& piece) {
    return piece.advp >= 1000;
}

/// The experience at which the artifact leaves that level.
inline Amount artifactExperience(const Piece& piece, Amount level) {
    if (level < 1) return 0;
    return (((4 * level - 9) * level + 17) * level - 6) / (hasTwoArtifactAttributes(piece) ? 3 : 6);
}

} // namespace sandbox
