/*
 * Opens a help page with the given dialog as its host, outside the template header.
 */
#include "features/upgrades/piece_dialog.h"

#include "contracts/tutorials.h"

namespace ember::pieces {

void showHelp(Kit& kit, Node& dialog, const char* page) {
    kit.dialogs.showDialog(route::HelpDialog{page}, &dialog);
}

} // namespace ember::pieces
