/*
 * Each showing titles the buttons with the number of unworn pieces behind them and binds each
 * narrowing button to its test. A click hands name and test to the bag screen, which rebuilds its
 * grid, and then closes the dialog.
 */
#include "features/bag/bag_filter.h"

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/bag/bag_screen.h"
#include "model/item_store.h"

namespace ember {

BagFilter::BagFilter(GameParts& game) : Dialog(game.kit, "res/ui/bag-filter.json"), game_(game) {
    onClick("btn_all", [this] {
        game_.services.get<BagService>().doOpenNormal();
        close();
    });
}

void BagFilter::onShow(const route::BagFilter&) {
    // The loop counts through the kinds, so they must stay consecutive, and each needs its own
    // btn_type_ button in the layout.
    for (int kind = etype::weapon; kind <= etype::clothes; ++kind) {
        offer("btn_type_" + toText(kind), tr(numberedName(cfgEquipEtype, kind)),
              [kind](const EquipRecord& piece) { return piece.etype == kind; });
    }
    for (int quality = star::white; quality <= star::orange; ++quality) {
        offer("btn_star_" + toText(quality), starToText(tr, quality),
              [quality](const EquipRecord& piece) { return piece.star == quality; });
    }
    // A pointer to a member function fits PieceTest, as std::function calls it on the record.
    offer("btn_issuit", tr("套装"), &EquipRecord::isSuit);
    offer("btn_ismain", tr("神器"), &EquipRecord::isAdvEquip);
    ui.button("btn_all").setTitle(tr("所有装备") + "*" +
                                  toText(countUnworn([](const EquipRecord&) { return true; })));
}

void BagFilter::offer(const std::string& button, const std::string& name, const PieceTest& test) {
    ui.button(button).setTitle(name + "*" + toText(countUnworn(test)));
    // Name and test are captured by value, since the caller's are temporaries that are gone before
    // the click.
    onClick(button, [this, name, test] {
        kit.screens.get<BagScreen>().showFiltered(name, test);
        close();
    });
}

// Leaves out worn pieces as bagEntries does, so the number agrees with the pieces the grid then
// lists.
std::size_t BagFilter::countUnworn(const PieceTest& test) const {
    return game_.items
        .piecesWhere([&test](const EquipRecord& piece) { return !piece.isEquiped() && test(piece); })
        .size();
}

} // namespace ember
