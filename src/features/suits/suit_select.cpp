/*
 * Lists the suit pieces the hero can forge or will soon reach, with the fragments each one takes.
 * The list is built once, in the constructor, and each row opens either a brief view of the piece
 * or the forging dialog for it.
 */
#include "features/suits/suit_select.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/suits/suit_forge.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

EquipSuitSelect::EquipSuitSelect(GameParts& game)
    : Dialog(game.kit, "res/ui/equip-suit-select.json"), game_(game) {
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpSuit"}); });

    const Value::List kinds = forgeableSuits(game.tables, game.user.ujob, game.user.ulv);
    ListView& list = ui.list("suit_list");
    list.setModel(kit.engine.layouts.load("res/ui/equip-suit-select-item.json"));
    // The row builder keeps its own copy of the kinds, as the local list ends with the
    // constructor.
    list.setRows(kinds.size(),
                 [this, kinds](Node& row, std::size_t index) { setItemInfo(row, kinds[index]); });
}

void EquipSuitSelect::setItemInfo(const Ui& row, const Value& kind) {
    game_.slots.setEquipImg(row.panel("img_equip"), previewOf(kind), {.showLevel = false});
    row.image("img_type").setPicture(typeTitlePicture(kind["etype"].integer()));
    row.label("lbl_name").setText("Lv." + kind["lv"].text() + " " + kind["ename"].text());
    row.label("lbl_main").setText(mainAttributeText(game_.tables, kind));
    // The recipe names the label for each colour, so the row layout must have all three. Only the
    // need is shown here; the forge also shows what is held.
    for (const FragmentNeed& need : suitRecipe(game_.tables, kind["eid"].integer()))
        row.label(need.label).setText(toText(need.count));

    onClick(row.node("img_equip"),
            [this, kind] { showSubDialog(route::EquipBriefDetail{EquipKind::from(kind)}); });
    // Passes on just the fields that the forge needs, not the whole table row.
    onClick(row.node("btn_forge"), [this, kind] { showDialog(route::EquipSuitForge{SuitKind::from(kind)}); });
}

} // namespace ember
