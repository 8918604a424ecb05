/*
 * Lists what each castle level pays: a fixed number of shards, and coins that grow with the
 * average player level passed in by the route. The rows come straight from the table of awards, so
 * its length sets the length of the list.
 */
#include <array>

#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "core/text.h"
#include "engine/widgets/list_view.h"
#include "features/territory/objects/object_dialogs.h"
#include "kit/slots.h"

namespace ember::territory {
namespace {

/// Artifact shards and coins for each average player level, by castle level from 1.
struct CastleAward {
    Amount shards, coinsPerLevel;
};
constexpr std::array awards{CastleAward{60, 100000}, CastleAward{100, 220000}, CastleAward{160, 360000},
                            CastleAward{250, 520000}, CastleAward{350, 840000}};
constexpr int shardItem = 4, coinItem = 1;

} // namespace

CastleAwardDialog::CastleAwardDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-castle-award.json"), game_(game) {
    ui.list("list_awards").setModel(kit.engine.layouts.load("res/ui/throne-castle-award-item.json"));
    onClick("btn_help", [this] { showDialog(route::HelpDialog{.page = "helpThroneCastleAward"}); });
}

void CastleAwardDialog::onShow(const route::ThroneCastleAward& args) {
    // Kept in a member because the row callback captures only this and reads the level from there.
    averageLevel_ = args.averageLevel;
    ui.list("list_awards").setRows(awards.size(), [this](Node& node, std::size_t index) {
        const Ui row(node);
        row.label("lbl_title").setText(tr("{1}级城堡奖励", index + 1));
        game_.slots.setItemImg(row.panel("pnl_item1"), shardItem, awards[index].shards);
        // At an average level of 30, the second row (castle level 2) shows 220000 * 30 = 6600000
        // coins.
        game_.slots.setItemImg(row.panel("pnl_item2"), coinItem, awards[index].coinsPerLevel * averageLevel_);
    });
}

} // namespace ember::territory
