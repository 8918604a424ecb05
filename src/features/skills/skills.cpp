#include "features/skills/skills.h"

#include "model/colors.h"

namespace ember {

std::string_view storingCommand(int loadoutType) {
    switch (loadoutType) {
    case monsterLoadout: return "setSkill";
    case arenaLoadout: return "setPvpSkill";
    default: return "setPvbSkill";
    }
}

std::string loadoutText(Loadout loadout, int job) {
    constexpr int plainAttacks = 11;
    std::ranges::replace_if(loadout, std::not_fn(holdsSkill), plainAttacks + job);
    return join(loadout, ",");
}

Loadout storedLoadout(const Reply& reply) {
    const std::vector<Value> ids = split(reply[1].text(), ',');
    Loadout loadout{};
    for (std::size_t place = 0; place < std::min(ids.size(), loadout.size()); ++place)
        loadout[place] = std::max(0, ids[place].integer());
    return loadout;
}

std::string skillPicture(const Value& skill) {
    return "res/skill/" + skill["picindex"].text() + ".png";
}

bool drawSkillLine(const Game& game, const Ui& line, const Value& skill) {
    constexpr Color costColor{0, 204, 255};
    const Lang& tr = game.kit.tr;
    const int opening = skill["slv"].integer(), level = shownLevel(skill["sid"].integer());
    const bool isOpen = opening <= game.user.ulv;
    line.image("img_skill").setPicture(skillPicture(skill));
    line.label("lbl_name").setText("Lv." + toText(level) + " " + skill["sname"].text());
    line.label("lbl_tips").setText(skill["tips"].text());
    line.label("lbl_cost")
        .setText(isOpen ? tr("消耗魔法：{1}", skill["mp"].integer()) : tr("人物等级{1}级开启", opening));
    line.label("lbl_cost").setColor(isOpen ? costColor : color::red);
    line.node("img_lock").setVisible(!isOpen);
    return isOpen;
}

Node& reveal(const Ui& line, std::string_view button) {
    line.node("pnl_actions").setVisible(true);
    line.node(button).setVisible(true);
    return line.node(button);
}

} // namespace ember
