/*
 * Makes pieces of equipment from table rows and dice, scores them, and handles who owns, wears or
 * sells them. A roll picks a template, reads its row, draws the main attributes and then the extra
 * ones, and ends with the score. The new piece belongs to nobody until give or keepOrSell stores a
 * copy in the player's pieces. Wearing is kept on the pieces themselves, in euser and euser2, so
 * wear and wornBy must read those two fields the same way.
 */
#include <cmath>

#include "sandbox/rules.h"
#include "sandbox/upgrading.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

/// The shares of a weapon's damage that are physical and magic, by job.
constexpr std::pair<double, double> schoolShares[jobCount] = {{1, 0.5}, {0.9, 0.9}, {0.5, 1}};

/// An extra attribute is worth about scale × (level + offset)^exponent.
struct Extra {
    int id;
    double scale, offset, exponent;
};
constexpr Extra extras[] = {{stat::life, 0.3, 5, 2},          {stat::mana, 3, 1, 1},
                            {stat::physicalDef, 0.035, 4, 2}, {stat::magicDef, 0.035, 4, 2},
                            {stat::crit, 0.06, 4, 2},         {stat::dodge, 0.06, 4, 2},
                            {stat::physical, 0.016, 8, 2},    {stat::magic, 0.016, 8, 2}};

/// By kind: the attribute of every artifact, and the one that a double artifact adds.
constexpr std::pair<int, int> artifactAttributes[kindCount] = {{52, 14}, {47, 34}, {53, 39}, {54, 36},
                                                               {55, 40}, {57, 13}, {56, 38}, {46, 33}};

// Rounds to the nearest whole number, halves away from zero: 15 at a share of 0.5 gives 8.
Amount scaled(int value, double share) {
    return std::llround(value * share);
}

// With p2 at 0 the piece has one main attribute, kept unscaled in p1value. Otherwise the two rolls
// are the low and high ends of the damage, split by school: for job 1, rolls of 10 and 20 give 10
// and 20 physical, then 5 and 10 magic.
void rollMainAttributes(Dice& dice, const Row& row, Piece& piece) {
    const int low = dice.between(row.integer("p1min"), row.integer("p1max"));
    piece.p1value = low;
    if (piece.p2 == 0) return;
    const int high = dice.between(row.integer("p2min"), row.integer("p2max"));
    // A piece for every job has ejob 0, which the clamp turns into the first job's shares.
    const auto [physical, magic] = schoolShares[std::clamp(piece.ejob, 1, jobCount) - 1];
    piece.p1value = scaled(low, physical);
    piece.p2value = scaled(high, physical);
    piece.p3value = scaled(low, magic);
    piece.p4value = scaled(high, magic);
}

bool isUnwanted(const Player& player, const Piece& piece) {
    if (piece.star >= quality::orange) return false;
    // The flags stand at every second character of the player's text: in "0,1,0" star 1 reads
    // position 2 and finds the 1. A text too short for the star counts as no wish to sell.
    const std::size_t flag = 2 * static_cast<std::size_t>(piece.star);
    return (flag < player.sellstar2.size() && player.sellstar2[flag] == '1') ||
           (player.selljob == 1 && piece.ejob != 0 && piece.ejob != player.ujob);
}

} // namespace

int templateOf(int level, int star, int job, int etype) {
    const int known = std::clamp(level, 1, topLevel);
    // Below orange there is a template for every five levels, from orange on one for every ten,
    // numbered from 101. Level 12 gives 3 or 101, so kind 2 of job 1 becomes 21003 or 21101.
    const int number = star >= quality::orange ? 100 + std::max(known / 10, 1) : known / 5 + 1;
    return 10000 * etype + 1000 * job + number;
}

int artifactCode(int etype, bool twoAttributes) {
    const auto [first, second] = artifactAttributes[std::clamp(etype, 1, kindCount) - 1];
    // The second attribute goes in the thousands above the first: kind 1 gives 52 alone and 14052
    // with both.
    return first + (twoAttributes ? 1000 * second : 0);
}

void makeArtifact(Piece& piece, bool twoAttributes, int level) {
    piece.advp = artifactCode(piece.etype, twoAttributes);
    piece.advlv = level;
    piece.advexp = artifactExperience(piece, level - 1);
}

Piece makePiece(Realm& realm, int ceid, int star) {
    const Row& row = realm.tables.row("cfg_equip", "eid", ceid);
    Piece piece{.eid = realm.world.nextId++,
                .ceid = ceid,
                .etype = row.integer("etype"),
                .ejob = row.integer("ejob"),
                .lv = row.integer("lv"),
                .star = star,
                .ismain = row.integer("ismain"),
                .p1 = row.integer("p1"),
                .p2 = row.integer("p2")};
    // The main attributes come before the extra ones because reroll ends by scoring the piece,
    // which has to be complete by then.
    rollMainAttributes(realm.world.dice, row, piece);
    reroll(realm, piece);
    return piece;
}

// A job or kind of 0 asks for a random one; the template number needs both settled first.
Piece rollPiece(Realm& realm, int level, int star, int job, int etype) {
    if (job == 0) job = realm.world.dice.between(1, jobCount);
    if (etype == 0) etype = realm.world.dice.between(1, kindCount);
    return makePiece(realm, templateOf(level, star, job, etype), star);
}

