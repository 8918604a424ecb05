/*
 * Manages skill levels and the three loadouts: normal, pvp and pvb. A skill is stored as a family
 * with a Proficiency, and its id is computed as family * 100 + level, so family 12 at level 3 is
 * 1203. Requests pass through proficiencyOf, which admits just the ten families of the player's
 * job. Loadouts hold full ids, which is why a level gained must also be written into them.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

constexpr int skillsPerJob = 10, idsPerFamily = 100, topSkillLevel = 10;
constexpr int skillBook = 15, expPerBook = 25;

struct Proficiency {
    int level = 1, exp = 0;
};
SANDBOX_FIELDS(Proficiency, level, exp)

struct Skills {
    static constexpr const char* key = "skills";
    std::map<int, Proficiency> byFamily;
};
SANDBOX_FIELDS(Skills, byFamily)

Proficiency& proficiencyOf(Player& player, Amount family) {
    const int first = firstSkillId(player.ujob, 1) / idsPerFamily;
    require(family >= first && family < first + skillsPerJob, "没有这个技能");
    // A family not seen before is created here at level 1 with no experience, so callers need no
    // case for a missing record.
    return stateOf<Skills>(player).byFamily[static_cast<int>(family)];
}

/// The id of a family at the player's proficiency. Refuses one that has not opened yet.
int learnedId(Call& call, Amount family) {
    const int level = proficiencyOf(call.player, family).level;
    const int id = static_cast<int>(family) * idsPerFamily + level;
    require(call.realm.tables.row("cfg_skill", "sid", id).integer("slv") <= call.player.ulv, "等级不足");
    return id;
}

Json listSkills(Call& call) {
    Json rows = Json::array();
    for (int rank = 1; rank <= skillsPerJob; ++rank) {
        const int family = firstSkillId(call.player.ujob, rank) / idsPerFamily;
        const auto [level, exp] = proficiencyOf(call.player, family);
        rows.push_back({{"skillid", family * idsPerFamily + level},
                        {"nowsid", family},
                        {"nowexp", exp},
                        {"skilllv", level}});
    }
    return success(rows);
}

Json storeLoadout(Loadout Player::*which, Call& call) {
    const std::vector<Amount> ids = call.args.ids(0);
    // Filled apart from the player and stored only at the end, so a refused id leaves the old
    // loadout whole. Slots not sent stay 0.
    Loadout loadout{};
    require(ids.size() <= loadout.size(), "技能数量过多");
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        // Values below 100 name no family: 0 leaves the slot empty, and 1 to 99 stand for the
        // job's plain attack, which may be repeated.
        if (ids[slot] < idsPerFamily) {
            loadout[slot] = ids[slot] > 0 ? plainAttack(call.player.ujob) : 0;
            continue;
        }
        // Only the family is taken from the sent id. With family 12 at level 3, a sent 1201 is
        // stored as 1203, and sending both counts as a duplicate.
        const int id = learnedId(call, ids[slot] / idsPerFamily);
        require(std::ranges::count(loadout, id) == 0, "技能不能重复");
        loadout[slot] = id;
    }
    call.player.*which = loadout;
    return success(idsText(loadout));
}

Json upgradeSkill(Call& call) {
    constexpr int newLevel = 1, expGrew = 3;
    Player& player = call.player;
    // The argument here is a family, not a full id.
    const int id = learnedId(call, call.args.amount(0));
    auto& [level, exp] = proficiencyOf(player, id / idsPerFamily);
    require(level < topSkillLevel, "技能已达到最高等级");
    charge(call.realm, player, {{skillBook, 1}});
    exp += expPerBook;
    // Experience is not set back on a new level, so maxexp is compared with the running total.
    // With a maxexp of 50, books bring 25 and 50 without effect, and the third, at 75, raises the
    // level.
    if (exp <= call.realm.tables.row("cfg_skill_exp", "skilllv", level).integer("maxexp"))
        return success(expGrew, level, exp);
    ++level;
    for (Loadout* loadout : {&player.skill, &player.pvpskill, &player.pvbskill})
        std::ranges::replace(*loadout, id, id + 1);
    return success(newLevel, level, exp);
}

} // namespace

void addSkills(Handlers& handlers) {
    handlers.player["getskill"] = listSkills;
    // Each binding fixes which loadout is written; the rules for the ids are the same for all
    // three.
    handlers.player["setSkill"] = std::bind_front(storeLoadout, &Player::skill);
    handlers.player["setPvpSkill"] = std::bind_front(storeLoadout, &Player::pvpskill);
    handlers.player["setPvbSkill"] = std::bind_front(storeLoadout, &Player::pvbskill);
    handlers.player["upskilllv"] = upgradeSkill;
}

} // namespace sandbox
