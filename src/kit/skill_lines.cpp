/*
 * Fills the lines of a skill list from configuration rows, comparing each skill's opening level
 * with the player's to choose between cost and lock.
 */
#include "kit/skill_lines.h"

#include "model/colors.h"
#include "model/skill_rows.h"

namespace ember {

std::string skillPicture(const Value& skill) {
    return "res/skill/" + skill["picindex"].text() + ".png";
}

bool drawSkillLine(const Lang& tr, int playerLevel, const Ui& line, const Value& skill) {
    constexpr Color costColor{0, 204, 255};
    const int opening = skill["slv"].integer(), level = shownLevel(skill["sid"].integer());
    // Reaching the level is enough: a skill with `slv` 30 is open at level 30 and locked at 29.
    const bool isOpen = opening <= playerLevel;
    line.image("img_skill").setPicture(skillPicture(skill));
    line.label("lbl_name").setText("Lv." + toText(level) + " " + skill["sname"].text());
    line.label("lbl_tips").setText(skill["tips"].text());
    line.label("lbl_cost")
        .setText(isOpen ? tr("消耗魔法：{1}", skill["mp"].integer()) : tr("人物等级{1}级开启", opening));
    line.label("lbl_cost").setColor(isOpen ? costColor : color::red);
    line.node("img_lock").setVisible(!isOpen);
    return isOpen;
}

void listSkills(ListView& list, const Lang& tr, int playerLevel, Value::List skills) {
    // Counted before the move below empties `skills`. The row callback owns the list but holds
    // `tr` by reference, so `tr` must outlive it.
    const std::size_t count = skills.size();
    list.setRows(count, [&tr, playerLevel, all = std::move(skills)](Node& line, std::size_t index) {
        drawSkillLine(tr, playerLevel, line, all[index]);
    });
}

} // namespace ember
