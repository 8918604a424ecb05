#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>

#include "sandbox/realm.h"

/// The rules that the handlers of more than one feature share.
namespace sandbox {

namespace item {
constexpr int coins = 1, diamonds = 2, stones = 3, experience = 5, equipment = 6;
} // namespace item

namespace quality {
constexpr int white = 0, green = 1, blue = 2, purple = 3, orange = 4;
} // namespace quality

/// The ids of the attributes. Rates are in hundredths of a percent.
namespace stat {
constexpr int magicDef = 6, dodge = 8, minPhysical = 10, maxPhysical = 11, crit = 12, extraCritDamage = 13;
constexpr int damageBonus = 14, life = 26, mana = 27, physicalDef = 31, physicalPierce = 46, magicPierce = 47;
constexpr int minMagic = 50, maxMagic = 51, drain = 52, reflect = 53, calm = 54, manaBurn = 55, stun = 56;
constexpr int weaken = 57, physical = 58, magic = 59, luckyRate = 501;
constexpr double wholeRate = 10000;
} // namespace stat

constexpr int jobCount = 3, kindCount = 8, topLevel = 100;
constexpr int floorsOfDifficulty = 12, difficulties = 3, freeEliteSweeps = 1;

/// What a partner adds to its damage, in percent, by quality.
constexpr int partnerDamageBonus[] = {0, 2, 5, 10, 20, 50};

/// The id of a job's plain attack, which also stands in an empty slot.
constexpr int plainAttack(int job) {
    return 11 + job;
}
/// The id of a job's skill number `rank` (1 to 10) at level 1.
constexpr int firstSkillId(int job, int rank) {
    return (100 * job + rank) * 100 + 1;
}

// Players

/// A fresh player without a hero, or the ready-made one of the accounts "mid" and "late".
Player& createPlayer(Realm& realm, const std::string& account);
/// Gives a new hero its job, name, first skills and first equipment.
void createHero(Realm& realm, Player& player, int job, int sex);
/// The ids joined by ",".
std::string idsText(std::span<const int> ids);
/// The player information of "login" and "getUinfo". It reads `today` at "pvb" (free sweeps used, less those
/// bought or won), "pvbbuy", "pvequick" and "buycoin".
nlohmann::json uinfo(const Realm& realm, const Player& player);
/// A new partner of that quality (1 to 6), who knows as many skills.
Partner& hirePartner(Realm& realm, Player& player, int job, int partnerQuality, const std::string& name);
/// Refuses an id that is none of the player's partners.
const Partner& partnerOf(const Player& player, Amount partnerid);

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
/// The row that such a piece is made from. Orange pieces come only in levels that are multiples of 10.
int templateOf(int level, int star, int job, int etype);
/// The `advp` of an artifact of that kind, with one attribute or two.
int artifactCode(int etype, bool twoAttributes);
/// Makes the piece an artifact of that level, with the experience at which the level begins.
void makeArtifact(Piece& piece, bool twoAttributes, int level = 1);
/// Rolls the extra attributes anew, and the score with them.
void reroll(Realm& realm, Piece& piece);
/// Brings the score up to date with the attributes.
void rescore(Piece& piece);
Piece& give(Player& player, const Piece& piece);
/// Refuses an id that the player does not own.
Piece& pieceOf(Player& player, Amount eid);
/// The pieces on the hero (0), or on the partner with that id.
std::vector<const Piece*> wornBy(const Player& player, Amount wearer);
/// Puts a piece into that slot of the hero (0) or a partner, in place of what is there. The id 0 empties it.
void wear(Player& player, Amount wearer, Amount eid, int kind, int pair);
/// What the piece sells for.
Goods salePrice(const Piece& piece);
/// A drop enters the bag, unless that is full or the auto-sell settings say otherwise: then it is sold, and
/// what it fetched is returned.
std::optional<Goods> keepOrSell(const Realm& realm, Player& player, Piece& piece);

// Strength. A wearer is 0 for the hero, else a partner's id.

/// By attribute id.
using Stats = std::map<int, double>;

/// "26|120,31|40".
std::string statsText(const Stats& stats);
Stats parseStats(const std::string& text);
Stats baseStats(int job, int level);
/// The main attributes, enhanced that far, and the extra ones.
Stats pieceStats(const Piece& piece, int uplv);
/// Of all that is worn, with enhancement, gems, artifacts and suits.
Stats wornStats(const Realm& realm, const Player& player, Amount wearer);
/// What the mount adds while it is ridden.
Stats horseStats(const Player& player);
/// All that counts in a fight.
Stats totalStats(const Realm& realm, const Player& player, Amount wearer);
/// What attributes are worth, as a piece's score and as combat power.
Amount worthOf(const Stats& stats);
Amount power(const Realm& realm, const Player& player, Amount wearer = 0);

} // namespace sandbox
