/*
 * Feeds chosen pieces to an artifact. The materials come with the route or from the bag service's
 * automatic pick, and stay in `materials_` until a meal succeeds. confirm asks first when a
 * precious piece is among them, devour sends the request, and the reply drives all the booking:
 * returns in, materials out, coins off, then the grown artifact stored and redrawn.
 */
#include "features/upgrades/equip_tunshi.h"

#include "features/upgrades/commands.h"

#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "features/upgrades/upgrade_rules.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {

namespace {

// The click bindings and drawMaterials both run over this count, so the layout needs nodes
// img_material_1 to img_material_6.
constexpr std::size_t materialSlots = 6;

std::string slotName(std::size_t index) {
    return "img_material_" + toText(index + 1);
}

/// What to ask before these pieces are destroyed; null when none is precious.
const char* warningFor(const std::vector<Equip>& materials) {
    // `advp` packs two attribute ids, the second in thousands, so 2001 counts as double and 1 does
    // not. Entries must not be null, as both checks look inside them.
    const bool hasDouble =
        std::ranges::any_of(materials, [](const Equip& piece) { return piece->advp > 1000; });
    const bool hasSuit = std::ranges::any_of(materials, &EquipRecord::isSuit);
    // The combined case has to come first, or a mix of both kinds would be announced as only one
    // of them.
    if (hasDouble && hasSuit) return "您吞噬的装备里有双属性神器及套装,是否继续?";
    if (hasDouble) return "您吞噬的装备里有双属性神器,是否继续?";
    return hasSuit ? "您吞噬的装备里有套装,是否继续?" : nullptr;
}

} // namespace

/// The reply to "upAdvp".
EquipTunshi::EquipTunshi(GameParts& game) : PieceDialog(game, "res/ui/equip-tunshi.json", "helpTunshi") {
    for (std::size_t index = 0; index < materialSlots; ++index) {
        onClick(slotName(index), [this] {
            close();
            game_.services.get<BagService>().doOpenTunshi(piece_);
        });
    }
    onClick("btn_auto", [this] {
        // Replaces the whole selection rather than adding to it. The redraw brings the slots and
        // the price into line.
        materials_ = game_.services.get<BagService>().pickForDevouring(piece_);
        redraw();
    });
    onClick(
        "btn_devour", [this] { confirm(); }, sound::none);
}

void EquipTunshi::onShow(const route::EquipTunshi& args) {
    // Set before showPiece, which redraws at once and reads the materials.
    materials_ = args.materials;
    showPiece(args.piece);
}

void EquipTunshi::redraw() {
    const ArtifactProgress progress = artifactProgress(*piece_);
    game_.slots.setEquipImg(ui.panel("img_equip"), piece_);
    ui.label("lbl_level").setText("Lv." + toText(piece_->advlv));
    ui.label("lbl_exp").setText(toText(progress.gained) + "/" + toText(progress.span));
    ui.progress("bar_exp").setPercent(progress.percent());
    ui.label("lbl_props").setText(artifactLines(game_.tables, *piece_));
    drawMaterials();
}

void EquipTunshi::drawMaterials() {
    for (std::size_t index = 0; index < materialSlots; ++index) {
        // With two materials, indexes 0 and 1 are filled and the other four slots are given a null
        // piece.
        const bool isFilled = materials_ && index < materials_->size();
        game_.slots.setEquipImg(ui.panel(slotName(index)), isFilled ? (*materials_)[index] : nullptr);
    }
    Label& coins = ui.label("lbl_coins");
    coins.setVisible(materials_.has_value());
    // Without a selection there is nothing to price, and the label has just been hidden.
    if (!materials_) return;
    const Amount cost = devouringCost(game_.tables, *piece_, *materials_);
    coins.setText(tr("需要金币：{1} (当前拥有 {2})", cost, game_.user.ucoin));
    coins.setColor(game_.user.ucoin > cost ? color::green : color::red);
}

void EquipTunshi::confirm() {
    if (!materials_) return toast(tr("请选择要吞噬的神器"));
    // The piece's id and a copy of the materials are fixed here, so a later change of the dialog's
    // piece or selection cannot alter what the player agreed to.
    const Callback goOn = [this, eid = piece_->eid, materials = *materials_] { devour(eid, materials); };
    const char* warning = warningFor(*materials_);
    // With nothing precious among the materials, the request goes out without a question.
    if (!warning) return goOn();
    alertYesNo({.title = tr("提示"), .message = tr(warning), .onYes = goOn});
}

void EquipTunshi::devour(EquipId eid, const std::vector<Equip>& materials) {
    requestAlert<upgrades::Devoured>(
        {eid, equipToString(materials)},
        [this, materials](const upgrades::Devoured& meal) {
            bookReturns(meal);
            for (const Equip& material : materials) game_.items.removeEquipFromBag(material->eid);
            kit.sounds.playEffect(sound::upgraded);
            // The coins come from the reply, not from the estimate that drawMaterials shows.
            game_.ledger.addUserCoin(-meal.coinsSpent);
            // Cleared before store, whose redraw would otherwise show and price pieces that are
            // gone. A refusal leaves the selection as it was.
            materials_.reset();
            store(meal.artifact);
        },
        refusal("吞噬失败： "));
}

void EquipTunshi::bookReturns(const upgrades::Devoured& meal) {
    if (meal.stones > 0) toast(tr("吞噬成功！获得强化石*") + toText(meal.stones));
    game_.ledger.addUserJinghua(meal.stones);
    if (meal.oil > 0) {
        toast(tr("获得祝福油*{1}", meal.oil));
        game_.items.addItem(item::blessingOil, meal.oil);
    }
    const std::tuple<int, Amount, Color> fragments[] = {{item::redFragment, meal.red, {255, 0, 0}},
                                                        {item::yellowFragment, meal.yellow, {255, 255, 0}},
                                                        {item::blueFragment, meal.blue, {0, 0, 255}}};
    for (const auto& [itemid, count, tint] : fragments) {
        // A colour that was not returned gets neither a toast nor an entry in the bag.
        if (count == 0) continue;
        toast(tr("获得 {1} {2}！", count, game_.tables.getItemName(itemid)), tint);
        game_.items.addItem(itemid, count);
    }
}

} // namespace ember
