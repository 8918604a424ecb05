/*
 * Lists the member's guild skills and asks before one is learnt or raised. Each row joins a skill
 * id from the guild model with its row in the skill table, and its button hands the skill's number
 * and current id to the question dialog. A confirmed question sends the request, then reloads the
 * guild and has an open list rebuild its rows, so a new level reaches the screen through the model
 * and not through the reply.
 */
#include "features/guild/works/skills.h"

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/tutorials.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/rich_text.h"
#include "features/guild/works/commands.h"
#include "features/guild/works/rules.h"
#include "kit/runs.h"
#include "model/config_data.h"

namespace ember {
namespace {

constexpr Color describing{0, 204, 255};
constexpr Color costs{1, 232, 58};
constexpr Color needs{226, 62, 255};
/// Skill 8 takes effect on the next day.
constexpr int nextDaySkill = 8;

} // namespace

ClubSkill::ClubSkill(GameParts& game) : Dialog(game.kit, "res/ui/Club_skill.json"), game_(game) {
    ui.list("list_skill").setModel(kit.engine.layouts.load("res/ui/Club_skill_item.json"));
    ui.label("lbl_title").setText(tr("公会技能"));
    onClick("btn_close2", [this] { close(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpClubSkill"}); });
}

// Draws what the model already holds, so a loaded guild appears at once. Without one the list
// stays empty until the reload calls the same method again.
void ClubSkill::onShow(const route::ClubSkill&) {
    skillItemList();
    if (!game_.guild.myclub)
        game_.services.get<GuildService>().reloadInfo({lifetime, [this] { skillItemList(); }});
}

void ClubSkill::skillItemList() {
    ListView& list = ui.list("list_skill");
    // Cleared before the guild check, so that a missing guild leaves an empty list and not the old
    // rows.
    list.clear();
    if (!game_.guild.myclub) return;
    for (int number = 1; number <= works::skillCount; ++number) {
        // Skill numbers start at 1 and the array at 0: skill 3 is read from skills[2]. The array
        // must hold at least `skillCount` entries.
        const int id = game_.guild.myclub->skills[number - 1];
        const Ui row(list.addRow());
        // The table row comes from the id that `shownSkill` returns, while the level below is
        // taken from the stored id.
        const Value& skill = game_.tables.cfgClubSkill.checked(works::shownSkill(id, number));
        const int level = works::skillLevel(id);
        std::string name = skill["sname"].text();
        if (level == 0 && number == nextDaySkill) name = tr("{1}(次日生效)", name);
        row.label("lbl_name").setText(name);
        row.label("lbl_info").setText(skill["sinfo"].text());
        row.label("lbl_info").setColor(describing);
        Button& up = row.button("btn_up");
        up.setTitle(level == 0 ? tr("学习") : level >= works::topSkillLevel ? tr("已满级") : tr("升级"));
        // A skill at its top level offers nothing more; its button says so, greyed.
        up.setEnabled(level < works::topSkillLevel);
        if (level >= works::topSkillLevel) continue;
        // Reached only below the top level. `number` and `id` are captured by value, because the
        // click comes long after this pass of the loop has ended.
        onClick(up, [this, number, id] { showDialog(route::ClubSkillYesNo{number, id}); });
    }
    list.layoutNow();
    list.scrollToTop();
}

ClubSkillYesNo::ClubSkillYesNo(GameParts& game)
    : Dialog(game.kit, "res/ui/Club_skill_upbuy.json"), game_(game) {
    onClick("btn_ok", [this] { confirm(); });
    onClick("btn_cancel", [this] { close(); });
}

void ClubSkillYesNo::onShow(const route::ClubSkillYesNo& args) {
    number_ = args.number;
    // With the route's encoding, skill 3 at level 4 arrives as 304. The texts and costs below are
    // those of the step on offer, not of the level already held.
    const works::SkillStep next = works::nextSkill(args.current, args.number);
    ui.button("btn_ok").setTitle(next.learning ? tr("确认学习") : tr("确认升级"));
    const Value& skill = game_.tables.cfgClubSkill.checked(next.id);
    ui.label("lbl_title").setText(skill["sname"].text());
    ui.rich("rich_msg")
        .setRuns(
            {rte("\n", 21, color::white), rte(skill["sinfo"].text() + "\n", 24, describing),
             rte("\n", 19, color::white),
             rte(tr("花费:贡献") + skill["score"].text() + tr(",金币") + skill["coin"].text(), 19, costs),
             rte(tr("  学习需要:研究院等级") + skill["needcslv"].text(), 19, needs)});
}

void ClubSkillYesNo::confirm() {
    // Closing first takes the button away before the request goes out. The request carries only
    // the skill's number, not the level or price that was shown.
    close();
    request<works::LearnSkill>({number_}, [this](const works::LearnSkill& learnt) {
        if (!learnt.message.empty()) toast(learnt.message);
        game_.services.get<GuildService>().reloadInfo({lifetime, [this] {
                                                           // The list may have been closed while the reload
                                                           // ran; then there is nothing to rebuild.
                                                           if (auto* skills = kit.dialogs.find<ClubSkill>())
                                                               skills->skillItemList();
                                                       }});
    });
}

} // namespace ember
