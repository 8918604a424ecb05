/*
 * Reads medal records, files them as worn or unworn, and writes the texts for a medal's name and
 * attributes.
 */
#include "model/medals.h"

namespace ember {

MedalRecord MedalRecord::from(const Value& record) {
    return {.pid = record["pid"].whole(),
            .cpid = record["cpid"].integer(),
            .plv = record["plv"].integer(),
            .pjob = record["pjob"].integer(),
            .auraid = record["auraid"].integer(),
            .bvalue = record["bvalue"].number(),
            .blv = record["blv"].integer(),
            .islock = record["islock"].integer() == 1,
            .partnerid = record["partnerid"].whole(),
            .pettype = record["pettype"].integer(),
            .skillid = record["skillid"].integer(),
            .skilllv = record["skilllv"].integer()};
}

// Writes one of the two maps and replaces what has the same keys there. An entry under a former
// level, partner or place stays until the caller removes it.
void Medals::file(const MedalRecord& medal) {
    (medal.partnerid == 0 ? souls[medal.plv][medal.pid] : userPartnerSouls[medal.partnerid][medal.pettype]) =
        medal;
}

std::string getPetName(const ConfigData& tables, const MedalRecord& medal) {
    const Value* row = tables.cfgPet.find(medal.cpid);
    // A `cpid` without a row in the table gives the error label instead of a name.
    return row ? "Lv." + (*row)["plv"].text() + " " + (*row)["pname"].text() : tables.tr("错误勋章");
}

std::string getPetProps(const Lang& tr, const MedalRecord& medal, int playerLevel) {
    // A medal of level 3 has strength 100; for a player of level 7 that makes 100 × 10 × 10 / 100
    // = 100 health and 8 × 100 / 10 = 80 mana.
    const double strength = (medal.plv + 7.0) * (medal.plv + 7.0);
    return tr("生命值+{1}\n魔法值+{2}\n",
              floorWhole(strength * (playerLevel + 3.0) * (playerLevel + 3.0) / 100),
              floorWhole((playerLevel + 1.0) * strength / 10));
}

} // namespace ember
