#include "features/partners/partner_skill_list.h"

#include "model/colors.h"

namespace ember {
namespace {

/// The first level of each of the job's skills, in the order in which they open.
Value::List skillsOfJob(const ConfigData& tables, int job) {
    constexpr int idsPerJob = 10000;
    Value::List skills;
    for (const auto& [id, skill] : tables.cfgSkill) {
        if (id / idsPerJob == job && id % 10 == 1) skills.push_back(skill);
    }
    std::ranges::stable_sort(skills, {}, [](const Value& skill) { return skill["slv"].integer(); });
    return skills;
}

} // namespace

PartnerSkillList::PartnerSkillList(Game& game)
    : Dialog(game.kit, "res/ui/partner_skill_list.json"), game_(game) {}

void PartnerSkillList::onShow(const route::PartnerSkillList& args) {
    const Value::List skills = skillsOfJob(game_.tables, args.job);
    ui.list("list_skill_1").setRows(skills.size(), [this, skills](Node& row, std::size_t index) {
        fillRow(row, skills[index]);
    });
}

void PartnerSkillList::fillRow(const Ui& row, const Value& skill) {
    const bool isLocked = skill["slv"].integer() > game_.user.ulv;
    row.image("img_skill").setPicture("res/skill/" + toText(skill["picindex"].integer()) + ".png");
    row.node("img_lock").setVisible(isLocked);
    row.label("lbl_name")
        .setText("Lv." + toText(skill["sid"].integer() % 100 % 11) + " " + skill["sname"].text());
    row.label("lbl_tips").setText(skill["tips"].text());
    Label& cost = row.label("lbl_cost");
    cost.setText(isLocked ? tr("人物等级{1}级开启", skill["slv"]) : tr("消耗魔法：{1}", skill["mp"]));
    if (isLocked) cost.setColor(color::red);
}

} // namespace ember
