/*
 * Turns equipment records into pieces and works out what the rest of the game shows or compares:
 * enhancement values and costs, ranking, names, colours and smelting points. One growth curve
 * feeds both the enhanced attribute value and the score that enhancement adds, while the cost
 * formula prices a single level and is summed for the total spent. Nothing here keeps state. Names
 * and template levels come from the tables passed in, so those must be loaded first.
 */
#include "model/equipment.h"

#include <algorithm>

#include "model/colors.h"

namespace ember {
namespace {

/// What the enhancement adds to a main attribute: 10 % a level, and 5 % more for every five levels before it.
double growth(int uplv) {
    // At level 12, `fives` is 2 and `rest` is 2: 1.2 + 0.25 + 0.2 = 1.65. That is five levels at
    // 10 %, five at 15 % and two at 20 %, the same steps that `getEquipUpInfo` reports as
    // `percent`.
    const int fives = uplv / 5, rest = uplv % 5;
    return 0.1 * uplv + 0.25 * fives * (fives - 1) / 2 + 0.05 * fives * rest;
}

/// Products of tenths can fall a hair short of the whole number that they are.
Amount roundDown(double number) {
    return floorWhole(number + 1e-9);
}

// Kinds count from 1, the array from 0. A kind outside the weights weighs 0, which makes its added
// score and its stone cost 0 as well.
double weightOf(int kind, const std::array<double, 8>& weights) {
    return kind >= 1 && kind <= std::ssize(weights) ? weights[kind - 1] : 0;
}

} // namespace

// The extra attributes are kept twice, as text and parsed, from the same field. `sock` is held to
// 0 to 8 because `gems` loops that many times.
EquipRecord EquipRecord::from(const Value& record) {
    const auto integer = [&record](const char* field) { return record[field].integer(); };
    constexpr int mostSockets = 8;
    return {.eid = record["eid"].whole(),
            .ceid = record["ceid"].key(),
            .uid = record["uid"].whole(),
            .etype = integer("etype"),
            .ejob = integer("ejob"),
            .euser = record["euser"].whole(),
            .euser2 = integer("euser2"),
            .lv = integer("lv"),
            .star = integer("star"),
            .uplv = integer("uplv"),
            .score = record["score"].number(),
            .pstr = record["pstr"].text(),
            .ptable = Props::parse(record["pstr"].text()),
            .p1 = integer("p1"),
            .p2 = integer("p2"),
            .p1value = record["p1value"].number(),
            .p2value = record["p2value"].number(),
            .p3value = record["p3value"].number(),
            .p4value = record["p4value"].number(),
            .islock = integer("islock") == 1,
            .luck = integer("luck"),
            .advp = integer("advp"),
            .advlv = integer("advlv"),
            .advexp = record["advexp"].whole(),
            .ismain = integer("ismain"),
            .sock = std::clamp(integer("sock"), 0, mostSockets),
            .sock1 = integer("sock1"),
            .gemstr = record["gemstr"].text(),
            .isguiding = integer("isguiding") == 1};
}

// A weapon of level 10 at +5 that is in no suit has size 12 and growth 0.5: 0.7 × 2.5 × 0.5 × 144
// = 126. The weights differ from those of the stone cost for kinds 4, 5 and 7.
Amount EquipRecord::upscore() const {
    const double size = lv + (isSuit() ? 8 : 2);
    return roundDown(0.7 * weightOf(etype, {2.5, 1, 1, 0.3, 0.3, 1, 0.3, 1}) * growth(uplv) * size * size);
}

// The result has one entry for each socket, whatever the number of ids in `gemstr`; ids beyond the
// last socket are dropped.
std::vector<int> EquipRecord::gems() const {
    const Value ids = Value::list(split(gemstr, ','));
    std::vector<int> bySocket;
    for (int socket = 0; socket < sock; ++socket) bySocket.push_back(ids[socket].integer());
    return bySocket;
}

// Integer division rounds up to the band: 10 stays 10, 11 gives 15, and 0 is raised to 5.
int levelBand(int lv) {
    return std::max((lv + 4) / 5 * 5, 5);
}

// A base of 200 at level 12 gives 2.65 × 200 = 530.
Amount getRealPvalue(double base, int uplv) {
    return roundDown((1 + growth(uplv)) * base);
}

// Prices the step from `uplv` to `uplv` + 1. A weapon of level 10 costs 10 × 10 × 0.1 × 2.5 = 25
// stones at +0, and 60 × 10 × 0.15 × 2.5 = 225 at +5, where the step adds 15 %. Unlike
// `levelBand`, the band has no minimum of 5, so a piece of level 0 costs nothing.
EquipUpInfo getEquipUpInfo(const EquipRecord& piece) {
    const int band = (piece.lv + 4) / 5 * 5;
    const int fives = piece.uplv / 5;
    const double share = fives * 0.05 + 0.1;
    const double next = piece.uplv + 1;
    const double weight = weightOf(piece.etype, {2.5, 1, 1, 0.5, 1, 1, 0.5, 1});
    return {roundDown((next * next + 3 * next + 6) * band * share * weight), fives * 5 + 10};
}

// Replays the enhancements from 0 on a blank piece, since the price depends only on kind, level
// and enhancement. Each step is rounded down by itself, so the sum matches what was charged: a
// level 10 weapon at +2 gives 25 + 40 = 65.
Amount stonesSpentOn(const EquipRecord& piece) {
    // Bounds the loop should a record carry a huge level.
    constexpr int beyondAnyLevel = 1000;
    EquipRecord step{.etype = piece.etype, .lv = piece.lv};
    Amount stones = 0;
    for (; step.uplv < std::min(piece.uplv, beyondAnyLevel); ++step.uplv)
        stones += getEquipUpInfo(step).stones;
    return stones;
}

bool equipCompare(const ConfigData& tables, const Equip& a, const Equip& b) {
    // The order of the two null checks matters: an empty `b` loses even to an empty `a`.
    if (!b) return true;
    if (!a) return false;
    // Scores that differ only in their fraction, such as 100.2 and 100.7, make neither piece
    // better, and the later criteria are not consulted. Those decide between exactly equal scores.
    if (a->score != b->score) return floorWhole(a->score) > floorWhole(b->score);
    if (a->upscore() != b->upscore()) return a->upscore() > b->upscore();
    if (a->isAdvEquip() != b->isAdvEquip()) return a->isAdvEquip();
    return tables.equipLevel(a->ceid) > tables.equipLevel(b->ceid);
}

// The level shown is that of the template row, not of the piece: a template of level 8 at +3 reads
// "Lv.10 …+3".
std::string getEquipName(const ConfigData& tables, const EquipRecord& piece) {
    const Value* row = tables.cfgEquip.find(piece.ceid);
    if (!row) return tables.tr("错误装备");
    return "Lv." + toText(levelBand((*row)["lv"].integer())) + " " + (*row)["ename"].text() +
           (piece.uplv > 0 ? "+" + toText(piece.uplv) : "");
}

std::string propLines(const ConfigData& tables, const Props& props) {
    std::string lines;
    const auto addRange = [&](const char* name, int low, int high) {
        if (props.has(low) && props.has(high))
            lines += tables.tr(name) + " " + toText(props[low]) + "-" + toText(props[high]) + "\n";
    };
    addRange("物理伤害 ", prop::minPhysicDmg, prop::maxPhysicDmg);
    addRange("魔法伤害 ", prop::minMagicDmg, prop::maxMagicDmg);
    // The bounds of damage ranges are skipped here even if their other half is absent, so a lone
    // bound gets no line.
    for (const auto& [id, value] : props) {
        const bool isBound = id == prop::minPhysicDmg || id == prop::maxPhysicDmg ||
                             id == prop::minMagicDmg || id == prop::maxMagicDmg;
        if (!isBound) lines += tables.getPropStr(id, value) + "\n";
    }
    return lines;
}

// Null pieces are left out, so there may be fewer ids than pieces.
std::string equipToString(const std::vector<Equip>& pieces) {
    std::vector<EquipId> ids;
    for (const auto& piece : pieces) {
        if (piece) ids.push_back(piece->eid);
    }
    return join(ids, ",");
}

Color starToColor(int quality) {
    switch (quality) {
    case star::white: return color::white;
    case star::green: return color::greenE;
    case star::blue: return color::blueE;
    case star::purple: return color::purpleE;
    case star::orange:
    case star::special: return color::orangeE;
    // `star::artifact` gets its red here, along with unknown qualities.
    default: return color::redE;
    }
}

// `quality` indexes the names directly, so their order must follow the constants from white 0 to
// orange 4. `star::special` lies outside and reads as unknown, with its number.
std::string starToText(const Lang& tr, int quality) {
    constexpr const char* names[] = {"白色", "绿色", "蓝色", "紫色", "橙色"};
    return quality >= star::white && quality <= star::orange ? tr(names[quality])
                                                             : tr("未知颜色 ") + toText(quality);
}

// Indexed like the names above: orange gives 100, while 5 and 9 give 0.
int getRonglianValue(int quality) {
    constexpr int points[] = {2, 4, 10, 30, 100};
    return quality >= star::white && quality <= star::orange ? points[quality] : 0;
}

EquipKind EquipKind::from(const Value& row) {
    return {.eid = row["eid"].integer(),
            .ename = row["ename"].text(),
            .picindex = row["picindex"].text(),
            .lv = row["lv"].integer(),
            .star = row["star"].integer(),
            .ismain = row["ismain"].integer(),
            .uplv = row["uplv"].integer(),
            .ejob = row["ejob"].integer(),
            .p1 = row["p1"].integer(),
            .p2 = row["p2"].integer(),
            .p1max = row["p1max"].number(),
            .p2min = row["p2min"].number()};
}

} // namespace ember
