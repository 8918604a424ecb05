/*
 * Covers the managing side of a guild: a card for one member, the settings form and the notice
 * editor. The card's actions all go through act, which sends the command, reads the guild anew and
 * then closes; closing the card fetches the members and opens their list again. The two editors
 * check the length of their texts, send them, close, and have the guild home redrawn from newly
 * read data. None of them writes the edited values into the guild model directly.
 */
#include "features/guild/home/manage_dialogs.h"

#include "contracts/game_parts.h"
#include "features/guild/home/commands.h"
#include "features/guild/home/rules.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/guild.h"
#include "model/guild_commands.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Color editingColor = color::green;
// These limits go to the edit boxes. The checks before sending use std::string::size(), which
// counts bytes: 40 Chinese characters are 120 bytes in UTF-8, so the two limits are separate and
// both apply.
constexpr std::size_t longestPower = 10, noticeCharacters = 40, manifestoCharacters = 50;

/// While a box has the keyboard its text is green and its hint shows.
void showEditing(EditBox& box, Node& hint, bool editing) {
    box.setTextColor(editing ? editingColor : color::white);
    hint.setVisible(editing);
}

} // namespace

namespace guild {

void reloadAndRefresh(GameParts& game, Lifetime& owner) {
    auto& service = game.services.get<GuildService>();
    // The home is refreshed from the callback, after the guild has been read; a call straight
    // after reloadInfo could still draw the old data.
    service.reloadInfo({owner, [&service] { service.refreshHome(); }});
}

} // namespace guild

// The member card

ClubMemberViewDetail::ClubMemberViewDetail(GameParts& game)
    : Dialog(game.kit, "res/ui/club-member-detail.json"), game_(game) {
    onClick("btn_kick", [this] { kick(); });
    onClick("btn_up", [this] { appoint(); });
    onClick("btn_down", [this] { demote(); });
    onClick("btn_change", [this] { transfer(); });
    onClick("btn_close2", [this] { close(); });
    // A click on the background closes the card too. Like the close button it runs the override
    // below, so the member list comes back either way.
    onClick(root(), [this] { close(); });
}

void ClubMemberViewDetail::onShow(const route::ClubMemberViewDetail& args) {
    member_ = args.member;
    const Post own = ownPost();
    // Exactly one of the three panels shows. A leader looking at a vice leader gets pnl_vice, a
    // managing post looking at a plain member gets pnl_member, and the rest get pnl_none, for
    // example a vice leader looking at another vice leader.
    const bool vicePanel = member_.post == Post::ViceLeader && own == Post::Leader;
    const bool memberPanel = member_.post == Post::Member && manages(own);
    ui.node("pnl_vice").setVisible(vicePanel);
    ui.node("pnl_member").setVisible(memberPanel);
    ui.node("pnl_none").setVisible(!vicePanel && !memberPanel);
    ui.label("lbl_lv").setText("Lv." + toText(member_.ulv));
    ui.label("lbl_name").setText(member_.uname);
    ui.label("lbl_post").setText(tr(std::string(postName(member_.post))));
    ui.label("lbl_power").setText(toText(member_.zhanli));
    ui.label("lbl_score").setText(toText(member_.score));
    ui.image("img_head").setPicture(getUserHeadImg(member_.ujob, member_.sex));
}

// Read from the model at each use and not kept from onShow, so a post that changed while the card
// was open counts. Without a membership the player ranks as a plain member, and the leader checks
// fail.
Post ClubMemberViewDetail::ownPost() const {
    return game_.guild.myclub ? game_.guild.myclub->post : Post::Member;
}

void ClubMemberViewDetail::kick() {
    // Checked again at the click, since the panels were chosen from the post held when the card
    // opened.
    if (!manages(ownPost())) return toast(tr("只有会长和副会长可以进行此操作"));
    alertYesNo({.title = tr("踢出会员"),
                .message = rte(tr("确定要将此人踢出公会吗?"), 25, color::white),
                .onYes = [this] { act<KickMember>(tr("踢出会员成功!")); }});
}

void ClubMemberViewDetail::appoint() {
    if (ownPost() != Post::Leader) return toast(tr("只有会长可以进行此操作"));
    // Appointing and demoting go out at once; kicking and handing over ask for confirmation first.
    act<AppointDeputy>(tr("任命副会长成功!"));
}

void ClubMemberViewDetail::demote() {
    if (ownPost() != Post::Leader) return toast(tr("只有会长可以进行此操作"));
    act<DemoteDeputy>(tr("解除副会长成功!"));
}

void ClubMemberViewDetail::transfer() {
    if (ownPost() != Post::Leader) return toast(tr("只有会长可以进行此操作"));
    alertYesNo({.title = tr("转让公会"),
                .message = rte(tr("确定要将公会转让给此人吗?"), 25, color::white),
                .onYes = [this] { act<HandOverLead>(tr("转让公会成功")); }});
}

// Works for an action command that is built from the member's uid and the guild's cid, in that
// order, with 0 as the cid when the model has no membership.
template <class Action>
void ClubMemberViewDetail::act(std::string done) {
    const Amount cid = game_.guild.myclub ? game_.guild.myclub->cid : 0;
    requestAlert<Action>({member_.uid, cid}, [this, done = std::move(done)](const Action&) {
        toast(done);
        // As on the player card: the player's own post is known before the guild is read again.
        if constexpr (std::is_same_v<Action, HandOverLead>)
            game_.user.postid = static_cast<int>(Post::ViceLeader);
        // Closing waits for the new guild data because the member list that close opens reads the
        // player's post from the model. After a handover, closing earlier could still treat the
        // player as leader.
        game_.services.get<GuildService>().reloadInfo({lifetime, [this] { close(); }});
    });
}

