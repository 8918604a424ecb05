#pragma once

#include "model/equipment.h"

namespace ember {

/// One medal, which only a partner can wear.
struct MedalRecord {
    Amount pid = 0;
    /// Its row of `cfgPet`; 0 stands for an empty place.
    int cpid = 0;
    int plv = 0;
    /// 0 for any job.
    int pjob = 0;
    /// Its aura's row of `cfgPetBuff`, 0 for none, with the aura's value for each level and its level.
    int auraid = 0;
    double bvalue = 0;
    int blv = 0;
    bool islock = false;
    /// The partner who wears it, 0 for none, and in which of the four places.
    PartnerId partnerid = 0;
    int pettype = 0;
    int skillid = 0, skilllv = 0;

    static MedalRecord from(const Value& record);
};

/// The player's medals.
struct Medals {
    /// The unworn ones: by level, then by id.
    std::map<int, std::map<Amount, MedalRecord>> souls;
    /// By partner, then by place.
    std::map<PartnerId, std::map<int, MedalRecord>> userPartnerSouls;

    void file(const MedalRecord& medal);
};

std::string getPetName(const ConfigData& tables, const MedalRecord& medal);
/// What the medal adds for a player of that level, one attribute a line.
std::string getPetProps(const Lang& tr, const MedalRecord& medal, int playerLevel);

} // namespace ember
