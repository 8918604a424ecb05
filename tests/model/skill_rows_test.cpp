/*
 * Checks that learnedSkills turns a server reply into skills sorted by the opening level in
 * cfg_skill.
 */
#include "model/skill_rows.h"
#include "model/tables_fixture.h"

namespace ember {
namespace {

using LearnedSkillRows = TablesTest;

TEST_F(LearnedSkillRows, AreOrderedByOpeningLevelAndWhatIsNoRecordIsLeftOut) {
    load(R"({"cfg_skill": [{"sid": "1011", "slv": "10"}, {"sid": "1021", "slv": "1"}]})");
    const LearnedSkills skills = learnedSkills(
        tables,
        json(
            R"([0, "请稍后再试", {"skillid": 1011, "skilllv": 1}, [1], {"skillid": 1021}, {"skillid": 7}])"));
    std::vector<int> ids;
    for (const auto& skill : skills) ids.push_back(skill.id);
    // 1021 opens at level 1 and 1011 at 10; 7 has no row, yet is kept and comes first.
    EXPECT_THAT(ids, ElementsAre(7, 1021, 1011));
    EXPECT_THAT(learnedSkills(tables, json(R"([0, "请稍后再试"])")), IsEmpty());
}

} // namespace
} // namespace ember
