/*
 * Shows the player's guild from the shared guild model and leads on to its features. onShow copies
 * the guild's id and the player's post into the user model, then draws the record and the news.
 * Most actions need the guild's id and do nothing while no guild record is loaded. Replies either
 * open another view with the data they bring or are written to the model first and then redrawn
 * from it.
 */
#include "features/guild/home/club_home.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/guild/home/commands.h"
#include "features/guild/home/manage_dialogs.h"
#include "kit/animation.h"
#include "kit/time_format.h"
#include "model/guild.h"
#include "model/guild_commands.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

/// Caravans open at this guild level.
constexpr int caravanLevel = 2;
// The layout is addressed as pnl_news1 and pnl_news2 with matching labels, so a higher number
// needs more nodes there.
constexpr std::size_t newsLines = 2;

} // namespace

ClubHome::ClubHome(GameParts& game) : Screen(game.kit, "res/ui/club-member.json"), game_(game) {
    onClick("btn_worship", [this] { worship(); });
    onClick("btn_build", [this] { buildings(); });
    onClick("btn_escort", [this] { caravans(); });
    onClick("btn_exchange", [this] { showDialog(route::ShopExchange{"Club"}); });
    onClick("btn_rank", [this] { ranking(); });
    onClick("btn_member", [this] { viewMember(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{.page = "helpClub"}); });
    onClick("pnl_notice", [this] { showDialog(route::ClubRecentNews{}); });
    onClick("btn_setting", [this] { showDialog(route::ClubManage{}); });
}

void ClubHome::onShow(const route::ClubMember& args) {
    GuildModel& guild = game_.guild;
    if (!guild.myclub || !guild.sysclub) return; // the openers load the guild first
    guild.donate = guild.myclub->donate;
    showPrayTime();
    game_.user.clubid = guild.sysclub->cid;
    game_.user.postid = static_cast<int>(guild.myclub->post);
    // Only posts that manages accepts get to see the settings button.
    ui.node("btn_setting").setVisible(manages(guild.myclub->post));
    refreshUI();
    // The same guide entry is tested in worship before the marker is taken off.
    if (game_.user.guide["club"] == 0) badge::show(ui.node("btn_worship"));
    if (args.openMembers) viewMember();
}

// Reads the guild record without a check, so it may be called only after onShow has made sure
// there is one. No time left over means no value, which hides picture and panel and empties the
// text.
void ClubHome::showPrayTime() {
    const std::optional<double> left = game_.guild.sysclub->prayleft;
    ui.node("img_pray").setVisible(left.has_value());
    ui.node("pnl_pray").setVisible(left.has_value());
    ui.label("lbl_pray")
        .setText(left ? tr("膜拜雕像可以获得双倍奖励,快行动吧!(倒计时:{1})", timeFormatMin(tr, *left)) : "");
}

void ClubHome::refreshUI() {
    // Without a record the labels keep their earlier text and only the news is drawn.
    if (const auto& club = game_.guild.sysclub) {
        ui.label("lbl_cname").setText(club->cname);
        ui.label("lbl_cid").setText(toText(club->cid));
        ui.label("lbl_count").setText(toText(club->count) + "/" + toText(club->maxcount));
        ui.label("lbl_note").setText(tr("公告: ") + club->note);
        ui.label("lbl_leader").setText(club->hname);
    }
    showNews();
}

void ClubHome::showNews() {
    auto& info = game_.guild.info;
    // Sorts the model's own list, moving it out and back in, so other readers of the news see the
    // new order as well.
    if (info) *info = newestFirst(std::move(*info));
    const std::size_t count = info ? info->size() : 0;
    for (std::size_t line = 0; line < newsLines; ++line) {
        const std::string number = toText(line + 1);
        ui.node("pnl_news" + number).setVisible(line < count);
        // With a single entry the second line is hidden and skipped here; at(1) would throw.
        if (line >= count) continue;
        const ClubNewsEntry& news = info->at(line);
        ui.label("lbl_time" + number).setText(timeAgoStr2(tr, news.time));
        ui.label("lbl_news" + number).setText(newsLine(tr, news));
    }
}

void ClubHome::viewMember() {
    if (!game_.guild.sysclub) return;
    request<ClubMembers>({game_.guild.sysclub->cid}, [this](const ClubMembers& list) {
        showDialog(route::ClubMemberView{list.members, 1});
    });
}

void ClubHome::worship() {
    // The marker stays until the server lets the player in.
    game_.services.get<GuildWorksService>().openWorship({lifetime, [this] {
                                                             if (game_.user.guide["club"] == 0)
                                                                 badge::remove(ui.node("btn_worship"));
                                                         }});
}

void ClubHome::buildings() {
    game_.services.get<GuildWorksService>().openBuildings();
}

void ClubHome::caravans() {
    if (!game_.guild.sysclub) return;
    // Level 1 gets the message, level 2 gets through. The message spells out the level, so it has
    // to change together with caravanLevel.
    if (game_.guild.sysclub->clv < caravanLevel) return toast(tr("公会等级2级开放商队"));
    game_.services.get<GuildWorksService>().openCaravans(game_.guild.sysclub->clv);
}

void ClubHome::ranking() {
    if (!game_.guild.sysclub) return;
    requestAlert<guild::ClubRank>({game_.guild.sysclub->cid}, [this](const guild::ClubRank& rank) {
        showDialog(route::ClubRank{rank.rows});
    });
}

void ClubHome::viewBoss() {
    if (!game_.guild.sysclub) return;
    request<ClubMembers>({game_.guild.sysclub->cid},
                         [this](const ClubMembers& reply) { showDialog(route::ClubBoss{reply.members}); });
}

void ClubHome::openBoss() {
    if (!game_.guild.sysclub) return;
    request<guild::OpenBoss>({game_.guild.sysclub->cid}, [this](const guild::OpenBoss& opened) {
        // The reply carries the whole record, which replaces the old one before refreshUI reads
        // it.
        game_.guild.sysclub = opened.record;
        game_.ledger.loadUinfo();
        refreshUI();
    });
}

void ClubHome::joinBoss() {
    if (!game_.guild.sysclub) return;
    request<guild::JoinBoss>({game_.guild.sysclub->cid}, [this](const guild::JoinBoss& joined) {
        game_.guild.myclub = joined.membership;
        // Checked again because the record may have gone while the request was under way. With
        // 1000 health left and a tempscore of 300, 700 remain until the reload brings fresh data.
        if (game_.guild.sysclub) game_.guild.sysclub->bosstemphp -= joined.membership.tempscore;
        guild::reloadAndRefresh(game_, lifetime);
    });
}

// Expects a positive amount, since the minus sign is put in front: 25 becomes "-25".
void ClubHome::showDamageTips(Node& node, Amount amount) {
    constexpr double rise = 50;
    auto& tip = node.add<BitmapLabel>("res/ui/bmtfont.proj/battlered.fnt", "-" + toText(amount));
    // Rises for one second, rests for half and fades for half. Without the last step, spent labels
    // would pile up on the node.
    tip.run(
        act::sequence({act::moveBy(1, {0, rise}), act::delay(0.5), act::fadeOut(0.5), act::removeSelf()}));
}

} // namespace ember
