/*
 * Shows one fight as two columns of fighters, with a title, both team names and the result as seen
 * from the left side. Opening the dialog splits the log into left and right, sorts each side and
 * draws one list row per pair of places. The columns are independent: fighters in the same row
 * share only their place in the order, and the shorter side leaves its cells blank. The title and
 * the front or back place depend on whether the route is in championship mode.
 */
#include "features/guild/wars/fight_detail.h"

#include <algorithm>

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "model/colors.h"
#include "model/user.h"

namespace ember {
namespace wars {

// The number of fighters still in is twice the matches: 4 matches give "8强战斗详情", while 1 and 2
// have names of their own.
std::string stageTitle(const Lang& tr, int matches) {
    if (matches == 1) return tr("决赛战斗详情");
    if (matches == 2) return tr("半决赛战斗详情");
    return toText(2 * matches) + tr("强战斗详情");
}

// Takes the list by value, so the caller's log keeps its order. Fighters equal in both kills and
// score stay in the order they came.
std::vector<GvgFighterEntry> byKills(std::vector<GvgFighterEntry> fighters) {
    std::ranges::stable_sort(fighters, [](const GvgFighterEntry& a, const GvgFighterEntry& b) {
        return a.kill != b.kill ? a.kill > b.kill : a.score > b.score;
    });
    return fighters;
}

} // namespace wars

namespace {

constexpr int backRow = 2;

} // namespace

FightDetailDialog::FightDetailDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/gvg-result-info.json"), game_(game) {
    ui.list("list_fighters").setModel(kit.engine.layouts.load("res/ui/gvg-result-info-item.json"));
    onClick("btn_ok", [this] { close(); });
}

void FightDetailDialog::onShow(const route::GvgResultInfo& args) {
    const bool championship = args.mode == route::GvgResultInfo::championship;
    // The route's round has two meanings: in a championship it is the stage's number of matches,
    // otherwise the round's number as shown.
    ui.label("lbl_title")
        .setText(championship ? wars::stageTitle(tr, args.round)
                              : tr("第") + toText(args.round) + tr("轮战斗"));
    ui.label("lbl_team1").setText("[" + args.leftName + "]");
    ui.label("lbl_team2").setText("[" + args.rightName + "]");
    auto left = wars::byKills(args.log.of(args.left));
    auto right = wars::byKills(args.log.besides(args.left));
    Label& result = ui.label("lbl_result");
    // With no fighter on either side there is nothing to judge, so the result is hidden although
    // its text is still set.
    result.setVisible(!left.empty() || !right.empty());
    result.setText(args.log.win == args.left ? tr("胜利") : tr("失败"));
    result.setColor(args.log.win == args.left ? color::green : color::red);
    // The longer side sets the row count, taken before both lists move into the row callback. With
    // 5 against 3, rows 3 and 4 have no right fighter.
    const std::size_t rows = std::max(left.size(), right.size());
    ui.list("list_fighters")
        .setRows(rows, [this, left = std::move(left), right = std::move(right), championship](
                           Node& row, std::size_t at) {
            const auto pick = [at](const std::vector<GvgFighterEntry>& side) {
                return at < side.size() ? std::optional(side[at]) : std::nullopt;
            };
            drawSide(row, "left", pick(left), championship);
            drawSide(row, "right", pick(right), championship);
        });
}

void FightDetailDialog::drawSide(const Ui& row, const std::string& side,
                                 const std::optional<GvgFighterEntry>& fighter, bool championship) {
    const Ui cells = row.in("pnl_" + side);
    Label& name = cells.label("lbl_" + side + "_name");
    Label& kills = cells.label("lbl_" + side + "_kill");
    Label& score = cells.label("lbl_" + side + "_score");
    Label& place = cells.label("lbl_" + side + "_pos");
    Node& back = cells.node("img_" + side + "_back");
    // Visibility is set both ways on each draw, so the outcome does not depend on what the row
    // showed before.
    for (Node* each : {static_cast<Node*>(&name), static_cast<Node*>(&kills), static_cast<Node*>(&score)})
        each->setVisible(fighter.has_value());
    place.setVisible(fighter.has_value() && championship);
    const bool isPlayer = fighter && fighter->uid == game_.user.uid;
    back.setVisible(isPlayer);
    // A side without a fighter keeps its place in the row but draws no frame.
    Panel& frame = row.panel("pnl_" + side);
    // Remember the frame before it can be cleared below. Once a side's picture is empty, the row
    // itself no longer tells which frame to put back.
    if (!frame.picture().empty()) framePicture_ = frame.picture();
    frame.setPicture(fighter ? framePicture_ : "");
    cells.root().setTouchable(fighter.has_value());
    if (!fighter) return;
    name.setText(fighter->name);
    name.setColor(isPlayer ? color::gold : color::white);
    kills.setText(fighter->kill == 0 ? tr("未击杀") : tr("击杀:") + toText(fighter->kill));
    score.setText(tr("得分") + toText(fighter->score));
    place.setText(fighter->pos == backRow ? tr("后排") : tr("前排"));
    onClick(cells.root(),
            [this, uid = fighter->uid] { game_.services.get<ChallengeService>().showPlayerCard(uid, ""); });
}

} // namespace ember