void reroll(Realm& realm, Piece& piece) {
    Stats rolled;
    // An attribute drawn twice overwrites its first value without adding an entry, so the loop
    // goes on until there are enough different ones. The table of extras must therefore hold at
    // least as many attributes as an orange piece asks for, or the loop would not end.
    while (std::ssize(rolled) < std::min(piece.star, quality::orange)) {
        const Extra& extra = realm.world.dice.pick(extras);
        // Luck moves the value by up to a fifth either way. Life on a piece with lv 5 is worth 0.3
        // × 10² = 30, so it comes out between 24 and 36.
        const double fortune = 0.8 + 0.4 * realm.world.dice.unit();
        rolled[extra.id] =
            std::ceil(fortune * extra.scale * std::pow(piece.lv + extra.offset, extra.exponent));
    }
    piece.pstr = statsText(rolled);
    rescore(piece);
}

void rescore(Piece& piece) {
    piece.score = worthOf(pieceStats(piece, 0));
}

// Stores a copy under its eid, replacing any piece already there, and returns the stored one.
// Changes meant to last must go to that reference, not to the argument.
Piece& give(Player& player, const Piece& piece) {
    Piece& owned = player.pieces[piece.eid] = piece;
    owned.uid = player.uid;
    return owned;
}

Piece& pieceOf(Player& player, Amount eid) {
    require(player.pieces.contains(eid), "装备不存在");
    return player.pieces.at(eid);
}

std::vector<const Piece*> wornBy(const Player& player, Amount wearer) {
    std::vector<const Piece*> worn;
    for (const auto& [eid, piece] : player.pieces) {
        // The hero's pieces carry the hand, 1 or 2, in euser, while a partner's carry the
        // partner's id. A wearer of 0 stands for the hero.
        if (wearer == 0 ? piece.euser == 1 || piece.euser == 2 : piece.euser == wearer)
            worn.push_back(&piece);
    }
    return worn;
}

// Puts the piece into the slot, or only empties the slot when eid is 0. Every check comes before
// the first change, so a refused request leaves the gear as it was.
void wear(Player& player, Amount wearer, Amount eid, int kind, int pair) {
    constexpr int bracer = 6, ring = 7, levelsAhead = 10;
    const int job = wearer == 0 ? player.ujob : partnerOf(player, wearer).mainp;
    // The hero's hand goes into euser and euser2 stays 1; for a partner euser is the id and the
    // hand goes into euser2.
    const Amount euser = wearer == 0 ? pair : wearer;
    const int euser2 = wearer == 0 ? 1 : pair;
    const auto isInSlot = [&](const Piece& piece) {
        return piece.etype == kind && piece.euser == euser && (wearer == 0 || piece.euser2 == pair);
    };
    require(pair == 1 || (pair == 2 && (kind == bracer || kind == ring)), "没有这个部位");
    if (eid != 0) {
        const Piece& piece = pieceOf(player, eid);
        require(piece.etype == kind, "装备部位不符");
        require(piece.ejob == 0 || piece.ejob == job, "职业不符");
        require(piece.euser == 0 || isInSlot(piece), "该装备已被穿戴");
        // The piece's lv is rounded up to a multiple of five before the comparison: 11 counts as
        // 15 and needs a player of level 5. A piece already in this slot is not held to the level.
        require(isInSlot(piece) || (piece.lv + 4) / 5 * 5 <= player.ulv + levelsAhead, "等级不足");
    }
    // One pass both frees what was in the slot and puts the new piece on, so two pieces never
    // share a slot.
    for (auto& [id, piece] : player.pieces) {
        if (id != eid && !isInSlot(piece)) continue;
        piece.euser = id == eid ? euser : 0;
        piece.euser2 = id == eid ? euser2 : 1;
    }
}

// Stars above orange pay as orange. A piece of star 0 with lv 10 brings 1 × 14 × 10 = 140 coins.
// Upgrades pay stones by the square of uplv: uplv 4 at lv 10 adds 16 × 10 / 2 = 80.
Goods salePrice(const Piece& piece) {
    const Amount grade = std::min(piece.star, quality::orange);
    Goods price{{item::coins, (grade + 1) * (piece.lv + 4) * 10}};
    const Amount stones = std::max<Amount>(grade - quality::green, 0) * (piece.lv / 10 + 1) +
                          Amount{piece.uplv} * piece.uplv * piece.lv / 2;
    if (stones > 0) price.emplace_back(item::stones, stones);
    return price;
}

std::optional<Goods> keepOrSell(const Realm& realm, Player& player, Piece& piece) {
    // A full bag sells even an orange piece. When the piece is kept, the caller's copy is
    // refreshed from the stored one, so that it carries the owner's uid; when it is sold, the
    // result tells what was paid.
    if (bagCount(player) < player.bag && !isUnwanted(player, piece)) {
        piece = give(player, piece);
        return std::nullopt;
    }
    const Goods price = salePrice(piece);
    grant(realm, player, price);
    return price;
}

} // namespace sandbox
