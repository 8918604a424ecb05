#pragma once

#include "battle/role.h"
#include "contracts/game.h"

/// For developers: each puts one part of the battle engine on the screen. The game calls none of them.
namespace ember::testcase {

/// A rider stands on the running scene for as long as the caller keeps it.
std::unique_ptr<battle::Role> testDeadFrame(Game& game);
std::unique_ptr<battle::Role> testRoleAnimation(Game& game);
/// The transition that precedes an idle fight.
void testAnimation(Game& game);
Node& testParticles(Game& game);

/// Plays the canned boss fight without asking the server.
void playCannedFight(Game& game);
void testFightingReplay(Game& game);
void testRobbery(Game& game, Amount enemyUid);

} // namespace ember::testcase
