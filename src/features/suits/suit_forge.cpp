/*
 * Turns an orange piece chosen from the bag, plus three colours of fragments, into the suit piece
 * given by the route. onShow sets the recipe and clears the material, chooseMaterial gets a piece
 * through the bag service, and forge checks both before it sends the request. The reply is applied
 * to the item store by replace, then the dialog is redrawn. The reply works on captured values,
 * since the player may have changed the recipe or the material meanwhile.
 */
#include "features/suits/suit_forge.h"

#include "features/suits/commands.h"

#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "kit/slots.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {

EquipSuitForge::EquipSuitForge(GameParts& game)
    : Dialog(game.kit, "res/ui/equip-suit-forge.json"), game_(game) {
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpSuit"}); });
    onClick("img_material", [this] { chooseMaterial(); });
    onClick("btn_suit_forge", [this] { forge(); });
}

void EquipSuitForge::onShow(const route::EquipSuitForge& args) {
    recipe_ = suitRecipe(game_.tables, args.kind.eid);
    kind_ = args.kind;
    ui.label("lbl_title").setText(tr("{1}打造", kind_.ename));
    game_.slots.setEquipImg(ui.panel("img_result"), previewOf(kind_), {.showLevel = false});
    for (const char* label : {"lbl_material_level", "lbl_result_level"})
        ui.label(label).setText("Lv." + toText(kind_.lv));
    // Drops the piece chosen at an earlier opening, which may not suit this kind.
    setMaterial(nullptr);
    drawFragments();
}

void EquipSuitForge::chooseMaterial() {
    const std::function<void(Equip)> onChosen = std::bind_front(&EquipSuitForge::setMaterial, this);
    // The bag service gets the kind and level to choose for, and returns the choice through
    // setMaterial.
    game_.services.get<BagService>().doOpenMakeSuitOrange(kind_.eid, kind_.lv, {lifetime, onChosen});
}

void EquipSuitForge::setMaterial(Equip piece) {
    material_ = std::move(piece);
    game_.slots.setEquipImg(ui.panel("img_material"), material_, {.showLevel = false});
}

// Holding exactly the count is enough: 20 needed and 20 held is no lack.
bool EquipSuitForge::lacks(const FragmentNeed& need) const {
    return need.count > game_.items.getItemCount(need.itemid);
}

void EquipSuitForge::drawFragments() {
    for (const FragmentNeed& need : recipe_) {
        Label& label = ui.label(need.label);
        label.setText(toText(need.count) + "/" + toText(game_.items.getItemCount(need.itemid)));
        label.setColor(lacks(need) ? color::red : color::white);
    }
}

void EquipSuitForge::forge() {
    if (!material_) return toast(tr("请放入相应橙装素材"));
    if (std::ranges::any_of(recipe_, std::bind_front(&EquipSuitForge::lacks, this)))
        return toast(tr("合成用碎片数量不足"));

    requestAlert<SuitForged>({kind_.eid, material_->eid},
                             [this, recipe = recipe_, material = material_->eid](const SuitForged& reply) {
                                 const Equip& forged = reply.equip;
                                 toast(gainedText(game_.tables, *forged), color::red);
                                 // Uses the recipe that was sent, not recipe_, so the right
                                 // fragments are taken off even if another kind is now shown.
                                 for (const FragmentNeed& need : recipe)
                                     game_.items.reduceItem(need.itemid, need.count);
                                 replace(material, forged);
                                 showDialog(route::EquipDetail{forged});
                                 // A different piece chosen since the request stays in place.
                                 if (material_ && material_->eid == material) setMaterial(nullptr);
                                 drawFragments();
                             });
}

void EquipSuitForge::replace(EquipId material, const Equip& forged) {
    ItemStore& items = game_.items;
    // Wearer and slot are looked up before the piece is removed, as they can't be found from it
    // afterwards. If the store no longer has the piece, the hero is assumed.
    const Equip spent = items.find(material);
    const Wearer wearer = spent ? wearerOf(*spent) : hero;
    const auto slot = items.whichSlot(wearer, material);
    if (slot) items.setWorn(wearer, *slot, 0);
    items.removeEquipFromBag(material);

    // A forged piece that arrives already worn is recorded as owned and put on, and must not go
    // into the bag as well.
    if (forged->isEquiped()) {
        items.addOwnedPiece(forged);
        // As after any change of a worn piece, this sends the wear again, which brings the new totals.
        items.updateEquip(forged);
        return;
    }
    items.addEquipToBag(forged);
    // Reached with a slot only when the material was worn but the forged piece is not, so the
    // hero's slot was emptied above.
    if (slot && wearer == hero) game_.services.get<EquipmentService>().getEquip({});
}

} // namespace ember
