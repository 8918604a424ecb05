#pragma once

#include <array>
#include <string_view>

#include "model/item_store.h"

class ConfigData;

/// The fixed numbers and the small rules of the draw pools, the lucky wheel and the festival events.
namespace ember::festival {

// The draw pools

/// What the player's level makes of the pools' offers: a multiple of 5, at least 5.
int levelBase(int playerLevel);
/// The two levels that a pool's single draw offers, pool 0 or 1.
std::array<int, 2> poolLevels(int pool, int playerLevel);
/// The orange level that a pool's ten draws promise.
int tenDrawLevel(int pool, int playerLevel);
/// The level band in which a drawn piece is announced.
int drawnBand(int lv);

// The lucky wheel

constexpr int sectorDegrees = 45;
/// The prize of each sector, clockwise from the pointer.
constexpr std::array<int, 8> wheelPrizes{16, 54, 14, 55, 4, 15, 17, 41};
constexpr Amount diamondTurnsPerDay = 30;
constexpr Amount diamondTurnPrice = 30;
/// Seconds for each batch of dumplings.
constexpr double dumplingCycle = 7200;
constexpr double spinSeconds = 2;
/// The full turns before the wheel stops.
constexpr double spinTurns = 3;

/// The sector, from 0, that holds the prize; an item that no sector holds counts as the first.
int sectorOf(int itemid);
/// The angle at which the wheel stops for that sector, picked from its 45 degrees by `roll` (0 to 44).
int targetAngle(int sector, int roll);

// The magpies

constexpr std::array<Amount, 3> stageThresholds{500, 1500, 5000};
constexpr int releaseLevel = 25;
/// The reward of each stage.
const std::array<RewardItem, 3>& stageRewards();
/// The stage, from 0, that comes next after `reached` stages; the last stays.
int nextStage(int reached);
/// How full the bar is: at least 10, at most 100.
double magpiePercent(Amount allfly, int reached);

// The spirit boss

constexpr double spiritHealth = 10000;
/// A hit above this is critical.
constexpr double criticalHit = 3000;

// The choice game

constexpr Amount fullHeart = 10000;
constexpr int suitors = 3;
/// The line that floats up after a choice, 1 to 3, that brought `gain` heart points.
std::string_view choiceCheer(int choice, Amount gain);
/// The visitors that have a picture of their own.
bool isVisitorKind(int kind);

} // namespace ember::festival
