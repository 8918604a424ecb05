/*
 * Combines several gems of one kind and level into the next one. A gem arrives through the route
 * or the item picker, and choose shows either its details or an empty prompt. combine sends the
 * chosen id, and its reply books the used and made gems and then shows the choice again with the
 * new count.
 */
#include "features/upgrades/gem_up.h"

#include "features/upgrades/commands.h"

#include "contracts/game_parts.h"
#include "features/upgrades/item_pickers.h"
#include "features/upgrades/upgrade_rules.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {

GemUp::GemUp(GameParts& game) : Dialog(game.kit, "res/ui/gem-up.json"), game_(game) {
    onClick("img_gem", [this] {
        // Lists only items that gemKind recognises, of whatever kind.
        showSubDialog(route::ItemSelect{{.filter = [](int itemid) { return gemKind(itemid) != 0; },
                                         .onChosen = [this](int gem) { choose(gem); }}});
    });
    onClick(
        "btn_upgrade", [this] { combine(); }, sound::none);
}

void GemUp::choose(int gem) {
    // Stored before describe runs, because describe reads `gem_` for the count, the picture and
    // the next level.
    gem_ = gem;
    ui.node("pnl_props").setVisible(gem != 0);
    // An id of 0 has to skip the table lookup, and falls through to the empty display.
    if (gem != 0) return describe(game_.tables.cfgGem.checked(gem));
    game_.slots.setEquipImg(ui.panel("img_gem"), nullptr);
    ui.label("lbl_name").setText("");
    ui.label("lbl_cost").setText(tr("请先选择要升级的宝石"));
    ui.label("lbl_cost").setColor(color::white);
}

void GemUp::describe(const Value& row) {
    const Amount needed = row["count"].whole(), held = game_.items.getItemCount(gem_);
    game_.slots.setItemImg(ui.panel("img_gem"), gem_, 0, {.showName = false});
    ui.label("lbl_name").setText(row["name"].text());
    ui.label("lbl_cost")
        .setText(row["name"].text() + "*" + toText(needed) + tr("(当前拥有:") + toText(held) + ")");
    ui.label("lbl_cost").setColor(held >= needed ? color::purple : color::red);

    // The next level is the next id: for 305 it is 306. If the table has no such row, the gem is
    // shown as the highest.
    const Value* next = game_.tables.cfgItem.find(gem_ + 1);
    ui.label("lbl_current").setText(tr("当前属性：{1}", game_.tables.cfgItem.checked(gem_)["desc"]));
    ui.label("lbl_next").setText(next ? tr("下一级属性：{1}", (*next)["desc"]) : tr("当前宝石为最高等级"));
}

void GemUp::combine() {
    if (gem_ == 0) {
        toast(tr("请选择要升级的宝石"));
        // The button is bound without a sound, so this path plays the click itself.
        return kit.sounds.playEffect(sound::button);
    }
    // The id is captured as `used`, so choosing another gem before the reply cannot change which
    // one is deducted.
    requestAlert<upgrades::GemUpgraded>({gem_}, [this, used = gem_](const upgrades::GemUpgraded& upgraded) {
        const int made = upgraded.made;
        game_.items.reduceItem(used, game_.tables.cfgGem.checked(used)["count"].whole());
        toast(tr("升级成功,{1} +1", game_.tables.getItemName(made)));
        game_.items.addItem(made, 1);
        // Refreshes the held count after the booking, for whichever gem is chosen by now.
        choose(gem_);
        kit.sounds.playEffect("coin");
    });
}

} // namespace ember
