#pragma once

#include <optional>

#include "sandbox/rules.h"

/// The fight simulator. Build the sides here, let them `fight`, and answer with a reply of fight_reply.h.
namespace sandbox {

struct Fighter {
    std::string name;
    int picindex = 0;
    /// 0 for a monster.
    int job = 0;
    int sex = 1, lv = 1;
    bool isBoss = false;
    /// The grade of the mount ridden.
    int horse = 0;
    Stats stats;
    /// Tried in this order each turn; the plain attack needs no place here.
    std::vector<int> skills;
    /// What earlier fights have taken.
    Amount lifeLost = 0, manaLost = 0;

    Amount maxLife() const;
    Amount maxMana() const;
};

/// At most ten.
using Side = std::vector<Fighter>;

// Fighters

Fighter heroFighter(const Realm& realm, const Player& player, const Loadout& loadout);
Fighter partnerFighter(const Realm& realm, const Player& player, Amount partnerid);
/// The hero, and the fighting partner if there is one.
Side partyOf(const Realm& realm, const Player& player, const Loadout& loadout);
/// A monster that is a fair match for a party of that combat power. `picindex` is one of "cfg_monster".
Fighter monster(const Realm& realm, int picindex, int level, double combatPower);
/// The same with skills, from a row that has a `name` and a `picindex`.
Fighter boss(const Row& row, int level, double combatPower);
Fighter campaignBoss(const Realm& realm, int mid);
/// A pack of the map's monsters, drawn by lot.
Side mapMonsters(const Realm& realm, Dice& dice, int mid);

// Fights

/// For our side, by its number in a log.
enum class Outcome { Lost, Won, Drawn };

struct Turn {
    int actor = 0;
    std::vector<std::string> log;
};

struct Fight {
    Outcome outcome = Outcome::Drawn;
    /// Ours and theirs, as they came and as they left.
    std::array<Side, 2> before, after;
    std::vector<std::vector<Turn>> rounds;
    /// About how long the replay takes.
    int seconds = 0;

    bool isWon() const { return outcome == Outcome::Won; }
};

/// It is drawn when both sides still stand after 20 rounds.
Fight fight(const Tables& tables, Dice& dice, const Side& ours, const Side& theirs);
/// Our side meets one wave after another without rest, until a fight is not won.
std::vector<Fight> fightSeries(const Tables& tables, Dice& dice, Side ours, const std::vector<Side>& waves);

} // namespace sandbox
