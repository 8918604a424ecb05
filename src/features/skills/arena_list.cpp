/*
 * Shows the arena loadout place by place, with buttons to move a skill up, change it or reset
 * everything. Moves and resets go to the server first, and only the reply changes userPvpSkill and
 * redraws the list. While the ordinary loadout stands in, a move starts from it, and the reply
 * makes the result the arena's own.
 */
#include "features/skills/arena_list.h"

#include "contracts/game_parts.h"
#include "features/skills/commands.h"
#include "kit/kit.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

namespace {

// One level for each place, which also sets the number of rows. At level 20 the first two places
// are open, and the third shows that it opens at 25.
constexpr std::array openingLevels{5, 15, 25, 35};
constexpr Color closedColor{69, 183, 212};
constexpr double moveDelay = 0.1;

} // namespace

SkillPvp::SkillPvp(GameParts& game) : Dialog(game.kit, "res/ui/skill_pvp.json"), game_(game) {
    ui.list("skill_list").setModel(kit.engine.layouts.load(skillLineLayout));
    onClick("btn_reset", [this] { reset(); });
}

const Loadout& SkillPvp::shown() const {
    return holdsSkill(game_.user.userPvpSkill.front()) ? game_.user.userPvpSkill : game_.user.userSkill;
}

void SkillPvp::redraw() {
    ui.list("skill_list").setRows(openingLevels.size(), [this](Node& line, std::size_t place) {
        drawPlace(line, static_cast<int>(place));
    });
}

void SkillPvp::drawPlace(const Ui& line, int place) {
    if (game_.user.ulv < openingLevels[place]) {
        line.label("lbl_name").setText(tr("人物等级{1}级开启", openingLevels[place]));
        line.label("lbl_name").setColor(closedColor);
        line.node("img_lock").setVisible(true);
        return;
    }
    // A place without a skill counts as 0: it gets no skill line and no move button, but can still
    // be filled through the change button.
    const int id = holdsSkill(shown()[place]) ? shown()[place] : 0;
    if (id != 0) drawSkillLine(tr, game_.user.ulv, line, game_.tables.cfgSkill.checked(id));
    // The first place has none above it, and moveUp reads place - 1.
    if (id != 0 && place > 0)
        onClick(reveal(line, "btn_up"),
                [this, place] { after(moveDelay, [this, place] { moveUp(place); }); });
    onClick(reveal(line, "btn_change"), [this, place, id] {
        const Callback onStored = [this] { redraw(); };
        showSubDialog(route::SkillSelect{arenaLoadout, place, {}, id, {lifetime, onStored}});
    });
}

void SkillPvp::moveUp(int place) {
    // Swaps in a copy, so that the list keeps showing the stored order if the request fails.
    Loadout loadout = shown();
    std::swap(loadout[place - 1], loadout[place]);
    requestAs<skills::StoredLoadout>(std::string(storingCommand(arenaLoadout)),
                                     {loadoutText(loadout, game_.user.ujob)},
                                     [this](const skills::StoredLoadout& stored) {
                                         game_.user.userPvpSkill = stored.loadout;
                                         redraw();
                                     });
}

void SkillPvp::reset() {
    request<Done<"setPvpSkill">>({"0"}, [this](const auto&) {
        game_.user.userPvpSkill = {};
        toast(tr("设置成功!"));
        redraw();
    });
}

} // namespace ember
