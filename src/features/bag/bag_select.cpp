/*
 * One dialog serves five uses, told apart by the mode in its route. Opening it copies the route's
 * arguments, queries the store with their test and sorts the result; rows then get either a button
 * of their own or a tick box, as tickLimit decides. A row's button goes through use to the
 * opener's handler, while ticks gather in selected_ until confirm passes the pieces to the next
 * screen or dialog. Both ways close the picker before handing over.
 */
#include "features/bag/bag_select.h"

#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/partners.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* rowLayout = "res/ui/bag-select-item.json";
constexpr const char* rowSound = "changequip";
constexpr const char* bestMark = "res/ui/images2/img_126.png";
constexpr const char* heroMark = "res/ui/images2/img_73.png";
constexpr const char* partnerMark = "res/ui/images2/img_74.png";

} // namespace

BagSelect::BagSelect(GameParts& game)
    : Dialog(game.kit, "res/ui/bag-select.json"), game_(game), list_(ui.list("equip_list")) {
    list_.setModel(kit.engine.layouts.load(rowLayout));
    // The header is built from the same layout as the rows, so drawPiece can fill either.
    const Ui header = ui.scroll("scv_head").content().attach(kit.engine.layouts.load(rowLayout));
    ui.panel("bag_item_select").setPicture("");

    ui.node("pnl_back").setTouchable(true);
    onClick(root(), [this] { close(); });
    onClick("btn_close_1", [this] { close(); });
    onClick("btn_ok", [this] { confirm(); });
    onClick(
        header.node("btn_dis"), [this] { takeOff(); }, rowSound);
}

void BagSelect::onShow(const route::BagSelect& args) {
    args_ = args;
    // Ticks from an earlier opening must not count towards this one's limit or be confirmed with
    // it.
    selected_.clear();
    // The other modes leave job_ alone, since sorting for an inheritance still needs the last one.
    if (args.mode == Mode::Wear) job_ = args.job;
    equipsList_ = game_.items.piecesWhere(args.lists);
    if (args.mode == Mode::Wear || args.mode == Mode::Inherit) {
        sortForWearing(game_.tables, equipsList_, job_);
    } else {
        sortAsMaterials(equipsList_);
    }

    // Old rows must go first: fillRow shows hints and buttons but does not hide them, so a reused
    // row could keep those of another piece or mode.
    list_.clear();
    showHeader();
    ui.node("btn_ok").setVisible(tickLimit() > 0);
    ui.node("btn_close").setVisible(tickLimit() == 0);
    ui.node("lbl_message").setVisible(equipsList_.empty());
    list_.setRows(equipsList_.size(), [this](Node& row, std::size_t index) { fillRow(row, index); });
    // Ends a hold left by a guide, and makes an empty list untouchable.
    holdList(false);
}

Node* BagSelect::firstRow() {
    return list_.rowCount() > 0 ? &list_.row(0) : nullptr;
}

void BagSelect::holdList(bool held) {
    if (held) list_.scrollToTop();
    list_.setTouchable(!held && !equipsList_.empty());
}

void BagSelect::showHeader() {
    // Without a present piece the header is hidden and left undrawn, as drawPiece reads the piece.
    const Ui header = ui.in("pnl_head");
    header.root().setVisible(args_.current != nullptr);
    if (!args_.current) return;
    drawPiece(header, args_.current);
    header.node("btn_dis").setVisible(args_.mode == Mode::Wear);

    // The header shows the whole piece; only one too long to leave the list a row's head scrolls.
    constexpr double leastList = 150, leastHeader = 336;
    ui.root().layoutNow();
    // Body and header are added up because the header's height was changed by earlier openings;
    // their sum is what there is to divide. With 600 in all the header may take 450: a card of 400
    // gets its 400, one of 500 is cut to 450 and scrolls. With 400 in all the header may still
    // take 336, at the list's expense.
    const double room = ui.node("pnl_body").size().height + header.scroll("scv_head").size().height;
    Node& card = header.node("bag_item_select");
    // The card's height depends on the texts just drawn, so it is laid out before being measured.
    card.layoutNow();
    header.scroll("scv_head")
        .setHeight(std::min(card.size().height, std::max(leastHeader, room - leastList)));
    header.scroll("scv_head").scrollToTop();
}

void BagSelect::drawPiece(const Ui& row, const Equip& piece) const {
    game_.slots.setEquipImg(row.panel("item_img"), piece, {.showLevel = false});
    row.image("img_type").setPicture(typeTitlePicture(piece->etype));
    game_.tooltips.showMainEquipDetails(row.rich("pnl_main_props"), piece);
    game_.tooltips.showAssEquipDetails(row.rich("pnl_equip_props"), piece);
}

