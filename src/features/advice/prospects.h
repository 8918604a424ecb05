/*
 * Carries the answers as plain flags, which a table can pick by pointer to member.
 */
#pragma once

#include "model/party.h"

namespace ember {

/// What the player's belongings allow right now.
struct Prospects {
    bool combineArtifact = false, forgeArtifact = false, pray = false, smelt = false;
    bool activateArtifact = false, upgradeArtifact = false, advanceMount = false, enhance = false;
    bool combineAura = false, upgradeMedals = false, socketGems = false, mergeGems = false;
    // Prospects::of leaves buy at its default, so it stays true.
    bool buy = true, forgeSuit = false;

    static Prospects of(const Party& party);
};

} // namespace ember
