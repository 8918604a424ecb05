/*
 * Spends skill books to raise one learned skill, either by single clicks or by a timer that
 * repeats the same request. Each accepted reply passes through takeGain, which takes a book off
 * the count, keeps the new row and redraws the skill only if the dialog still shows it. A refusal
 * sets wasRefused_, and the next beat of the timer reads that flag to end the run. The equipment
 * view is refreshed on a new level and called back once more when the dialog closes.
 */
#include "features/skills/upgrade.h"

#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/skills/commands.h"
#include "kit/kit.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
SkillUpgrade::SkillUpgrade(GameParts& game) : Dialog(game.kit, "res/ui/skill_upgrade.json"), game_(game) {
    onClick("btn_upgrade", [this] {
        stopAutomatic();
        upgrade();
    });
    onClick("btn_auto", [this] { toggleAutomatic(); });
    onClick("img_book", [this] { showDialog(route::ItemDetail{item::skillBook}); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpskillUpdate"}); });
}

// The flag is cleared as it is read, so one level-up causes one call back, even if close runs
// twice.
void SkillUpgrade::close() {
    stopAutomatic();
    Dialog::close();
    if (std::exchange(hasLevelledUp_, false)) game_.services.get<EquipmentService>().callBackSkillView();
}

void SkillUpgrade::onShow(const route::SkillUpgrade& args) {
    stopAutomatic();
    hasLevelledUp_ = false;
    loadoutType_ = args.loadoutType;
    skill_ = args.skill;
    // Level is compared first and experience second: a kept row of level 5 with 10 points beats a
    // passed one of level 4 with 900. For a family without gains, operator[] adds a default row to
    // the map.
    if (const LearnedSkill& last = gained_[skill_.family];
        std::tie(last.level, last.exp) > std::tie(skill_.level, skill_.exp))
        skill_ = last;
    drawSkill();
    drawBooks();
    if (drawProgress()) toast(tr("当前等级的技能点已满，点击升级刷新"));
}

void SkillUpgrade::drawSkill() {
    const Value& skill = game_.tables.cfgSkill.checked(skill_.id);
    ui.label("lbl_name").setText("LV." + toText(skill_.level) + " " + skill["sname"].text());
    ui.image("img_skill").setPicture(skillPicture(skill));
    Runs runs{rte(tr("当前等级："), 24, color::gold), rte(skill["tips"].text() + "\n", 22, color::blue3)};
    // The highest level has no row after it, so find is used here and the second paragraph is
    // simply left out.
    if (const Value* next = game_.tables.cfgSkill.find(skill_.id + 1)) {
        runs.push_back(rte(tr("下一等级："), 24, color::gold));
        runs.push_back(rte((*next)["tips"].text(), 22, color::blue3));
    }
    ui.rich("pnl_skill").setRuns(std::move(runs));
}

bool SkillUpgrade::drawProgress() {
    const Value& bounds = game_.tables.cfgSkillExp.checked(skill_.level);
    const Amount least = bounds["minexp"].whole(), gathered = skill_.exp - least;
    // Both bounds count, and a lower bound of 0 is taken as 1: 100 to 299 spans 200 points, 0 to
    // 99 spans 99. At 150 experience the first shows 50/200, or 25 percent. The floor of 1 keeps
    // the division below from a zero divisor.
    const Amount span = std::max<Amount>(1, bounds["maxexp"].whole() - std::max<Amount>(least, 1) + 1);
    ui.label("lbl_progress").setText(toText(gathered) + "/" + toText(span));
    ui.progress("bar_progress").setPercent(100.0 * static_cast<double>(gathered) / static_cast<double>(span));
    return gathered > span;
}

void SkillUpgrade::drawBooks() {
    const Amount books = game_.items.getItemCount(item::skillBook);
    ui.rich("pnl_book")
        .setRuns({rte(tr("消耗"), 25, color::white), rte("1", 20, books > 0 ? color::gold : color::red),
                  rte(tr("本技能书来提升技能熟练度") + "\n", 25, color::white),
                  rte(tr("剩余技能书：{1}", books), 25, color::white)});
}

void SkillUpgrade::upgrade() {
    // The skill is captured as it was when asked. A refusal for a family no longer shown is still
    // toasted, but must not end a run on the present one. The timer itself is left for its next
    // beat to cancel.
    const auto onRefused = [this, skill = skill_](const Reply& reply) {
        toast(reply.message());
        if (skill.family != skill_.family) return;
        wasRefused_ = true;
        setAutomatic(false);
    };
    request<skills::ProficiencyGain>(
        {skill_.family},
        [this, skill = skill_](const skills::ProficiencyGain& gain) { takeGain(skill, gain); },
        {.onRefused = onRefused});
}

void SkillUpgrade::takeGain(LearnedSkill skill, const skills::ProficiencyGain& gain) {
    constexpr Color gainColor{255, 225, 144};
    // A level that the tables lack is a problem: the book is spent, and the skill stays as it was shown.
    const Value* row = game_.tables.cfgSkill.lookup(Amount{skill.family} * idsPerFamily + gain.level);
    if (row) {
        skill.level = gain.level;
        skill.exp = gain.exp;
        skill.id = (*row)["sid"].integer();
        gained_[skill.family] = skill;
    }
    game_.items.reduceItem(item::skillBook, 1);
    drawBooks();
    if (!row) return;

    // The dialog may have been reopened on another skill since the request.
    const bool isShown = skill.family == skill_.family;
    if (isShown) {
        skill_ = skill;
        wasRefused_ = false;
        drawSkill();
        drawProgress();
    }
    if (!gain.isNewLevel) return toast(tr("熟练度的增加"), gainColor);

    if (isShown) stopAutomatic();
    hasLevelledUp_ = true;
    takeLevel(game_.user, skill);
    game_.services.get<EquipmentService>().refreshSkillView(loadoutType_);
    toast(tr("升级成功，学会更残暴的技能"));
}

void SkillUpgrade::toggleAutomatic() {
    // Must be read before stopAutomatic, which clears it.
    const bool wasAutomatic = isAutomatic_;
    stopAutomatic();
    if (wasAutomatic) return;
    alertYesNo({.title = tr("自动升级技能"), .message = tr("是否进行自动技能升级？"), .onYes = [this] {
                    startAutomatic();
                }});
}

void SkillUpgrade::startAutomatic() {
    constexpr double interval = 0.5;
    setAutomatic(true);
    wasRefused_ = false;
    // One beat for each book held at the start: 7 books give at most 7 requests, half a second
    // apart. Books gained during the run do not lengthen it.
    const int beats = Value(game_.items.getItemCount(item::skillBook)).integer();
    beat_ = kit.scheduler.scheduleGlobalWithTime(lifetime, interval, beats, [this](int) {
        if (!wasRefused_) return upgrade();
        toast(tr("自动升级结束"));
        beat_.cancel();
    });
}

void SkillUpgrade::stopAutomatic() {
    beat_.cancel();
    setAutomatic(false);
}

void SkillUpgrade::setAutomatic(bool on) {
    isAutomatic_ = on;
    Button& button = ui.button("btn_auto");
    button.setPicture(on ? "res/ui/button/btn_102.png" : "res/ui/button/btn_111.png");
    button.setTitle(on ? tr("暂停升级") : tr("自动升级"));
}

} // namespace ember
