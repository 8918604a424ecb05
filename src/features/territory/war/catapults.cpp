/*
 * Holds three guild dialogs: the privileges of owning a castle, the choice of a catapult level to
 * build, and the placing of a finished catapult on a cell. The privileges are a fixed table with
 * one live countdown for the free move. The other two hand their result back through a callback
 * from the route: the level dialog on confirmation, the placing dialog only after the server has
 * accepted.
 */
#include "features/territory/war/catapults.h"

#include <algorithm>
#include <array>

#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/list_view.h"
#include "features/territory/war/commands.h"
#include "features/territory/war/garrison_rules.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"

namespace ember::territory {
namespace {

struct Privilege {
    const char* name;
    const char* text;
    const char* picture;
};

constexpr std::array<Privilege, 4> privileges{{
    {"领地所有权", "本公会成员能够在领地范围内免费迁城", "res/technology/19.png"},
    {"领地保护", "本公会成员在领地范围内，家园不会被打飞", "res/technology/25.png"},
    {"富饶土地", "领地内所有资源点储量和采集速度提高{1}%", "res/technology/13.png"},
    {"城堡经营", "每周发放奖励给当前拥有城堡公会所有玩家", "res/item/1.png"},
}};

// Index of the one text with a {1} to fill, which receives castleBonus for the castle's level.
// Reordering the table means changing this, and the test for index 0 that gives the first row its
// countdown.
constexpr std::size_t bonusPrivilege = 2;
constexpr int carsPerRow = 2;

} // namespace

ThroneClubPrivilege::ThroneClubPrivilege(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-club-privilege.json") {
    ui.list("list_privileges").setModel(kit.engine.layouts.load("res/ui/throne-privilege-row.json"));
}

void ThroneClubPrivilege::onShow(const route::ThroneClubPrivilege& route) {
    cooldown_ = route.freeMoveLeft;
    ListView& rows = ui.list("list_privileges");
    rows.clear();
    for (std::size_t each = 0; each < privileges.size(); ++each) {
        const Privilege& privilege = privileges.at(each);
        const Ui row = rows.addRow();
        row.image("img_privilege").setPicture(privilege.picture);
        row.label("lbl_name").setText(tr(privilege.name));
        row.label("lbl_text")
            .setText(each == bonusPrivilege ? tr(privilege.text, castleBonus(route.level))
                                            : tr(privilege.text));
        Node& panel = row.node("pnl_cooldown");
        const bool counting = each == 0 && cooldown_ > 0;
        panel.setVisible(counting);
        // Only the first row, with time left, goes on to start a timer. That matters because the
        // timer lowers cooldown_, which the whole dialog shares.
        if (!counting) continue;
        row.label("lbl_cooldown").setText(timeFormatNumber(cooldown_));
        // Bound to the row, the count ends with it when the list is built again.
        scheduleNode(row.root(), 1, [this, weak = weakOf(panel)] { countCooldown(weak); });
    }
    rows.layoutNow();
    rows.scrollToTop();
}

void ThroneClubPrivilege::countCooldown(const Weak<Node>& panel) {
    const auto shown = panel.lock();
    // The panel is held weakly and may be gone. Once hidden, it also ends the work of the later
    // ticks here.
    if (!shown || !shown->isVisible()) return;
    // Zero is shown for one tick before the panel goes: from 2, the ticks show 1, then 0, and the
    // third hides it.
    if (cooldown_ <= 0) return shown->setVisible(false);
    cooldown_ -= 1;
    Ui(*shown).label("lbl_cooldown").setText(timeFormatNumber(cooldown_));
}

ThroneMangonelLv::ThroneMangonelLv(GameParts& game) : Dialog(game.kit, "res/ui/throne-mangonel-lv.json") {
    onClick("btn_plus", [this] { step(1); });
    onClick("btn_minus", [this] { step(-1); });
    onClick("btn_ok", [this] {
        // The callback may be empty, so it is tested first; it gets the level before the dialog
        // closes.
        if (onChosen_) onChosen_(choice_);
        close();
    });
}

void ThroneMangonelLv::onShow(const route::ThroneMangonelLv& route) {
    highest_ = highestCatapult(route.hallLevel);
    // Each opening starts again at level 1, the lowest that step allows, rather than at the last
    // choice.
    choice_ = 1;
    onChosen_ = route.onChosen;
    const std::string levels = route.hallLevel < 2 ? tr("1级投石机") : tr("{1}-{2}级投石机", 1, highest_);
    ui.rich("rich_tip")
        .setRuns({rte(tr("当前公会大厅开放建造"), 25, color::white), rte(levels, 25, color::gold),
                  rte(tr(",请选择等级："), 25, color::white)});
    ui.label("lbl_level").setText(toText(choice_));
}

void ThroneMangonelLv::step(int by) {
    // The new level is tried out before it is stored, so choice_ stays between 1 and highest_.
    // With highest_ at 3, a plus at 3 wants 4, shows the hint and leaves 3.
    const int wanted = choice_ + by;
    if (wanted > highest_)
        toast(tr("已达到可建造的最高等级"));
    else if (wanted < 1)
        toast(tr("已达到可建造的最低等级"));
    else
        choice_ = wanted;
    ui.label("lbl_level").setText(toText(choice_));
}

ThroneSetMangonel::ThroneSetMangonel(GameParts& game) : Dialog(game.kit, "res/ui/throne-set-mangonel.json") {
    ui.list("list_cars").setModel(kit.engine.layouts.load("res/ui/throne-mangonel-row.json"));
}

void ThroneSetMangonel::onShow(const route::ThroneSetMangonel& route) {
    cell_ = route.cell;
    onPlaced_ = route.onPlaced;
    ListView& rows = ui.list("list_cars");
    rows.clear();
    std::optional<Ui> row;
    // Starting as if a row were full makes the first catapult open one, so no empty row appears
    // when there are none.
    int inRow = carsPerRow;
    for (std::size_t index = 0; index < route.cars.cars.size(); ++index) {
        const Amount count = route.cars.cars.at(index);
        if (count == 0) continue;
        if (inRow == carsPerRow) {
            row = Ui(rows.addRow());
            // The second card stays hidden until a catapult fills it, which covers an odd number
            // of levels.
            row->node("card_2").setVisible(false);
            inRow = 0;
        }
        const std::string card = toText(++inRow);
        // The level comes from the position in the counts, not from the card. Counts of 2, 0, 5
        // and 1 give levels 1 and 3 in the first row and level 4 alone in the second.
        const int level = static_cast<int>(index) + 1;
        row->node("card_" + card).setVisible(true);
        row->label("lbl_level_" + card).setText(tr("Lv.{1}投石机", level));
        row->label("lbl_count_" + card).setText(tr("数量：{1}", count));
        onClick(row->node("btn_place_" + card), [this, level] { askPlace(level); });
    }
    rows.layoutNow();
    rows.scrollToTop();
}

void ThroneSetMangonel::askPlace(int level) {
    alertYesNo({.title = tr("确定安放"),
                .message = rte(tr("确定在此安放 {1}级投石机 吗？", level), 25, color::white),
                .onYes = [this, level] {
                    requestAlert<PlaceCatapult>({cell_.x, cell_.y, level},
                                                [this, level](const PlaceCatapult&) {
                                                    // Runs only on an accepted placement, with the
                                                    // caller told before the dialog closes.
                                                    if (onPlaced_) onPlaced_(level);
                                                    toast(tr("安放成功"));
                                                    close();
                                                });
                }});
}

} // namespace ember::territory
