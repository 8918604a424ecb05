#pragma once

#include <optional>

#include "sandbox/realm.h"

/// The luck that the tutorials need, which the login, the campaign, the shop and the furnace arrange.
namespace sandbox::tutorials {

/// The stages of the first-play tutorial as the player information gives them.
constexpr int firstFights = 1, firstBoss = 2, firstReward = 3;

/// A new player meets the first-play tutorial and then the feature guides.
void begin(Player& player);
/// The hero of a player in the first stage starts without a weapon: the first fights bring one.
bool startsUnarmed(const Player& player);
/// The weapon that the first won idle fight brings, while the player has none.
std::optional<Piece> firstWeapon(Realm& realm, const Player& player);
/// The first boss, fought in the tutorial, falls; so does the boss whose fall opens the furnace's guide.
bool mustFall(const Player& player, int mid);
/// While the furnace's guide waits, a boss fight from the furnace's gate on is fought in guide mode, and its
/// drop is the guided piece: kept, whatever the auto-sell settings, for the guide to smelt.
bool dropsGuidedPiece(const Player& player, int mid);
/// What the smelt in guide mode yields: a guided artifact weapon of another job, whose attribute the hero's
/// weapon can inherit.
Piece guidedArtifact(Realm& realm, const Player& player);
/// The guides are over: no piece is guided any more.
void forgetGuidedPieces(Player& player);
/// While the shop guide waits, the shop's first goods are a weapon for the hero, for coins.
std::optional<Piece> shopWeapon(Realm& realm, const Player& player);
/// What that weapon costs: no more than half the player's coins.
Amount shopWeaponPrice(const Player& player);

} // namespace sandbox::tutorials
