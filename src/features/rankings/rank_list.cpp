/*
 * Draws one ranking list as a dialog, whichever kind it is. onShow sets the titles by kind, then
 * numbers the entries from 1 and gives each to drawRow, which takes its text and rank from the
 * rules in rankings. A click on a head goes to openCard, which asks ChallengeService for that
 * player's card.
 */
#include "features/rankings/rank_list.h"

#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/rankings/rank_rows.h"
#include "model/portraits.h"

namespace ember {
namespace {

constexpr Amount medals = 3;

std::string badgePicture(Amount rank) {
    // Rank 1 gives img_178 and rank 3 gives img_180; drawRow asks for no other ranks.
    constexpr Amount firstBadge = 177;
    return "res/ui/images/img_" + std::to_string(firstBadge + rank) + ".png";
}

} // namespace

RankList::RankList(GameParts& game) : Dialog(game.kit, "res/ui/pvp-rank.json"), game_(game) {
    ui.list("pvp_rank_list").setModel(kit.engine.layouts.load("res/ui/pvp_item.json"));
}

void RankList::onShow(const route::PvpRank& args) {
    // A kind that the table lacks keeps the titles of the last one.
    if (const auto kind = rankings::listKind(args.contest)) {
        ui.label("lbl_title").setText(tr(kind->title));
        ui.label("Label_30").setText(tr(kind->subtitle));
    }
    auto& list = ui.list("pvp_rank_list");
    list.clear();
    int place = 0;
    for (const RankEntry& entry : args.entries) drawRow(list.addRow(), args.contest, entry, ++place);
    list.scrollToTop();
}

void RankList::drawRow(Node& row, const std::string& kind, const RankEntry& entry, int place) {
    const Ui cells(row);
    cells.node("btn_attack").setVisible(false);
    cells.image("img_head").setPicture(getUserHeadImg(entry.ujob, entry.sex));
    Label& level = cells.label("lbl_level");
    // Rows of kind "6" stand for guilds, so the player's level is hidden there.
    level.setVisible(kind != "6");
    level.setText("Lv." + toText(entry.ulv));
    const std::string jobIcon = getUserJobIcon(entry.ujob);
    cells.node("img_job").setVisible(!jobIcon.empty());
    if (!jobIcon.empty()) cells.image("img_job").setPicture(jobIcon);
    cells.rich("rich_info").setRuns(rankings::rowText(tr, kind, entry, place));

    // The badge follows rankOf and not the row's place: in the arena's lists an entry with index 5
    // gets no medal even in the first row.
    const Amount rank = rankings::rankOf(kind, entry, place);
    const bool medalled = rank >= 1 && rank <= medals;
    cells.node("img_badge").setVisible(medalled);
    if (medalled) cells.image("img_badge").setPicture(badgePicture(rank));
    if (kind != "CrossWar") onClick(cells.node("img_head_frame"), [this, uid = entry.uid] { openCard(uid); });
}

void RankList::openCard(Amount uid) {
    if (isMadeByGame(uid)) return toast(tr("我是NPC,请不要点我 囧"));
    // The empty mode makes actionsOf choose Ignore, and outside "chat" the card then shows neither
    // of its two action buttons.
    game_.services.get<ChallengeService>().showPlayerCard(uid, "");
}

} // namespace ember
