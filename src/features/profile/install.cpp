/*
 * Adds the dialogs of the profile area to the game by type alone, which leaves their construction
 * to addDialog.
 */
#include "features/profile/install.h"

#include "contracts/game.h"
#include "features/profile/hero_sheet.h"
#include "features/profile/profile.h"
#include "features/profile/rename.h"
#include "features/profile/signature_editor.h"
#include "features/profile/titles.h"

namespace ember {

void installProfile(Game& game) {
    game.addDialog<Profile>();
    game.addDialog<SignatureEditor>();
    game.addDialog<Rename>();
    game.addDialog<HeroSheet>();
    game.addDialog<Titles>();
}

} // namespace ember
