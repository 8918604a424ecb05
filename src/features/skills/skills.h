#pragma once

#include "contracts/game.h"
#include "contracts/skills.h"
#include "kit/skill_lines.h"
#include "kit/view.h"
#include "model/skill_rows.h"

namespace ember {

constexpr int idsPerFamily = 100;
constexpr int monsterLoadout = 2, arenaLoadout = 3;

/// An entry of a loadout that is no skill stands for an empty place.
constexpr bool isSkill(int id) {
    return id >= idsPerFamily;
}

/// A row of the reply to "getskill".
struct LearnedSkill {
    int id = 0, family = 0, level = 0, exp = 0;

    static LearnedSkill from(const Value& row) {
        return {row["skillid"].integer(), row["nowsid"].integer(), row["skilllv"].integer(),
                row["nowexp"].integer()};
    }
};

Loadout& loadoutOf(User& user, int type);
/// As it is sent: an empty place holds the job's plain attack.
std::string loadoutText(Loadout loadout, int job);
Loadout storedLoadout(const Reply& reply);

/// Shows a button of such a line.
Node& reveal(const Ui& line, std::string_view button);

} // namespace ember
