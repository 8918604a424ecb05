#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

Json listSkills(Call& call) {
    constexpr int skillsPerJob = 10;
    Json rows = Json::array();
    for (int rank = 1; rank <= skillsPerJob; ++rank) {
        const int id = firstSkillId(call.player.ujob, rank);
        rows.push_back({{"skillid", id}, {"nowsid", id / 100}, {"nowexp", 0}, {"skilllv", 1}});
    }
    return success(rows);
}

} // namespace

void addSkills(Handlers& handlers) {
    handlers.player["getskill"] = listSkills;
}

} // namespace sandbox
