/*
 * Reads the war state of mercenaries and of the hero from one record format, keeping a missing
 * value apart from 0 where the difference matters, and turns quality and health into values fit
 * for display.
 */
#include "model/mercenaries.h"

#include <algorithm>

namespace ember {
namespace {

// An `isuse` of 0 marks a unit as recruited only, while an absent one does not, so the two must
// not merge.
std::optional<int> present(const Value& field) {
    if (field.isAbsent()) return std::nullopt;
    return field.integer();
}

// Stricter than `present`: a field that is there but fails the number test gives none too.
std::optional<Amount> number(const Value& field) {
    if (!field.strictNumber()) return std::nullopt;
    return field.whole();
}

} // namespace

// `isUser` stays false here; until the client sets it, `unitId` returns `partnerid`.
ThronePartnerRecord ThronePartnerRecord::from(const Value& record) {
    return {.partnerid = record["partnerid"].whole(),
            .mainp = record["mainp"].integer(),
            .name = record["name"].text(),
            .quality = record["quality"].integer(),
            .zhanli = record["zhanli"].whole(),
            .loyalty = number(record["loyalty"]),
            .temphp = record["temphp"].whole(),
            .isalive = record["isalive"].integer(),
            .relive = record["relive"].integer(),
            .tsleft = record["tsleft"].number(),
            .heal = record["heal"].integer(),
            .healtsleft = record["healtsleft"].number(),
            .ismove = record["ismove"].integer(),
            .isuse = present(record["isuse"]),
            .movetype = record["movetype"].text(),
            .action = record["action"].text(),
            .tx = present(record["tx"]),
            .ty = present(record["ty"]),
            .finishts = record["finishts"].number(),
            .collectspeed = record["collectspeed"].number()};
}

std::vector<ThronePartnerRecord> readMercenaries(const Value& list) {
    return list.listOf<ThronePartnerRecord>();
}

namespace mercenary {

// Quality 1 gives position 0 and 6 gives 5; 0 and 7 give none, so the subtraction cannot wrap in
// the unsigned result.
std::optional<std::size_t> checkedQuality(int quality) {
    if (quality < 1 || quality > topQuality) return std::nullopt;
    return static_cast<std::size_t>(quality - 1);
}

int healthPercent(Amount temphp) {
    // Clamped before the cast, so a huge amount still fits an int: 12000 gives 120, cut to 100,
    // and a negative health gives 0.
    return static_cast<int>(std::clamp<Amount>(toWhole(static_cast<double>(temphp) / 100), 0, 100));
}

} // namespace mercenary

} // namespace ember
