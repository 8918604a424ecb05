/*
 * Lists the guild's members in three foldable groups and offers the ways out of the guild. onShow
 * sorts the members into groups, refresh decides what the exit button does and schedules rebuild,
 * and rebuild draws the heads and the rows of the unfolded groups from nothing. A click on a head
 * flips its flag and goes through refresh again. Leaving and dissolving both ask first, clear the
 * user's guild id on the reply and finish in gone.
 */
#include "features/guild/home/member_view.h"

#include "contracts/challenges.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/tutorials.h"
#include "features/guild/home/commands.h"
#include "features/guild/home/rules.h"
#include "kit/runs.h"
#include "model/guild.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double unfoldedGroupTurn = 90;
// The order must match the group indexes of guild::groupMembers: 0 for the leader, 1 for vice
// leaders, 2 for the others.
constexpr std::string_view groupNames[] = {"会长", "副会长", "会员"};

} // namespace

ClubMemberView::ClubMemberView(GameParts& game)
    : Dialog(game.kit, "res/ui/club-member-view.json"), game_(game) {
    onClick("btn_exit", [this] { leaveOrDissolve(); });
    onClick("btn_apply", [this] { openRequests(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{.page = "helpClubMemberView"}); });
}

void ClubMemberView::onShow(const route::ClubMemberView& args) {
    groups_ = guild::groupMembers(args.members);
    // Each opening starts with only the leader's group unfolded, whatever was folded before.
    unfolded_ = {true, false, false};
    refresh();
}

void ClubMemberView::refresh() {
    const Post own = game_.guild.myclub ? game_.guild.myclub->post : Post::Member;
    const int count = game_.guild.sysclub ? game_.guild.sysclub->count : 0;
    // Kept in a member so that the button does what its title says. A leader with a count of 1
    // gets dissolving; with a count of 2 the button means leaving, which leave then refuses to a
    // leader.
    dissolve_ = guild::dissolves(count, own);
    ui.button("btn_exit").setTitle(dissolve_ ? tr("解散公会") : tr("退出公会"));
    // Cancelling first means that several refreshes in a row end in one rebuild.
    rebuild_.cancel();
    // The rebuild is put off because refresh also runs from a click on a head, and rebuild removes
    // that very head. The delay lets the click handler finish first.
    rebuild_ = after(0, [this] { rebuild(); });
}

void ClubMemberView::rebuild() {
    ui.scroll("scv_members").content().removeAllChildren();
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        addHead(group);
        if (!unfolded_.at(group)) continue;
        for (const ClubMemberEntry& member : groups_.at(group)) addMember(member);
    }
    // The content is new each time, so folding or unfolding a group also returns the list to its
    // top.
    ui.scroll("scv_members").scrollToTop();
}

void ClubMemberView::addHead(std::size_t group) {
    const Ui head = ui.scroll("scv_members")
                        .content()
                        .attach(kit.engine.layouts.load("res/ui/club-member-view-item.json"));
    // The leader's group counts one, whatever the list holds.
    const std::size_t count = group == 0 ? 1 : groups_.at(group).size();
    head.label("lbl_group").setText(tr(std::string(groupNames[group])));
    head.label("lbl_number").setText(toText(count));
    head.node("img_arrow").setRotation(unfolded_.at(group) ? unfoldedGroupTurn : 0);
    // The handler keeps the group's index and not the head, which the next rebuild replaces.
    onClick(head.node("btn_group"), [this, group] {
        unfolded_.at(group) = !unfolded_.at(group);
        refresh();
    });
}

void ClubMemberView::addMember(const ClubMemberEntry& member) {
    const Ui row = ui.scroll("scv_members")
                       .content()
                       .attach(kit.engine.layouts.load("res/ui/club-member-view-item2.json"));
    row.image("img_head").setPicture(getUserHeadImg(member.ujob, member.sex));
    row.label("lbl_lv").setText("Lv" + toText(member.ulv));
    row.label("lbl_name").setText(member.uname);
    row.label("lbl_power").setText(toText(member.zhanli));
    row.label("lbl_online").setText(guild::awayText(tr, member.tsleave));
    row.label("lbl_online").setColor(guild::awayColor(member.tsleave));
    row.label("lbl_home").setText(guild::homeCell(tr, member));
    const bool gift = guild::offersGift(game_.user.uid, game_.user.ulv, member);
    row.node("btn_gift").setVisible(gift);
    // The member is copied into both handlers, since the reference points into groups_, which
    // close empties and the next onShow replaces.
    onClick(row.node("btn_gift"), [this, member] { showDialog(route::ClubMemberSendEquip{member}); });
    onClick(row.node("img_head"), [this, member] {
        game_.services.get<ChallengeService>().showPlayerCard(member.uid, "club", member);
    });
}

void ClubMemberView::close() {
    game_.services.get<GuildService>().refreshHome();
    // A rebuild still waiting would put heads back into the list that is being emptied here.
    rebuild_.cancel();
    ui.scroll("scv_members").content().removeAllChildren();
    groups_ = {};
    Dialog::close();
}

void ClubMemberView::leaveOrDissolve() {
    if (dissolve_) return dissolve();
    leave();
}

void ClubMemberView::leave() {
    const Post own = game_.guild.myclub ? game_.guild.myclub->post : Post::Member;
    // A leader with other members must hand the guild over first; a leader who is alone is sent to
    // dissolve instead.
    if (own == Post::Leader) return toast(tr("请将会长卸任给副会长才能退出"));
    alertYesNo(
        {.title = tr("退出公会"),
         .message = rte(tr("退出公会后清除你已护送商队的奖励且今天不能再继续护送商队。您确定退出公会吗？"),
                        25, color::white),
         .onYes = [this] {
             const Amount cid = game_.guild.sysclub ? game_.guild.sysclub->cid : 0;
             // The command carries the player's power along with the guild id. The local id is
             // cleared only when the reply arrives, so a declined question changes nothing.
             requestAlert<guild::ExitClub>({game_.user.zhanli, cid}, [this](const auto&) {
                 game_.user.clubid = 0;
                 gone(tr("你已成功退出公会"));
             });
         }});
}

void ClubMemberView::dissolve() {
    alertYesNo(
        {.title = tr("解散公会"),
         .message = rte(tr("解散公会后清除你已护送商队的奖励且今天不能再继续护送商队。您确定解散公会吗？"),
                        25, color::white),
         .onYes = [this] {
             requestAlert<guild::DelClub>({}, [this](const auto&) {
                 game_.user.clubid = 0;
                 game_.user.postid = 0;
                 gone(tr("你已成功解散公会"));
             });
         }});
}

void ClubMemberView::gone(const std::string& message) {
    toast(message);
    // Runs the override above, which empties the list and refreshes the guild home, before the
    // main screen is shown.
    close();
    switchTo(route::MainUI{});
    // A guild id of 0 stands for no guild, as it does in user.clubid.
    game_.services.get<ChatService>().updateClub(0);
}

void ClubMemberView::openRequests() {
    // The list is asked for before the post is checked, as the server expects.
    requestAlert<guild::ApplyList>({}, [this](const guild::ApplyList& list) {
        // The post is read when the reply arrives. Without a managing post the fetched list is
        // dropped and this dialog stays open.
        const Post own = game_.guild.myclub ? game_.guild.myclub->post : Post::Member;
        if (!manages(own)) return toast(tr("只有会长或者副会长可以开启"));
        close();
        showDialog(route::ClubApply{list.requests});
    });
}

} // namespace ember
