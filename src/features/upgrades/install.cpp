/*
 * Registers the dialogs of this feature with the game, each by its type, in one call.
 */
#include "features/upgrades/install.h"

#include "contracts/game.h"
#include "features/upgrades/equip_chuancheng.h"
#include "features/upgrades/equip_qianghua.h"
#include "features/upgrades/equip_tunshi.h"
#include "features/upgrades/equip_xilian.h"
#include "features/upgrades/gem_embed.h"
#include "features/upgrades/gem_up.h"
#include "features/upgrades/item_pickers.h"
#include "features/upgrades/wish_system.h"

namespace ember {

void installUpgrades(Game& game) {
    game.addDialog<EquipQianghua>();
    game.addDialog<EquipChuancheng>();
    game.addDialog<EquipTunshi>();
    game.addDialog<EquipXilian>();
    game.addDialog<WishSystem>();
    game.addDialog<GemEmbed>();
    game.addDialog<GemUp>();
    // The two pickers are registered as well because the gem dialogs open them by route: GemEmbed
    // uses GemSelect, and GemUp uses ItemSelect.
    game.addDialog<GemSelect>();
    game.addDialog<ItemSelect>();
}

} // namespace ember
