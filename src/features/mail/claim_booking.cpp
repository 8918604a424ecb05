#include "features/mail/claim_booking.h"

#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {

void ClaimBooking::bookClaim(const mail::Claimed& claimed, PieceMark piece) {
    Ledger& ledger = game_.ledger;
    if (claimed.diamonds > 0) {
        toast(tr("获得钻石 *") + toText(claimed.diamonds));
        ledger.addUserUg(claimed.diamonds, SpendReason::Gain);
    }
    if (claimed.coins > 0) {
        toast(tr("获得金币 *") + toText(claimed.coins));
        ledger.addUserCoin(claimed.coins);
        kit.sounds.playEffect("coin");
    }
    if (claimed.stones > 0) {
        toast(tr("获得强化石 *") + toText(claimed.stones));
        ledger.addUserJinghua(claimed.stones);
    }
    for (const mail::Granted& each : claimed.items) bookItem(each.itemid, each.count, claimed.piece, piece);
    game_.items.setNeedRefresh();
}

void ClaimBooking::bookItem(int itemid, Amount count, const Value& record, PieceMark piece) {
    const ConfigData& tables = game_.tables;
    if (itemid == item::equipment) {
        // Here the count names the piece's template; the piece itself comes beside the list.
        const Value* kind = tables.cfgEquip.lookup(count);
        if (!kind) return;
        toast(tr("获得装备Lv.{1} {2}", levelBand((*kind)["lv"].integer()), (*kind)["ename"].text()));
        return game_.items.addEquipToBag(readEquip(record), piece == PieceMark::New);
    }
    if (!tables.cfgItem.lookup(itemid)) return;
    toast(tr("获得物品 {1} *{2}", tables.getItemName(itemid), count));
    game_.items.addItem(itemid, count);
}

} // namespace ember
