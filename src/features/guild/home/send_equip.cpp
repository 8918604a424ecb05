/*
 * Lists the bag pieces that suit one guild member and sends the chosen one as a gift. A ticked box
 * passes through the gift rules, which settle the ticks, the groups and the list, and the whole
 * dialog is then redrawn from them. The send button of a row asks for confirmation first. Once the
 * server accepts, the piece leaves the bag, the day's count is updated and the dialog is redrawn.
 */
#include "features/guild/home/send_equip.h"

#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/guild/home/commands.h"
#include "kit/runs.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/guild.h"
#include "model/item_store.h"

namespace ember {
namespace {

// Boxes count from 0 but job ids from 1: boxes 0 to 7 read the type table, and box 9 asks for job
// 9 - 8 + 1 = 2.
std::string boxName(const ConfigData& tables, std::size_t box) {
    if (box < guild::giftTypes) return std::string(cfgEquipEtype[box]);
    return tables.getJobName(static_cast<int>(box - guild::giftTypes) + 1);
}

std::string boxWidget(std::size_t box) {
    return "chk_" + toText(box + 1);
}

} // namespace

ClubMemberSendEquip::ClubMemberSendEquip(GameParts& game)
    : Dialog(game.kit, "res/ui/club-member-sendequip.json"), game_(game) {
    ui.list("list_equips").setModel(kit.engine.layouts.load("res/ui/bag-select-item.json"));
    for (std::size_t box = 0; box < guild::giftBoxes; ++box)
        onClick(boxWidget(box), [this, box] { tick(box); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{.page = "helpClubMemberSendEquip"}); });
}

void ClubMemberSendEquip::onShow(const route::ClubMemberSendEquip& args) {
    // Each showing starts without ticks, so the choice made for one member does not carry over to
    // the next.
    ticks_ = {};
    info_ = args.member;
    times_ = game_.guild.myclub ? game_.guild.myclub->sendequip : 0;
    rebuild();
}

void ClubMemberSendEquip::tick(std::size_t box) {
    guild::tickGiftBox(ticks_, box, ui.check(boxWidget(box)).isSelected());
    rebuild();
}

void ClubMemberSendEquip::rebuild() {
    // The groups come first, since a tick in one row changes the counts of the other row as well
    // as the list.
    groups_ = guild::giftGroups(game_.tables, game_.items.userEquips(), info_.ulv, ticks_);
    for (std::size_t box = 0; box < guild::giftBoxes; ++box) {
        // The rules may have unticked other boxes of the row, so every check box is set back from
        // ticks_.
        ui.check(boxWidget(box)).setSelected(ticks_.at(box));
        ui.label("lbl_" + toText(box + 1))
            .setText(tr("{1}({2})", tr(boxName(game_.tables, box)), groups_.at(box).size()));
    }
    listed_ = guild::giftList(groups_, ticks_);
    ListView& list = ui.list("list_equips");
    list.setRows(listed_.size(), [this](Node& row, std::size_t index) { fillRow(row, listed_.at(index)); });
    const bool anyTicked = std::ranges::any_of(ticks_, [](bool ticked) { return ticked; });
    ui.node("lbl_empty").setVisible(listed_.empty());
    ui.label("lbl_empty").setText(anyTicked ? tr("没有适合该成员的装备") : tr("请勾选装备类型或职业"));
    // A scroll still pending from an earlier rebuild is dropped, so that several rebuilds in a row
    // scroll just once.
    toTop_.cancel();
    toTop_ = after(0, [this] { ui.list("list_equips").scrollToTop(); });
}

void ClubMemberSendEquip::fillRow(const Ui& row, const Equip& piece) {
    game_.slots.setEquipImg(row.panel("item_img"), piece, {.showLevel = false});
    row.image("img_type").setPicture(typeTitlePicture(piece->etype));
    game_.tooltips.showMainEquipDetails(row.rich("pnl_main_props"), piece);
    game_.tooltips.showAssEquipDetails(row.rich("pnl_equip_props"), piece);
    row.node("btn_dis").setVisible(false);
    row.node("chk_box").setVisible(false);
    Button& send = row.button("btn_sell");
    send.setTitle(tr("赠送"));
    send.setVisible(true);
    // The handler keeps its own Equip, because the next rebuild replaces listed_.
    onClick(send, [this, piece] { askToSend(piece); });
}

void ClubMemberSendEquip::askToSend(const Equip& piece) {
    // With three gifts sent today the message shows 10 - 3 = 7 left.
    const Runs message{rte(tr("确定把这件装备送给{1}吗？\n", info_.uname), 25, color::white),
                       rte(tr("(今日剩余赠送装备次数:"), 25, color::white),
                       rte(toText(guild::giftsADay - times_), 25, color::green), rte(")", 25, color::white)};
    alertYesNo({.title = tr("确认"),
                .message = message,
                .onYes = [this, eid = piece->eid] { send(eid); },
                .drawSlot = [this, piece](Panel& slot) { game_.slots.setEquipImg(slot, piece); }});
}

void ClubMemberSendEquip::send(EquipId eid) {
    // Past ten a day it is still sent: the server refuses it.
    requestAlert<guild::SendEquip>({info_.uid, eid}, [this, eid](const guild::SendEquip& sent) {
        toast(tr("赠送成功"));
        // The piece must be gone from the bag before the rebuild, which reads the bag again.
        game_.items.removeEquipFromBag(eid);
        game_.items.setNeedRefresh();
        times_ = sent.sentToday;
        if (game_.guild.myclub) game_.guild.myclub->sendequip = sent.sentToday;
        // Rows are rebuilt on the next frame: this reply may come while a row's own handler runs.
        after(0, [this] { rebuild(); });
    });
}

} // namespace ember
