/*
 * Sells all eligible pieces of one quality by a single request. Each showing refreshes the counts
 * beside the buttons; a click sends only the quality, and the local coins, stones and pieces
 * change when the reply arrives.
 */
#include "features/bag/bag_sell_mul.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/bag/bag_rules.h"
#include "features/bag/commands.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {
namespace {

// Orange pieces are not offered here. Each quality listed needs a label and a button with its
// number in the layout.
constexpr int qualitiesSold[] = {star::white, star::green, star::blue, star::purple};

} // namespace

BagSellMul::BagSellMul(GameParts& game) : Dialog(game.kit, "res/ui/bag-sellmul.json"), game_(game) {
    for (const int quality : qualitiesSold) {
        ui.label("lbl_star_" + toText(quality)).setColor(starToColor(quality));
        onClick(
            "btn_star_" + toText(quality), [this, quality] { sell(quality); }, "coin");
    }
}

void BagSellMul::onShow(const route::BagSellMul&) {
    for (const int quality : qualitiesSold) {
        const auto pieces = game_.items.piecesWhere([quality](const EquipRecord& piece) {
            return !piece.isEquiped() && !piece.isAdvEquip() && piece.star == quality;
        });
        ui.label("lbl_star_" + toText(quality))
            .setText(tr("{1}装备 *{2}", starToText(tr, quality), pieces.size()));
    }
}

void BagSellMul::sell(int quality) {
    requestAlert<bag::SoldByQuality>({quality}, [this, quality](const bag::SoldByQuality& reply) {
        doDoSellMulti(reply, quality);
        close();
    });
}

void BagSellMul::doDoSellMulti(const bag::SoldByQuality& sale, int quality) {
    // The stones are mentioned only if there are some: with 0 the text ends after the coins.
    toast(tr("共卖出{1}件 获得{2}金币", sale.count, sale.coins) +
          (sale.stones > 0 ? " " + toText(sale.stones) + tr("强化石") : ""));
    game_.ledger.addUserCoin(sale.coins);
    game_.ledger.addUserJinghua(sale.stones);
    // The pieces to remove are worked out here, so isSoldByQuality must agree with the server's
    // choice or the store drifts from it.
    game_.items.soldWhere(
        [quality](const EquipRecord& piece) { return piece.star == quality && isSoldByQuality(piece); });
    // Comes after the removal, so that the check meets the emptied places.
    game_.services.get<ShellService>().checkMaxBag();
}

} // namespace ember
