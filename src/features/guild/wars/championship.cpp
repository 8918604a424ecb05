/*
 * Shows the guild championship in one dialog whose content depends on the kind of view it is
 * given: sign-up, a running stage, results or pairings. The buttons for results and pairings
 * request a list and pass the reply back through onShow, so the same dialog changes its view in
 * place. A repeating tick writes the sign-up countdown while seconds remain. The list views share
 * one list widget and one row layout, so each of them sets the visibility of all the row parts it
 * shares with the other.
 */
#include "features/guild/wars/championship.h"

#include <algorithm>

#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "core/scheduler.h"
#include "engine/widgets/list_view.h"
#include "features/guild/wars/commands.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/guild.h"
#include "model/user.h"

namespace ember {
namespace wars {

// A stage of 0 becomes 1 and a stage of 9 becomes 7. showStage relies on this range for its shift
// and for its default case.
int heldStage(int stage) {
    return std::clamp(stage, 1, 7);
}

// Guilds next to each other in this order meet: the first plays the second, the third plays the
// fourth. With (week 3, gid 9), (week 5, gid 7) and (week 5, gid 2) the order is gid 2, 7, 9.
std::vector<CvcEntrantEntry> pairingOrder(std::vector<CvcEntrantEntry> entrants) {
    std::ranges::stable_sort(entrants, [](const CvcEntrantEntry& a, const CvcEntrantEntry& b) {
        return a.week != b.week ? a.week > b.week : a.gid < b.gid;
    });
    return entrants;
}

} // namespace wars

namespace {

using Kind = route::ClubView::Kind;

/// The tournament runs once so many guilds have signed up.
constexpr Amount enoughGuilds = 64;
// Both values keep the list at eight rows or more: results are padded to 8 matches, pairings to 16
// guilds, two in a row.
constexpr std::size_t leastRows = 8, leastPairedGuilds = 16;
constexpr int lastStage = 7;

} // namespace

Championship::Championship(GameParts& game) : Dialog(game.kit, "res/ui/club-view.json"), game_(game) {
    ui.list("list_matches").setModel(kit.engine.layouts.load("res/ui/club-view-item.json"));
    onClick("btn_join", [this] { signUp(); });
    onClick("btn_now", [this] {
        request<wars::StageResults>({guildId()},
                                    [this](const wars::StageResults& stage) {
                                        onShow({.kind = Kind::Results, .matches = stage.matches});
                                    },
                                    {.loading = Loading::AtOnce});
    });
    onClick("btn_next", [this] {
        request<wars::NextPairings>({guildId()},
                                    [this](const wars::NextPairings& next) {
                                        onShow({.kind = Kind::Pairings, .entrants = next.entrants});
                                    },
                                    {.loading = Loading::AtOnce});
    });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpClubPvp"}); });
    onClick("btn_ok", [this] { close(); });
    // The tick is scheduled once and runs on through every change of view; it does nothing while
    // time_ is zero.
    scheduleNode(root(), 1, [this] { tick(); });
}

/// The guild as the model holds it; until the guild is first opened, its mirror in the player record.
Amount Championship::guildId() const {
    return game_.guild.sysclub ? game_.guild.sysclub->cid : game_.user.clubid;
}

void Championship::onShow(const route::ClubView& args) {
    type_ = args.kind;
    time_ = args.seconds;
    // This is the title by default. The stage, the results and most pairings replace it
    // afterwards, so it must be set before they run.
    ui.label("lbl_subtitle").setText(tr("公会争霸赛报名"));
    const bool listed = type_ == Kind::Results || type_ == Kind::Pairings;
    ui.node("pnl_signup").setVisible(!listed);
    ui.node("pnl_list").setVisible(listed);
    if (type_ == Kind::Results) return showResults(args.matches);
    if (type_ == Kind::Pairings) return showPairings(args.entrants);
    if (type_ == Kind::UnderWay) return showStage(args.stage);
    showSignUp(args);
}

void Championship::showSignUp(const route::ClubView& args) {
    // Everything is hidden first, and each kind then reveals only its own parts, so nothing is
    // left over from the view before.
    for (const char* hidden : {"btn_join", "lbl_joined", "lbl_noclub", "btn_now", "btn_next", "lbl_count"})
        ui.node(hidden).setVisible(false);
    if (type_ == Kind::Open) {
        const bool inGuild = guildId() != 0;
        ui.node("btn_join").setVisible(inGuild);
        ui.node("lbl_noclub").setVisible(!inGuild);
        if (inGuild) showCount(args.count);
    } else if (type_ == Kind::SignedUp) {
        ui.node("lbl_joined").setVisible(true);
        showCount(args.count);
    } else {
        // The remaining kinds show the text they were given. While time_ is above zero, the next
        // tick writes the countdown over it.
        ui.label("lbl_time").setText(args.text);
    }
}

void Championship::showCount(Amount count) {
    Label& label = ui.label("lbl_count");
    label.setVisible(true);
    const bool enough = count >= enoughGuilds;
    label.setText(enough ? tr("报名数量已达成") : tr("当前报名数量不足"));
    label.setColor(enough ? color::green : color::red);
}

void Championship::showStage(int given) {
    for (const char* hidden : {"btn_join", "lbl_joined", "lbl_noclub", "lbl_count"})
        ui.node(hidden).setVisible(false);
    const int stage = wars::heldStage(given);
    // Stage 1 has no earlier results to offer and stage 7 no further pairings, so each of them
    // shows a single button; the stages between show both.
    ui.node("btn_now").setVisible(stage >= 2);
    ui.node("btn_next").setVisible(stage <= 6);
    ui.label("lbl_time").setText(stage < lastStage ? tr("正在比赛中") : tr("比赛已结束,请等待下一场"));
    // The number of guilds halves with each stage: stage 2 gives 1 << 6 = 64, stage 4 gives 16.
    // The default case below serves stages 2 to 4; there stage 3 reads 32 for the current round
    // and 16 for the next.
    const int n = 1 << (8 - stage);
    const std::string strong = tr("强");
    std::string subtitle, now, next;
    switch (stage) {
    case 1: subtitle = tr("公会争霸赛预选赛"), now = tr("预选赛战况"), next = "64" + tr("强列表"); break;
    case 5: subtitle = "8" + tr("强争霸赛"), now = "8" + tr("强战况"), next = tr("半决赛列表"); break;
    case 6: subtitle = tr("公会争霸赛半决赛"), now = tr("半决赛战况"), next = tr("决赛列表"); break;
    case 7: subtitle = tr("公会争霸赛决赛"), now = tr("决赛战况"), next = tr("决赛列表"); break;
    default:
        subtitle = toText(n) + tr("强争霸赛"), now = toText(n) + tr("强战况"),
        next = toText(n / 2) + tr("强列表");
    }
    ui.label("lbl_subtitle").setText(subtitle);
    ui.button("btn_now").setTitle(now);
    ui.button("btn_next").setTitle(next);
}

void Championship::showResults(const std::vector<CvcMatchEntry>& matches) {
    const std::size_t count = matches.size();
    // Each match stands for two guilds, so 8 matches are titled as the round of 16. Two matches
    // are the semifinal, one is the final, and an empty list gets a neutral title.
    ui.label("lbl_subtitle")
        .setText(count > 2    ? toText(2 * count) + tr("强战况")
                 : count == 2 ? tr("半决赛战况")
                 : count == 1 ? tr("决赛战况")
                              : tr("本场战况"));
    ui.list("list_matches")
        .setRows(std::max(leastRows, count), [this, matches, count](Node& node, std::size_t at) {
            const Ui row(node);
            const bool shown = at < count;
            for (const char* part : {"lbl_name1", "lbl_name2", "img_win", "img_lose", "btn_view"})
                row.node(part).setVisible(shown);
            // Rows past the last match are only padding and must return here, before matches is
            // indexed.
            if (!shown) return;
            const CvcMatchEntry& match = matches[at];
            // The winner is put on the left: cname when the result is 1, otherwise armname.
            const bool firstWon = match.result == 1;
            row.label("lbl_name1").setText(firstWon ? match.cname : match.armname);
            row.label("lbl_name1").setColor(color::white);
            row.label("lbl_name2").setText(firstWon ? match.armname : match.cname);
            row.label("lbl_name2").setColor(color::white);
            // Without a log id there is no fight to open, so the row shows the two names without
            // the win and lose marks or the view button.
            const bool logged = match.logid != 0;
            for (const char* part : {"img_win", "img_lose", "btn_view"}) row.node(part).setVisible(logged);
            if (logged)
                onClick(row.node("btn_view"),
                        [this, match, count] { openDetail(match, static_cast<int>(count)); });
        });
}

void Championship::showPairings(std::vector<CvcEntrantEntry> given) {
    const std::size_t count = given.size();
    // Five guilds or more are titled by their number, three or four as the semifinal, two as the
    // final. Fewer keep the title that onShow has set.
    if (count > 4) {
        ui.label("lbl_subtitle").setText(toText(count) + tr("强对战列表"));
    } else if (count >= 3) {
        ui.label("lbl_subtitle").setText(tr("半决赛对战列表"));
    } else if (count == 2) {
        ui.label("lbl_subtitle").setText(tr("决赛对战列表"));
    }
    auto entrants = wars::pairingOrder(std::move(given));
    // Two guilds still give max(2, 16) / 2 = 8 rows, one of them filled; 32 guilds give 16. Fewer
    // than two make no pair and no rows.
    const std::size_t rows = count < 2 ? 0 : std::max(count, leastPairedGuilds) / 2;
    const Amount own = guildId();
    ui.list("list_matches").setRows(rows, [entrants, own](Node& node, std::size_t at) {
        const Ui row(node);
        for (const char* part : {"img_win", "img_lose", "btn_view"}) row.node(part).setVisible(false);
        // Row 3 holds the guilds at 6 and 7 of the sorted order.
        const std::size_t first = 2 * at, second = first + 1;
        // A pair needs both; a last guild without a partner shows as an empty row.
        const bool paired = second < entrants.size();
        for (const auto& [name, at2] : {std::pair{"lbl_name1", first}, std::pair{"lbl_name2", second}}) {
            Label& label = row.label(name);
            label.setVisible(paired);
            if (!paired) continue;
            label.setText(entrants[at2].name);
            label.setColor(entrants[at2].cid == own ? color::green : color::white);
        }
    });
}

void Championship::tick() {
    if (time_ <= 0) return;
    // The label is written before the subtraction, so 3 seconds show as 3, 2, 1. At zero the label
    // is left alone, which keeps the text of the other views.
    ui.label("lbl_time").setText(tr("报名倒计时: ") + timeFormatNumber(static_cast<double>(time_)));
    --time_;
}

void Championship::signUp() {
    request<wars::SignedUp>({guildId()},
                            [this](const auto&) {
                                toast(tr("报名成功"));
                                // Only the button and the label change places here; type_ and the
                                // count stay as they were until the next onShow.
                                ui.node("btn_join").setVisible(false);
                                ui.node("lbl_joined").setVisible(true);
                            },
                            {.loading = Loading::AtOnce});
}

void Championship::openDetail(const CvcMatchEntry& match, int matches) {
    const bool firstWon = match.result == 1;
    request<wars::GuildFightDetail>({match.logid}, [this, match, matches, firstWon](const auto& detail) {
        // The names keep the order of the row that was clicked, winner first. The round is told by
        // the number of matches in the list, such as 2 for a semifinal.
        showDialog(route::GvgResultInfo{.log = detail.log,
                                        .leftName = firstWon ? match.cname : match.armname,
                                        .rightName = firstWon ? match.armname : match.cname,
                                        .left = match.cbid,
                                        .round = matches,
                                        .mode = route::GvgResultInfo::championship});
    });
}

} // namespace ember
