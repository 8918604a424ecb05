/*
 * Shows three lists in dialogs: requests to join, the guild ranking and the guild's news. The
 * first two take their data from the route, the third from the guild model. Each keeps its own
 * copy in a member before calling setRows, because the row callback looks the entry up there by
 * index. The row layout is loaded once, in the constructor.
 */
#include "features/guild/home/list_dialogs.h"

#include "contracts/game_parts.h"
#include "features/guild/home/commands.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/guild.h"
#include "model/portraits.h"

namespace ember {
namespace {

// One colour per leading place. The length of this array decides how many rows are coloured, so a
// fourth entry would colour the fourth row too.
constexpr Color podium[] = {color::gold, color::purple, color::tlBlue2};

} // namespace

ClubApply::ClubApply(GameParts& game) : Dialog(game.kit, "res/ui/club_apply.json"), game_(game) {
    ui.list("list_requests").setModel(kit.engine.layouts.load("res/ui/club-req-item.json"));
}

void ClubApply::onShow(const route::ClubApply& args) {
    requests_ = args.requests;
    ui.node("lbl_empty").setVisible(requests_.empty());
    ui.list("list_requests").setRows(requests_.size(), [this](Node& row, std::size_t index) {
        fillRow(row, requests_[index]);
    });
}

void ClubApply::fillRow(const Ui& row, const JoinRequest& asking) {
    row.image("img_head").setPicture(getUserHeadImg(asking.ujob, asking.sex));
    row.label("lbl_power").setText(tr("战力:{1}", asking.zhanli));
    row.label("lbl_name").setText("Lv." + toText(asking.ulv) + " " + asking.uname);
    const double ago = kit.engine.clock.getSystemTime() - asking.ts;
    row.label("lbl_time").setText(tr("{1}前", timeFormatMin(tr, ago)));
    // Both panels are set outright, so a row that is filled again starts with its buttons and not
    // with an earlier answer.
    row.node("pnl_operate").setVisible(true);
    row.node("pnl_state").setVisible(false);
    // A late answer finds its row again only while that row still shows this request.
    const auto answered = [row = weakOf(row.root())](const std::string& state) {
        // The row is held weakly, so a waiting answer does not keep it alive. If it is gone, there
        // is nothing left to mark.
        auto shown = row.lock();
        if (!shown) return;
        const Ui view(*shown);
        view.node("pnl_operate").setVisible(false);
        view.label("lbl_state").setText(state);
        view.node("pnl_state").setVisible(true);
    };
    // The uid is copied into the handler because asking refers to an element of requests_, which
    // the next opening replaces. The row changes only when the reply comes.
    onClick(row.node("btn_agree"), [this, answered, uid = asking.uid] {
        requestAlert<guild::AgreeClub>({uid}, [this, answered](const auto&) { answered(tr("已同意")); });
    });
    onClick(row.node("btn_refuse"), [this, answered, uid = asking.uid] {
        requestAlert<guild::DisagreeClub>({uid}, [this, answered](const auto&) { answered(tr("已拒绝")); });
    });
}

ClubRank::ClubRank(GameParts& game) : Dialog(game.kit, "res/ui/club-rank.json") {
    ui.list("list_rank").setModel(kit.engine.layouts.load("res/ui/club-rank-item.json"));
}

void ClubRank::onShow(const route::ClubRank& args) {
    rows_ = args.rows;
    ui.node("lbl_myrank").setVisible(false);
    ui.node("lbl_myleader").setVisible(false);
    // Short rankings are padded: three guilds still give eight rows, the last five with a rank
    // number only, while twenty guilds give twenty rows.
    ui.list("list_rank").setRows(std::max(rows_.size(), fewestRows), [this](Node& row, std::size_t index) {
        fillRow(row, index);
    });
}

void ClubRank::fillRow(const Ui& row, std::size_t index) {
    row.label("lbl_rank").setText(toText(index + 1));
    const bool filled = index < rows_.size();
    // Visibility is set for filled and padding rows alike, so neither kind depends on what the row
    // showed before.
    for (const char* each : {"lbl_lv", "lbl_leader", "lbl_name", "lbl_cid"})
        row.node(each).setVisible(filled);
    // Padding rows stop here, since rows_[index] would read past the end.
    if (!filled) return;
    const ClubRankRow& guild = rows_[index];
    row.label("lbl_lv").setText("Lv." + toText(guild.clv));
    row.label("lbl_leader").setText(guild.uname);
    row.label("lbl_name").setText(guild.cname);
    row.label("lbl_cid").setText(toText(guild.cid));
    // Index 0 is rank 1 and takes the first colour; index 3 is already past the array.
    if (index < std::size(podium)) {
        for (const char* each : {"lbl_rank", "lbl_lv", "lbl_leader", "lbl_name", "lbl_cid"})
            row.label(each).setColor(podium[index]);
    }
}

ClubRecentNews::ClubRecentNews(GameParts& game) : Dialog(game.kit, "res/ui/Club_skill.json"), game_(game) {
    ui.list("list_skill").setModel(kit.engine.layouts.load("res/ui/Club_skill_item.json"));
    ui.label("lbl_title").setText(tr("公会动态"));
    // The layout serves for skills as well as news. These switches turn it to news once, and
    // onShow does not touch them again.
    ui.node("img_back").setVisible(true);
    ui.node("pnl_skill").setVisible(false);
    ui.node("pnl_note").setVisible(true);
    ui.node("btn_help").setVisible(false);
    onClick("btn_close2", [this] { close(); });
}

void ClubRecentNews::onShow(const route::ClubRecentNews&) {
    // Without a guild in the model the notice is empty and, when no news is stored, the list has
    // no rows.
    const std::string note = game_.guild.sysclub ? game_.guild.sysclub->note : "";
    ui.label("lbl_note").setText(tr("公告: ") + note);
    // The sorted copy is kept so that both texts of a row come from the same entry.
    news_ = game_.guild.info ? newestFirst(*game_.guild.info) : std::vector<ClubNewsEntry>{};
    ui.list("list_skill").setRows(news_.size(), [this](Node& shown, std::size_t index) {
        const Ui row(shown);
        row.label("lbl_name").setText(timeAgoStr2(tr, news_[index].time));
        row.label("lbl_info").setText(newsLine(tr, news_[index]));
        row.node("btn_up").setVisible(false);
    });
}

} // namespace ember
