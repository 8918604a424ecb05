/*
 * Registers the VIP, gift code, gift and login gift dialogs with the game, passing each one as a
 * type rather than as a finished object.
 */
#include "features/activities/vip/install.h"

#include "contracts/game.h"
#include "features/activities/vip/cdkey.h"
#include "features/activities/vip/gift_dialog.h"
#include "features/activities/vip/login_gift.h"
#include "features/activities/vip/vip_dialog.h"

namespace ember {

void installVip(Game& game, ActivityDialogs& /*activities*/) {
    game.addDialog<VipDialog>();
    game.addDialog<CdKeyDialog>();
    game.addDialog<GiftDialog>();
    game.addDialog<LoginGiftDialog>();
}

} // namespace ember