void ClubMemberViewDetail::close() {
    const Amount cid = game_.guild.myclub ? game_.guild.myclub->cid : 0;
    requestAlert<ClubMembers>({cid}, [this](const ClubMembers& list) {
        // The qualified call is needed: a plain close() would enter this override again and send
        // another request. The card goes away before the list opens.
        Dialog::close();
        showDialog(route::ClubMemberView{list.members, 1});
    });
}

// The settings

ClubManage::ClubManage(GameParts& game) : Dialog(game.kit, "res/ui/club-manage.json"), game_(game) {
    ui.edit("edit_power").setMaxLength(longestPower);
    ui.edit("edit_notice").setMaxLength(noticeCharacters);
    EditBox& manifesto = ui.edit("edit_xuanyan");
    manifesto.setMaxLength(manifestoCharacters);
    onClick(manifesto, [this] { showEditing(ui.edit("edit_xuanyan"), ui.node("lbl_hint"), true); });
    manifesto.onEditEnd([this] { showEditing(ui.edit("edit_xuanyan"), ui.node("lbl_hint"), false); });
    onClick("chk_allow", [this] { showJoinMode(); });
    onClick("btn_save", [this] { save(); });
}

void ClubManage::onShow(const route::ClubManage&) {
    // Works on a copy of the record. With no guild in the model, the form is filled from a default
    // record.
    const ClubRecord club = game_.guild.sysclub.value_or(ClubRecord{});
    ui.check("chk_allow").setSelected(club.allow == 1);
    // Must follow setSelected, because the label is worded from the state of the box.
    showJoinMode();
    EditBox& power = ui.edit("edit_power");
    power.setPlaceholder(tr("请输入战力数值"));
    // A power limit of 0 shows as an empty box with its placeholder, and save turns an empty box
    // back into 0, so the value survives an unchanged save.
    power.setText(club.zhanli == 0 ? "" : toText(club.zhanli));
    ui.edit("edit_xuanyan").setText(club.xuanyan);
    EditBox& notice = ui.edit("edit_notice");
    notice.setPlaceholder(tr("点击输入公告"));
    notice.setText(club.note);
    showEditing(ui.edit("edit_xuanyan"), ui.node("lbl_hint"), false);
}

void ClubManage::showJoinMode() {
    ui.label("lbl_allow")
        .setText(ui.check("chk_allow").isSelected() ? tr("加入公会需要先申请(已开启)")
                                                    : tr("加入公会需要先申请(已关闭)"));
}

void ClubManage::save() {
    // 1 means that joining needs a request, the same meaning that onShow and guild::rowControl
    // give to allow.
    const int mode = ui.check("chk_allow").isSelected() ? 1 : 0;
    const std::string power = ui.edit("edit_power").text();
    const std::string manifesto = ui.edit("edit_xuanyan").text();
    const std::string notice = ui.edit("edit_notice").text();
    // Both texts are checked before anything is sent, so one that is too long leaves the dialog
    // open with the input intact.
    if (manifesto.size() > guild::longestManifesto || notice.size() > guild::longestNotice)
        return toast(tr("您输入的字太长了"));
    // The limit goes as typed, or as the number 0 when the box is empty.
    const Value limit = power.empty() ? Value(0) : Value(power);
    requestAlert<guild::ClubAdmin>({mode, limit, manifesto, notice}, [this](const auto&) {
        toast(tr("修改成功"));
        close();
        guild::reloadAndRefresh(game_, lifetime);
    });
}

// The notice editor

ClubSetGongGao::ClubSetGongGao(GameParts& game)
    : Dialog(game.kit, "res/ui/club-setGongGao.json"), game_(game) {
    EditBox& text = ui.edit("edit_notice");
    onClick(text, [this] { showEditing(ui.edit("edit_notice"), ui.node("lbl_hint"), true); });
    text.onEditEnd([this] { showEditing(ui.edit("edit_notice"), ui.node("lbl_hint"), false); });
    onClick("btn_set", [this] { set(); });
}

void ClubSetGongGao::onShow(const route::ClubSetGongGao& args) {
    // The guild comes from the route, not from the model, and is kept because set runs after the
    // route arguments are out of reach.
    cid_ = args.cid;
    EditBox& text = ui.edit("edit_notice");
    text.setMaxLength(noticeCharacters);
    text.setText(args.text);
    showEditing(text, ui.node("lbl_hint"), false);
    ui.node("pnl_notice").setVisible(true);
}

void ClubSetGongGao::set() {
    const std::string text = ui.edit("edit_notice").text();
    if (text.size() > guild::longestNotice) return toast(tr("您输入的字太长了"));
    // 0 stands for no guild, so nothing is sent and the dialog stays as it is.
    if (cid_ == 0) return;
    requestAlert<guild::SetClubNote>({text, cid_}, [this](const auto&) {
        toast(tr("修改成功"));
        close();
        guild::reloadAndRefresh(game_, lifetime);
    });
}

} // namespace ember
