/*
 * Lists the rounds of one team battle, with a row for each round up to the last fight. The fights
 * that come with the route are spread over the rounds by their bout, and a gap between them
 * becomes a bye that counts as a win. From a fight's row the player can fetch its detail, which
 * opens in another dialog, or start its replay. The team's id and name are kept from opening,
 * since byes need the name and details need the id.
 */
#include "features/guild/wars/team_results.h"

#include <algorithm>

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/guild/wars/commands.h"
#include "model/colors.h"
#include "model/user.h"

namespace ember {
namespace {

std::string bracketed(const std::string& name) {
    return "[" + name + "]";
}

} // namespace

// Bouts count from 0 and rounds from 1. Bouts 0 and 2 give three rows: a fight, a bye, a fight.
// Byes after the last fight get no row, and no fights give no rows. The single pass relies on each
// bout occurring once.
std::vector<std::optional<GvgRoundEntry>> roundsOf(std::vector<GvgRoundEntry> fights) {
    std::ranges::stable_sort(fights, {}, &GvgRoundEntry::bout);
    int count = 0;
    for (const GvgRoundEntry& fight : fights) count = std::max(count, fight.bout + 1);
    std::vector<std::optional<GvgRoundEntry>> rounds;
    std::size_t next = 0;
    for (int round = 1; round <= count; ++round) {
        // After the sort, next points at the earliest fight not yet placed, and it advances only
        // when its round comes up.
        if (next < fights.size() && fights[next].bout + 1 == round) {
            rounds.emplace_back(fights[next++]);
        } else {
            rounds.emplace_back();
        }
    }
    return rounds;
}

TeamResults::TeamResults(GameParts& game) : Dialog(game.kit, "res/ui/gvg-result.json"), game_(game) {
    ui.list("list_rounds").setModel(kit.engine.layouts.load("res/ui/gvg-result-item.json"));
}

void TeamResults::onShow(const route::GvgResult& args) {
    team_ = args.team;
    // Without a fight there is no name of the team to show in a bye, and no row.
    teamName_.clear();
    if (!args.rounds.empty()) {
        const GvgRoundEntry& first = args.rounds.front();
        // The team can stand on either side of a fight, so its id decides which of the two names
        // is its own.
        teamName_ = first.gid == team_ ? first.gname : first.armname;
    }
    auto rounds = roundsOf(args.rounds);
    // Count first: the list is moved into the callback in the same call, and arguments have no
    // fixed order of evaluation.
    const std::size_t count = rounds.size();
    ui.list("list_rounds").setRows(count, [this, all = std::move(rounds)](Node& row, std::size_t index) {
        const int round = static_cast<int>(index) + 1;
        if (all[index]) return drawFight(row, round, *all[index]);
        drawBye(row, round);
    });
}

// Names stand in the order of the fight, not with the player's team first. A result of 1 means
// that the first named team won, and the colours follow from that.
void TeamResults::drawFight(const Ui& row, int round, const GvgRoundEntry& fight) {
    row.label("lbl_round").setText(tr("第") + toText(round) + tr("轮"));
    const bool won = fight.result == 1;
    Label& first = row.label("lbl_name1");
    first.setText(bracketed(fight.gname));
    Label& second = row.label("lbl_name2");
    second.setText(bracketed(fight.armname));
    // Shown again explicitly, because drawBye hides this label and both buttons; each of the two
    // methods sets all the parts that the other changes.
    second.setVisible(true);
    Label& result = row.label("lbl_result1");
    result.setText(won ? tr("胜利") : tr("失败"));
    const Color firstColor = won ? color::green : color::red, secondColor = won ? color::red : color::green;
    first.setColor(firstColor);
    result.setColor(firstColor);
    second.setColor(secondColor);
    row.node("lbl_result2").setVisible(false);
    row.node("btn_view").setVisible(true);
    row.node("btn_replay").setVisible(true);
    // The handler holds its own copy of the fight, so it does not depend on the list of rounds.
    onClick(row.node("btn_view"), [this, fight, round] { openDetail(fight, round); });
    onClick(row.node("btn_replay"), [this, glogid = fight.glogid] { replay(glogid); });
}

void TeamResults::drawBye(const Ui& row, int round) {
    row.label("lbl_round").setText(tr("第") + toText(round) + tr("轮"));
    Label& first = row.label("lbl_name1");
    first.setText(bracketed(teamName_));
    first.setColor(color::green);
    row.node("lbl_name2").setVisible(false);
    Label& result = row.label("lbl_result1");
    result.setText(tr("胜利"));
    result.setColor(color::green);
    Label& bye = row.label("lbl_result2");
    bye.setVisible(true);
    bye.setText(tr("轮空"));
    bye.setColor(color::white);
    row.node("btn_view").setVisible(false);
    row.node("btn_replay").setVisible(false);
}

/// The player's team is the left column, so it is named first, whichever place it had in the fight.
void TeamResults::openDetail(const GvgRoundEntry& fight, int round) {
    const bool first = fight.gid == team_;
    // The fight's log is fetched on demand by its logid; the names and the round come from the row
    // and travel along to the reply.
    request<wars::TeamFightDetail>(
        {fight.logid},
        [this, fight, round, first](const wars::TeamFightDetail& detail) {
            showDialog(route::GvgResultInfo{.log = detail.log,
                                            .leftName = first ? fight.gname : fight.armname,
                                            .rightName = first ? fight.armname : fight.gname,
                                            .left = team_,
                                            .round = round});
        },
        {.loading = Loading::AtOnce});
}

void TeamResults::replay(Amount glogid) {
    auto& fights = game_.services.get<FightService>();
    // The dialog is covered only when the fight starts, not when the button is pressed. The finish
    // needs no step of its own here.
    fights.start(
        lifetime, {.type = battle::BattleType::GvgReplay, .mapId = game_.user.mapid, .index = glogid},
        {.onStart = [this, &fights] { fights.coverDialog(root()); }, .onFinish = [](const auto&) {}});
}

} // namespace ember
