#include "features/upgrades/piece_dialog.h"

#include "contracts/bag.h"
#include "contracts/tutorials.h"

namespace ember::pieces {

void showHelp(Kit& kit, Node& dialog, const char* page) {
    kit.dialogs.showDialog(route::HelpDialog{page}, &dialog);
}

void refreshBagIfCurrent(GameParts& game) {
    if (game.kit.screens.getCurUIName() == route::BagUI::name) game.services.get<BagService>().refreshUI();
}

} // namespace ember::pieces