// In a mode with tick boxes, a row whose piece cannot be ticked gets no click handler; for
// smelting and devouring its hint says that it is locked.
void BagSelect::fillRow(Node& row, std::size_t index) {
    const Equip& piece = equipsList_[index];
    const Ui widgets(row);
    drawPiece(widgets, piece);
    widgets.image("img_thebest").setPicture(markOf(index));
    widgets.node("img_thebest").setVisible(!markOf(index).empty());

    if (const std::string hint = hintOf(*piece); !hint.empty()) {
        Label& label = widgets.label("lbl_hint");
        label.setText(hint);
        label.setVisible(true);
        label.run(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
    }
    if (tickLimit() == 0) {
        Button& button = widgets.button("btn_sell");
        button.setVisible(true);
        if (args_.mode == Mode::SuitMaterial) button.setTitle(tr("使 用"));
        // Captures its own Equip instead of a reference into equipsList_, which the next opening
        // replaces.
        onClick(
            button, [this, piece] { use(piece); }, rowSound);
    } else if (canTick(*piece)) {
        showTick(row, *piece);
        onClick(
            row, [this, eid = piece->eid] { toggle(eid); }, rowSound);
    }
}

std::string BagSelect::markOf(std::size_t index) const {
    const Equip& piece = equipsList_[index];
    // Only the first row can bear this mark, and only if it passes the comparison with the piece
    // now in the slot.
    if (args_.mode == Mode::Wear && index == 0 && equipCompare(game_.tables, piece, args_.current))
        return bestMark;
    if (args_.mode == Mode::Inherit && piece->isEquiped())
        return piece->isEquipedByPartner() ? partnerMark : heroMark;
    return "";
}

std::string BagSelect::hintOf(const EquipRecord& piece) const {
    if (args_.mode != Mode::Smelt && args_.mode != Mode::Devour) return "";
    if (piece.islock) return tr("装备已锁定");
    // Devouring yields no smelting points, so there only locked pieces get a hint.
    const int points = args_.mode == Mode::Smelt ? getRonglianValue(piece.star) : 0;
    return points > 0 ? tr("可提供{1}熔炼值", points) : "";
}

// Zero means that each row has its own button, and it also decides between btn_ok and btn_close.
std::size_t BagSelect::tickLimit() const {
    if (args_.mode == Mode::Inherit) return 1;
    return args_.mode == Mode::Smelt || args_.mode == Mode::Devour ? mostMaterials : 0;
}

bool BagSelect::canTick(const EquipRecord& piece) const {
    // An inheritance accepts locked pieces; smelting and devouring do not.
    return args_.mode == Mode::Inherit || !piece.islock;
}

void BagSelect::toggle(EquipId eid) {
    // Erasing a ticked piece returns 1 and ends the test, so a tick can be removed even at the
    // limit. With six ticked, a tap on a seventh changes nothing.
    if (selected_.erase(eid) == 0 && selected_.size() < tickLimit()) selected_.insert(eid);
    const auto& rows = list_.content().children();
    // One tap can affect every row, as the unticked boxes vanish when the limit is reached and
    // return below it. Rows and equipsList_ share their indices, so neither may be reordered
    // alone.
    for (std::size_t index = 0; index < rows.size(); ++index) showTick(*rows[index], *equipsList_[index]);
}

void BagSelect::showTick(Node& row, const EquipRecord& piece) const {
    const bool isTicked = selected_.contains(piece.eid);
    CheckBox& box = Ui(row).check("chk_box");
    box.setSelected(isTicked);
    box.setVisible(canTick(piece) && (isTicked || selected_.size() < tickLimit()));
}

void BagSelect::use(const Equip& piece) {
    // The refusal comes before closing, so the player can pick another piece.
    if (args_.mode == Mode::Wear && isTooHighToWear(*piece, game_.user.ulv))
        return toast(tr("无法穿比自己等级高10级的装备"));
    close();
    // A copy, as the handler may open the picker anew.
    const auto onUse = args_.onUse;
    onUse(piece);
}

void BagSelect::takeOff() {
    close();
    // Keeps the piece beyond the calls below, as args_ is overwritten if the picker opens again.
    // It is not null here, since the button sits in the header, which shows only with a present
    // piece.
    const Equip piece = args_.current;
    if (piece->isEquipedByPartner()) {
        // A null piece empties the slot. The piece set free is then weighed for the other side: a
        // partner's for the hero, the hero's for the partners.
        game_.services.get<PartnerService>().doEquip(nullptr, args_.slot, false);
        if (const auto slot = betterSlotOfHero(game_.party, piece))
            game_.services.get<EquipmentService>().showNewEquipTips(*slot);
    } else {
        game_.services.get<EquipmentService>().dressEquip(nullptr, args_.slot, false);
        game_.services.get<BagService>().equipCompareByPartner(piece);
    }
}

void BagSelect::confirm() {
    close();
    const auto chosen =
        game_.items.piecesWhere([this](const EquipRecord& piece) { return selected_.contains(piece.eid); });
    if (args_.mode == Mode::Smelt) {
        switchTo(route::EquipRonglian{chosen});
    } else if (args_.mode == Mode::Inherit) {
        // At most one piece can be ticked here, so the first is the choice; null stands for none.
        showDialog(route::EquipChuancheng{args_.current, chosen.empty() ? nullptr : chosen.front()});
    } else {
        showDialog(route::EquipTunshi{args_.current, chosen});
    }
}

} // namespace ember
