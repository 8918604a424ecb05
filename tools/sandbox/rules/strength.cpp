/*
 * Works out the stats of a hero or partner and condenses them into one number, the power. Stats
 * map an id to a value; those of the worn pieces, inlays, suits, job and level, and the hero's
 * horse are summed, then raised by the stats that enhance them, and last weighed by worthOf.
 * Nothing is stored, so each call reckons anew from the player and the tables.
 */
#include <cmath>
#include <sstream>

#include "sandbox/rules.h"

namespace sandbox {
namespace {

/// A plain amount of damage raises both ends of its range.
void add(Stats& stats, int id, double value) {
    if (id != stat::physical && id != stat::magic) {
        stats[id] += value;
        return;
    }
    stats[id == stat::physical ? stat::minPhysical : stat::minMagic] += value;
    stats[id == stat::physical ? stat::maxPhysical : stat::maxMagic] += value;
}

// Goes through the add above, so that plain damage read from a piece's text is split into its two
// ends here too.
void add(Stats& stats, const Stats& more) {
    for (const auto& [id, value] : more) add(stats, id, value);
}

/// Each level of enhancement adds a tenth, and a twentieth more for every five levels before it.
double enhance(Amount value, int uplv) {
    // Counting in twentieths keeps the sum in whole numbers, and the division drops the fraction.
    // Six levels add 2 five times and 3 once, so 100 becomes 100 * 33 / 20 = 165.
    Amount twentieths = 20;
    for (int level = 0; level < uplv; ++level) twentieths += 2 + level / 5;
    const Amount whole = value * twentieths / 20;
    return static_cast<double>(whole);
}

void addInlays(const Realm& realm, const Piece& piece, Stats& stats) {
    constexpr int ratePerLuck = 50;
    // A gemstr without digits parses as 0, and an id that the table lacks adds nothing.
    if (const Row* gem =
            realm.tables.find("cfg_gem", "itemid", std::strtol(piece.gemstr.c_str(), nullptr, 10)))
        add(stats, gem->integer("type"), gem->number("value"));
    // Two stat ids are packed into one number: 12034 holds 34 and 12. Either may be 0 for none,
    // and advlv multiplies both.
    for (const int id : {piece.advp % 1000, piece.advp / 1000}) {
        if (id != 0) add(stats, id, realm.tables.row("cfg_name", "nid", id).number("nvalue") * piece.advlv);
    }
    if (piece.luck > 0) add(stats, stat::luckyRate, ratePerLuck * piece.luck);
}

void addSuitBonus(const Row& suit, int pieces, Stats& stats) {
    // The bonuses pile up: four pieces bring all three, two only the first.
    if (pieces >= 2) add(stats, stat::physical, suit.number("atk"));
    if (pieces >= 3) add(stats, stat::magic, suit.number("matk"));
    if (pieces >= 4) add(stats, stat::life, suit.number("hp"));
}

Stats horseAtGrade(double grade, double level) {
    // Grows with the cube of the grade: grade 10 gives (150 + 300 + 20) / 400 = 1.175.
    const double size = (0.15 * grade * grade * grade + 3 * grade * grade + 20) / 400;
    const double defence = size * (level + 1) * (level + 1) / 2;
    const double damage = size * 0.16 * (level + 7) * (level + 7) + 10 * grade;
    return {{stat::life, size * 4 * (level + 3) * (level + 3) + 400 * grade},
            {stat::mana, size * 40 * (level + 1)},
            {stat::physicalDef, defence},
            {stat::magicDef, defence},
            {stat::minPhysical, damage},
            {stat::maxPhysical, damage},
            {stat::minMagic, damage},
            {stat::maxMagic, damage}};
}

} // namespace

std::string statsText(const Stats& stats) {
    std::string text;
    for (const auto& [id, value] : stats)
        text += (text.empty() ? "" : ",") + std::to_string(id) + "|" + std::to_string(std::llround(value));
    return text;
}

Stats parseStats(const std::string& text) {
    Stats stats;
    std::istringstream pairs(text);
    int id = 0;
    double value = 0;
    // Reads "id|value" pairs and skips the one character between them. It stops at the first pair
    // that fails to parse, and an id that comes twice is summed: "3|10,3|5" gives 15 for 3.
    for (char bar = 0; pairs >> id >> bar >> value; pairs.ignore()) stats[id] += value;
    return stats;
}

Stats baseStats(int job, int level) {
    Stats stats{{stat::life, 90 + 10 * level}, {stat::mana, 150 + 2 * level}};
    // The jobs mirror each other: job 1 has the most physical and the least magic damage, the last
    // job the reverse.
    add(stats, stat::physical, (jobCount + 1 - job) * (level + 1));
    add(stats, stat::magic, job * (level + 1));
    return stats;
}

Stats pieceStats(const Piece& piece, int uplv) {
    Stats stats{{piece.p1, enhance(piece.p1value, uplv)}};
    // A p2 of 0 means that the piece has a single main stat, and p3value and p4value are then
    // ignored.
    if (piece.p2 != 0) {
        stats[piece.p2] = enhance(piece.p2value, uplv);
        stats[stat::minMagic] = enhance(piece.p3value, uplv);
        stats[stat::maxMagic] = enhance(piece.p4value, uplv);
    }
    // The stats in pstr are added as they are; enhancement does not raise them.
    add(stats, parseStats(piece.pstr));
    return stats;
}

Stats wornStats(const Realm& realm, const Player& player, Amount wearer) {
    Stats stats;
    std::map<int, int> suitPieces;
    for (const Piece* piece : wornBy(player, wearer)) {
        add(stats, pieceStats(*piece, piece->uplv));
        addInlays(realm, *piece, stats);
        if (piece->ismain != 0) ++suitPieces[piece->ismain];
    }
    // Suits wait until all pieces are counted, since the bonus depends on the final number.
    for (const auto& [suit, pieces] : suitPieces)
        addSuitBonus(realm.tables.row("cfg_tz2", "tzid", suit), pieces, stats);
    return stats;
}

Stats horseStats(const Player& player) {
    const Horse& horse = player.horse;
    // The stars of a grade bring ever larger shares of the way to the next.
    const double steps = std::max(horse.hlv - 1, 1);
    // Reaches 1, the full next grade, when the stars equal the steps. Grade 7 has 6 steps, so 2
    // stars give 2 * 8 / 72, or about 0.22.
    const double share = horse.star * (horse.star + steps) / (2 * steps * steps);
    Stats stats = horseAtGrade(horse.hlv, player.ulv);
    for (const auto& [id, next] : horseAtGrade(horse.hlv + 1, player.ulv))
        stats[id] = std::floor(std::lerp(stats[id], next, share));
    return stats;
}

Stats totalStats(const Realm& realm, const Player& player, Amount wearer) {
    Stats sum = wornStats(realm, player, wearer);
    if (wearer == 0) {
        add(sum, baseStats(player.ujob, player.ulv));
        if (player.horse.ridden != 0) add(sum, horseStats(player));
    } else {
        const Partner& partner = partnerOf(player, wearer);
        // Partners have no level of their own here; they take the player's.
        add(sum, baseStats(partner.mainp, player.ulv));
        // The clamp keeps a quality outside 1 to 6 within the table.
        add(sum, stat::damageBonus, 100 * partnerDamageBonus[std::clamp(partner.quality, 1, 6) - 1]);
    }
    // This must follow every addition, or later ones would miss the increase. An enhancer worth a
    // quarter of stat::wholeRate raises its stat by 25%.
    for (auto& [id, value] : sum) {
        const auto enhancer = sum.find(realm.tables.row("cfg_name", "nid", id).integer("nenhanceby"));
        if (enhancer != sum.end()) value *= 1 + enhancer->second / stat::wholeRate;
    }
    return sum;
}

Amount worthOf(const Stats& stats) {
    static const Stats points = {{stat::life, 0.35},     {stat::mana, 0.6},      {stat::physicalDef, 2.8},
                                 {stat::magicDef, 2.8},  {stat::crit, 1.4},      {stat::dodge, 1.4},
                                 {stat::minPhysical, 3}, {stat::maxPhysical, 3}, {stat::minMagic, 3},
                                 {stat::maxMagic, 3}};
    // These are worth a share of all the rest.
    static const Stats shares = {{stat::damageBonus, 4e-5}, {stat::extraCritDamage, 1e-5},
                                 {stat::luckyRate, 2e-5},   {stat::physicalPierce, 1e-3},
                                 {stat::magicPierce, 1e-3}, {stat::drain, 1e-3},
                                 {stat::reflect, 1e-3},     {stat::calm, 5e-4},
                                 {stat::manaBurn, 5e-4},    {stat::stun, 1e-3},
                                 {stat::weaken, 1e-3}};
    // Shares add up to one factor instead of compounding: 1000 life is worth 350, and 1000
    // damageBonus makes it 350 * 1.04 = 364. Ids in neither table count for nothing.
    double sum = 0, factor = 1;
    for (const auto& [id, value] : stats) {
        if (points.contains(id)) sum += points.at(id) * value;
        if (shares.contains(id)) factor += shares.at(id) * value;
    }
    return std::llround(sum * factor);
}

Amount power(const Realm& realm, const Player& player, Amount wearer) {
    return worthOf(totalStats(realm, player, wearer));
}

} // namespace sandbox
