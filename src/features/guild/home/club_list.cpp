/*
 * Lists the guilds the player can join or apply to, with rows that fold open, and handles entering
 * one. The guilds and their fold states lie side by side in the guild model, matched by index. A
 * tap on a row's head flips its state and schedules a rebuild. Joining, directly or by quick join,
 * ends in entered, whereas applying only sends a request and stays on the list.
 */
#include "features/guild/home/club_list.h"

#include "contracts/campaign.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/guild/home/commands.h"
#include "features/guild/home/rules.h"
#include "model/guild.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double unfoldedTurn = 90;

} // namespace

namespace guild {

// The model and the user's guild id are set before the switch, because the guild screen draws from
// the model and gives up without a guild.
void entered(GameParts& game, const MyClub& club) {
    game.guild.takeGuild(club);
    game.user.clubid = club.record.cid;
    game.kit.screens.switchTo(route::ClubMember{});
    // Reads and clears the flag in one step, so the task is refreshed once and not on later
    // entries.
    if (std::exchange(game.user.isGuiding2, false)) game.services.get<CampaignService>().refreshtask();
    game.services.get<ChatService>().updateClub(club.membership.cid);
}

} // namespace guild

ClubList::ClubList(GameParts& game) : Screen(game.kit, "res/ui/club.json"), game_(game) {
    ui.list("list_clubs").setModel(kit.engine.layouts.load("res/ui/club-item.json"));
    onClick("btn_create", [this] {
        showDialog(route::ClubSet{.mode = 1, .hints = {tr("请输入公会名称"), tr("请发表您的公会宣言")}});
    });
    onClick("btn_search", [this] { showDialog(route::ClubSet{.mode = 2, .hints = {tr("请输入公会ID")}}); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{.page = "helpClub"}); });
}

void ClubList::onShow(const route::ClubUI&) {
    // Opening the screen folds every row, unlike rebuild, which keeps the states it finds.
    game_.guild.unfold.assign(game_.guild.clubs.size(), false);
    rebuildSoon();
}

// Several calls in a row lead to one rebuild, as each cancels the one before. The delay also lets
// a row's tap handler finish before the rebuild replaces that row.
void ClubList::rebuildSoon() {
    rebuild_.cancel();
    rebuild_ = after(0, [this] { rebuild(); });
}

void ClubList::rebuild() {
    const auto& clubs = game_.guild.clubs;
    // Brings the states to the length of the list, new ones folded; fillRow's at would throw on a
    // shorter one.
    game_.guild.unfold.resize(clubs.size(), false);
    ui.list("list_clubs").setRows(clubs.size(), [this](Node& row, std::size_t index) {
        fillRow(row, index);
    });
    if (clubs.empty()) {
        toast(tr("当前没有满足条件的公会"));
        toast(tr("请提升战力或稍晚点来看看"));
    }
}

void ClubList::fillRow(const Ui& row, std::size_t index) {
    // The row reads the list as it is when the row comes into view; a rebuild replaces every row.
    const ClubListEntry guild = game_.guild.clubs.at(index);
    const bool unfolded = game_.guild.unfold.at(index);
    row.label("lbl_name").setText(guild.cname);
    row.node("img_arrow").setRotation(unfolded ? unfoldedTurn : 0);
    row.node("pnl_body").setVisible(unfolded);
    row.label("lbl_leader").setText(tr("会长：{1}", guild.hname));
    row.label("lbl_xuanyan").setText(tr("公会宣言：{1}", guild.xuanyan.empty() ? tr("无") : guild.xuanyan));
    row.label("lbl_count").setText(toText(guild.count) + "/" + toText(guild.maxcount));
    // The local guild hides the namespace, but a name before :: is looked up only among namespaces
    // and types, so this still compiles. One value drives all three nodes, so at most one of them
    // shows.
    const guild::RowControl control = guild::rowControl(guild, game_.user.zhanli);
    row.node("btn_apply").setVisible(control == guild::RowControl::Request);
    row.node("btn_join").setVisible(control == guild::RowControl::Join);
    row.node("lbl_power").setVisible(control == guild::RowControl::PowerShort);
    row.label("lbl_power").setText(tr("战力>{1}", guild.zhanli));
    onClick(row.node("btn_head"), [this, index] {
        // The index dates from when the row was filled, and the list may have become shorter
        // since.
        if (index < game_.guild.unfold.size()) game_.guild.unfold[index] = !game_.guild.unfold[index];
        rebuildSoon();
    });
    // The id is copied into the handler, as the local entry is gone by the time of the tap.
    onClick(row.node("btn_join"), [this, cid = guild.cid] { join(cid); });
    onClick(row.node("btn_apply"), [this, cid = guild.cid] { apply(cid); });
}

void ClubList::join(Amount cid) {
    requestAlert<guild::JoinClub>({cid}, [this](const guild::JoinClub& joined) {
        toast(tr("已成功加入"));
        guild::entered(game_, joined.asMyClub());
    });
}

void ClubList::apply(Amount cid) {
    request<guild::ApplyClub>({cid}, [this](const auto&) { toast(tr("申请成功")); });
}

// Sends no id; which guild it is comes with the reply.
void ClubList::quickJoin() {
    requestAlert<guild::QuickJoinClub>(
        {}, [this](const guild::QuickJoinClub& joined) { guild::entered(game_, joined.asMyClub()); });
}

} // namespace ember
