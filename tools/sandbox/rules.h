#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "sandbox/realm.h"

/// The rules that the handlers of more than one feature share.
namespace sandbox {

namespace item {
constexpr int coins = 1, diamonds = 2, stones = 3, experience = 5, equipment = 6;
} // namespace item

// Players

/// A fresh player without a hero, or the ready-made one of the accounts "mid" and "late".
Player& createPlayer(Realm& realm, const std::string& account);
/// Gives a new hero its job, name, first skills and first equipment.
void createHero(Realm& realm, Player& player, int job, int sex);
/// The player information of "login" and "getUinfo". It reads `today` at "pvb" (free sweeps used, less those
/// bought or won), "pvbbuy", "pvequick" and "buycoin".
nlohmann::json uinfo(const Realm& realm, const Player& player);

// Goods: coins, diamonds and experience count as items

using Goods = std::vector<std::pair<int, Amount>>;

Amount countOf(const Player& player, int itemid);
/// Takes all of the price, or refuses and takes nothing.
void charge(const Realm& realm, Player& player, const Goods& price);
/// Experience raises the level.
void grant(const Realm& realm, Player& player, const Goods& goods);
/// The unworn pieces and the stacks that the bag shows.
int bagCount(const Player& player);

// Equipment

/// A new piece of that row of "cfg_equip", with a fresh id and rolled attributes.
Piece makePiece(Realm& realm, int ceid, int star);
/// The same for a row of about that level. A job or kind of 0 is drawn by lot.
Piece rollPiece(Realm& realm, int level, int star, int job = 0, int etype = 0);
/// Rolls the extra attributes anew, and the score with them.
void reroll(Realm& realm, Piece& piece);
/// Brings the score up to date with the attributes.
void rescore(const Realm& realm, Piece& piece);
Piece& give(Player& player, const Piece& piece);
/// Refuses an id that the player does not own.
Piece& pieceOf(Player& player, Amount eid);
/// What the piece sells for.
Goods salePrice(const Piece& piece);
/// A drop enters the bag, unless that is full or the auto-sell settings say otherwise: then it is sold, and
/// what it fetched is returned.
std::optional<Goods> keepOrSell(const Realm& realm, Player& player, const Piece& piece);

// Strength. A wearer is 0 for the hero, else a partner's id.

/// By attribute id.
using Stats = std::map<int, double>;

/// "26|120,31|40".
std::string statsText(const Stats& stats);
/// Of all that is worn, with enhancement, gems, artifacts and suits.
Stats wornStats(const Realm& realm, const Player& player, Amount wearer);
Stats horseStats(const Realm& realm, const Horse& horse);
/// All that counts in a fight.
Stats totalStats(const Realm& realm, const Player& player, Amount wearer);
Amount power(const Realm& realm, const Player& player, Amount wearer = 0);

} // namespace sandbox
