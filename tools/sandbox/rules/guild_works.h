#pragma once

#include <nlohmann/json_fwd.hpp>

#include "sandbox/rules/guilds.h"

namespace sandbox {

/// What a member has of the guild's works: contribution, guild points, the shop's purchases and the skills.
struct Contribution {
    static constexpr const char* key = "guildContribution";
    bool seeded = false;
    Amount donate = 0, score = 0, totalscore = 0;
    /// The resources given to the guild's buildings, and the damage done to its boss.
    Amount donated = 0, bossDamage = 0;
    std::vector<int> bought = std::vector<int>(6, 0);
    /// Levels of the eight skills.
    std::vector<int> skills = std::vector<int>(8, 0);
    /// When the donation cooldown ends.
    double cooldownEnd = 0;
};

/// The player's, seeded for the ready-made accounts.
Contribution& contributionOf(Player& player);
/// Writes the player's contribution, shop purchases and skills into the membership record of "getMyClub".
void addContribution(Player& player, nlohmann::json& membership);

} // namespace sandbox
