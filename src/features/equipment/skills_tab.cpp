/*
 * Draws the skill places of one loadout and opens the dialogs for choosing skills. Two types are
 * tracked: chosenType_ changes with the loadout buttons, while drawnType_ is whatever refreshView
 * was last given, possibly from outside. Opening the tab fetches the learned skills, brings the
 * loadouts up to date with them and draws the chosen type.
 */
#include "features/equipment/skills_tab.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/skills.h"
#include "contracts/tutorials.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/skill_rows.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr std::pair<int, const char*> loadoutButtons[] = {
    {monsterLoadout, "btn_skill_pve"}, {arenaLoadout, "btn_skill_pvp"}, {bossLoadout, "btn_skill_pvb"}};

constexpr int placeCount = std::tuple_size_v<Loadout>;
// Also serves as a mark: a skill left with this picture is shown as a place still to be filled.
constexpr int emptyPicture = 11;

// Place 0 opens at level 5, place 1 at 10 and place 2 at 15.
constexpr int openingLevel(int place) {
    return 5 * (place + 1);
}

std::string placeWidget(int place) {
    return "skill_" + toText(place + 1);
}

} // namespace

SkillsTab::SkillsTab(GameParts& game, TabHost& host, Ui panel)
    : Component(game.kit),
      game_(game),
      host_(host),
      ui_(std::move(panel)),
      chosenType_(monsterLoadout),
      drawnType_(monsterLoadout) {
    onClick(ui_.node("btn_skill_all"), [this] {
        // Until the first accepted reply rows_ is empty and the dialog gets an empty list.
        showDialog(route::SkillNew{rows_.value_or(LearnedSkills()), chosenType_});
    });
    onClick(ui_.node("btn_help"), [this] { showDialog(route::HelpDialog{"helpSkill"}); });
    for (const auto& [type, button] : loadoutButtons) {
        onClick(ui_.node(button), [this, type] {
            // Only here does the choice change, so a refreshView from elsewhere does not alter
            // which loadout the next open shows.
            chosenType_ = type;
            refreshView(type);
        });
    }
    for (int place = 0; place < placeCount; ++place)
        onClick(ui_.node(placeWidget(place)), [this, place] { choose(place); });
}

void SkillsTab::open(bool guiding) {
    host_.select(TabHost::Page::Skills);
    const auto onLearned = [this, guiding](const SkillsLearned& learned) {
        host_.reveal(TabHost::Page::Skills);
        if (guiding) host_.pointers().set(GuidePointers::ofSkillPlace(0));
        // The rows are taken before the redraw because they may change ids in the loadouts about
        // to be drawn.
        takeRows(learnedSkills(game_.tables, learned.rows));
        refreshView(chosenType_);
    };
    const auto onRefused = [this](const Reply& reply) {
        toast(reply.message());
        refreshView(chosenType_);
    };
    request<SkillsLearned>(
        {}, onLearned,
        {.loading = rows_ ? Loading::AtOnce : Loading::AfterTwoSeconds, .onRefused = onRefused});
}

void SkillsTab::takeRows(LearnedSkills skills) {
    // A skill levelled up since a loadout was stored takes its new id there.
    for (const LearnedSkill& skill : skills) takeLevel(game_.user, skill);
    rows_ = std::move(skills);
}

void SkillsTab::refreshView(int loadoutType) {
    // Set first, as skillAt reads it for each place drawn below.
    drawnType_ = loadoutType;
    for (const auto& [type, button] : loadoutButtons) ui_.button(button).setSelected(type == loadoutType);
    for (int place = 0; place < placeCount; ++place) drawPlace(place);
    host_.rebuild();
}

bool SkillsTab::isOpen(int place) const {
    return game_.user.ulv >= openingLevel(place);
}

int SkillsTab::skillAt(int place) const {
    return loadoutOf(game_.user, drawnType_)[place];
}

void SkillsTab::drawPlace(int place) {
    int picture = emptyPicture;
    std::string name;
    // A closed place counts as empty whatever the loadout holds. Id 0 skips the table lookup and
    // leaves the name empty, which hides the name panel further down.
    if (const int id = isOpen(place) ? skillAt(place) : 0; id != 0) {
        const Value& skill = game_.tables.cfgSkill.checked(id);
        if (skill["picindex"].integer() != 0) picture = skill["picindex"].integer();
        // An id whose row has picindex 0 keeps the empty picture and gets the prompt to choose
        // instead of a level and name.
        name = picture == emptyPicture ? tr("点击选择")
                                       : "Lv." + toText(shownLevel(id)) + " " + skill["sname"].text();
    }
    const Ui cell = ui_.in(placeWidget(place));
    cell.root().setTouchable(isOpen(place));
    cell.image("img_skill").setPicture("res/skill/" + toText(picture) + ".png");
    cell.label("lbl_skill_name").setText(name);
    cell.node("pnl_skill_name").setVisible(!name.empty());
    cell.label("lbl_unlock").setText(tr("{1}级开启", openingLevel(place)));
    cell.node("pnl_closed").setVisible(!isOpen(place));
}

void SkillsTab::choose(int place) {
    host_.followPointer(GuidePointers::ofSkillPlace(place));
    const int id = skillAt(place);
    // An id that does not hold a skill is passed on as 0. The dialog gets the drawn loadout, not
    // the chosen one, so it matches what the player sees.
    showDialog(
        route::SkillSelect{drawnType_, place, rows_.value_or(LearnedSkills()), holdsSkill(id) ? id : 0});
}

void SkillsTab::pointAtNewPlace() {
    // The role badge is set only if it is not on yet and the shell is not showing new equipment;
    // the pointers below are set regardless.
    if (!game_.services.get<ShellService>().checkGuideIcon("role") &&
        !game_.services.get<ShellService>().showsNewEquip())
        game_.services.get<ShellService>().setGuideIcon("role");
    host_.pointers().set("Skills");
    for (int place = 0; place < placeCount; ++place) {
        // Only an exact match counts: at level 10 place 1 gets its pointer, at level 12 none does.
        if (game_.user.ulv == openingLevel(place)) host_.pointers().set(GuidePointers::ofSkillPlace(place));
    }
}

} // namespace ember
