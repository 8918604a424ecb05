#pragma once

#include "battle/role.h"

/// For developers: each puts one part of the battle engine on the screen. The game calls none of them.
namespace ember {
class GameParts;
} // namespace ember

namespace ember::testcase {

/// A rider stands on the running scene for as long as the caller keeps it.
std::unique_ptr<battle::Role> testDeadFrame(GameParts& game);
std::unique_ptr<battle::Role> testRoleAnimation(GameParts& game);
/// The transition that precedes an idle fight.
void testAnimation(GameParts& game);
Node& testParticles(GameParts& game);

/// Plays the canned boss fight without asking the server.
void playCannedFight(GameParts& game);
void testFightingReplay(GameParts& game);
void testRobbery(GameParts& game, Amount enemyUid);

} // namespace ember::testcase
