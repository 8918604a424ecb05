/*
 * Shows the ranking that the route brings, one row per entry in the order received. Nothing is
 * requested or kept, so each showing clears the list and builds it anew.
 */
#include "features/arena/last_season.h"

#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "model/portraits.h"

namespace ember {
namespace {

constexpr Amount lastMedalRank = 3;

} // namespace

LastSeasonDialog::LastSeasonDialog(GameParts& game) : Dialog(game.kit, "res/ui/arena-last-season.json") {
    ui.list("list_ranks").setModel(kit.engine.layouts.load("res/ui/arena-last-season-row.json"));
}

void LastSeasonDialog::onShow(const route::PvpLastSeason& route) {
    ListView& rows = ui.list("list_ranks");
    rows.clear();
    for (const LastSeasonEntry& entry : route.entries) showEntry(rows.addRow(), entry);
    // The new rows are laid out before the scroll, so that it works on their final places.
    rows.layoutNow();
    rows.scrollToTop();
}

void LastSeasonDialog::showEntry(const Ui& row, const LastSeasonEntry& entry) {
    // Ranks 1 to 3 get the medal picture; 4 and above get the plain one, as would 0.
    const bool isMedal = entry.index >= 1 && entry.index <= lastMedalRank;
    row.image("item").setPicture(getUserHeadImg(entry.ujob, entry.sex));
    row.label("lbl_name").setText(entry.uname);
    row.label("lbl_score").setText(tr("积分:{1}", entry.oldscore));
    row.label("lbl_award").setText(entry.award);
    row.image("img_rank").setPicture(isMedal ? "res/ui/images2/img_213.png" : "res/ui/images/img_144.png");
    row.label("lbl_rank").setText(toText(entry.index));
}

} // namespace ember
